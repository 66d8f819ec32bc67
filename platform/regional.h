// What the desktop's regional settings give the programs.
#pragma once

#include <string>

class QLocale;

// The AM and PM symbols of the clock texts.
struct ClockSymbols {
  std::string am;
  std::string pm;
};

// The longest symbol the time boxes of both programs and the printed cells are sized for
// ("a. m."): a time with it still fits beside "12:00".
inline constexpr int longestClockSymbol = 5;

// The region's own symbols. A region that names none, or whose symbols are longer than
// `longestClockSymbol` characters ("da manhã"), gets "AM" and "PM": a longer symbol would
// push the hour out of every time box.
ClockSymbols clockSymbolsOf(const QLocale &locale);

// The symbols of the computer's regional settings, by the rule above.
ClockSymbols regionalClockSymbols();
