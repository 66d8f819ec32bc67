/*
 * Turns the three typed texts into a checked date without touching a window. checkTripDate reads
 * each text through tripNumber, completes and limits the year, writes the numbers back as text and
 * stops at the first test that fails. Empty texts are tested before anything is tidied, ranges
 * next, and the calendar last, when the numbers are known to be small enough to convert to int.
 */
#include "journal/trip_date.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quillmere {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The shortest decimal text of a value: 7, 2.5, 2200.
std::string numberText(double value) {
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool isWhole(double value) {
  return std::isfinite(value) && value == std::floor(value);
}

} // namespace

// "1 2" gives 12, "-5" gives 5, ".5" gives 0.5 and "12abc" gives 12. An exponent is not read:
// "1e3" gives 1.
double tripNumber(std::string_view text) {
  std::string compact;
  for (const char c : text)
    if (c != ' ' && c != '\t') compact.push_back(c);
  std::size_t at = 0;
  if (at < compact.size() && (compact[at] == '-' || compact[at] == '+')) ++at;
  const std::size_t start = at;
  while (at < compact.size() && isDigit(compact[at]))
    ++at;
  if (at < compact.size() && compact[at] == '.') {
    ++at;
    while (at < compact.size() && isDigit(compact[at]))
      ++at;
  }
  const std::string_view digits = std::string_view(compact).substr(start, at - start);
  if (digits.empty() || digits == ".") return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
  return result.ec == std::errc{} ? std::fabs(value) : 0.0;
}

TripDateCheck checkTripDate(std::string_view day, std::string_view month, std::string_view year,
                            int todayYear) {
  TripDateCheck check;
  const auto stop = [&check](TripDateCheck::Outcome outcome) {
    check.outcome = outcome;
    return check;
  };
  if (day.empty()) return stop(TripDateCheck::NoDay);
  if (month.empty()) return stop(TripDateCheck::NoMonth);
  if (year.empty()) return stop(TripDateCheck::NoYear);

  const double dayValue = tripNumber(day);
  const double monthValue = tripNumber(month);
  double yearValue = tripNumber(year);
  check.tidied = true;

  // The typed text is examined because "05" and "5" are the same number. With today in 2024, "05"
  // becomes 2005, while "5" is no two-digit year and is raised to 1901 below.
  const bool zeroLed = year.size() == 2 && year[0] == '0' && isDigit(year[1]);
  if ((yearValue >= 10 && yearValue <= 99) || zeroLed) {
    check.twoDigitYear = true;
    // The century of today's year, followed by the typed year with two digits.
    const int century = todayYear / 100;
    yearValue = century * 100 + std::floor(yearValue);
  }
  yearValue =
      std::clamp(yearValue, double(solunar::firstComputedYear), double(solunar::lastComputedYear));

  check.dayText = numberText(dayValue);
  check.monthText = numberText(monthValue);
  check.yearText = numberText(yearValue);

  // Fractions pass here if they lie within the limits: 30.5 is inside and ends as NoSuchDate, 31.5
  // is already outside.
  const bool dayInside = dayValue >= 1 && dayValue <= 31;
  const bool monthInside = monthValue >= 1 && monthValue <= 12;
  if (!dayInside) {
    check.dayText.clear();
    if (!monthInside) check.monthText.clear();
    return stop(monthInside ? TripDateCheck::DayOutside : TripDateCheck::DayAndMonthOutside);
  }
  if (!monthInside) {
    check.monthText.clear();
    return stop(TripDateCheck::MonthOutside);
  }

  const auto date =
      isWhole(dayValue) && isWhole(monthValue) && isWhole(yearValue)
          ? solunar::makeDate(static_cast<int>(yearValue), static_cast<int>(monthValue),
                              static_cast<int>(dayValue))
          : std::nullopt;
  if (!date) return stop(TripDateCheck::NoSuchDate);
  check.month = static_cast<int>(monthValue);
  check.date = *date;
  return check;
}

} // namespace quillmere
