// Readable names for the cases of a parameterized test, made of the texts that tell the cases
// apart. The test runner lists the tests by these names, so a name must stay the same from one
// run to the next (no byte dump of the case) and be made of letters, digits and "_" only.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

// One part of a name: letters and digits stay, a minus sign reads "minus", a decimal point
// "point", an empty text "empty"; anything else becomes "_".
inline std::string caseNamePart(std::string_view text) {
  if (text.empty()) return "empty";
  std::string part;
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      part += c;
    else if (c == '-')
      part += "minus";
    else if (c == '.')
      part += "point";
    else
      part += '_';
  }
  return part;
}

// A number as it would be written: 9.5, -12, 2024.
inline std::string caseNumber(double number) {
  std::ostringstream text;
  text << number;
  return text.str();
}

// The parts, each made readable, joined by "_".
inline std::string caseName(std::initializer_list<std::string_view> parts) {
  std::string name;
  for (const std::string_view part : parts) {
    if (!name.empty()) name += '_';
    name += caseNamePart(part);
  }
  return name;
}
