// What the desktop's regional settings give the programs.
#pragma once

#include <string>

// The AM and PM symbols of the clock texts.
struct ClockSymbols {
  std::string am;
  std::string pm;
};

// The region's own symbols; a region that names none gets "AM" and "PM".
ClockSymbols regionalClockSymbols();
