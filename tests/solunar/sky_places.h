#pragma once

// Places and a state with a recording window, shared by the sun, moon and period tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "recording_display.h"
#include "solunar/state.h"

namespace solunar::testing {

struct Observer {
  double latitude;  // degrees, north positive
  double longitude; // degrees, east positive
  double gmt;       // hours ahead of Greenwich
};

inline constexpr Observer london{51 + 29 / 60.0, 0, 0};
inline constexpr Observer newYork{40 + 42 / 60.0, -74, -5};
inline constexpr Observer arctic{70, 0, 0};
inline constexpr Observer nearPole{89 + 59 / 60.0, 0, 0};
// Places whose clocks stand off Greenwich by a half hour and by whole hours either way.
inline constexpr Observer mumbai{19.076, 72.8777, 5.5};
inline constexpr Observer sydney{-33.8688, 151.2093, 10};
inline constexpr Observer auckland{-36.85, 174.76, 13}; // New Zealand summer time
inline constexpr Observer farWest{-14, -170, -12};      // the clock furthest behind Greenwich
inline constexpr Observer reykjavik{64.15, -21.95, 0};
inline constexpr Observer arcticEast{70, 20, 1};
inline constexpr Observer ushuaia{-54.8, -68.3, -3};

inline ObserverPlace placeOf(Observer where) {
  return {where.latitude, where.longitude, where.gmt, -where.gmt};
}

// Minutes of the day of an "hh:mm AM" or "hh:mm PM" text, or -1 for any other text.
inline int clockMinutes(const std::string &text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ' ') return -1;
  const bool pm = text.compare(6, 2, "PM") == 0;
  if (!pm && text.compare(6, 2, "AM") != 0) return -1;
  const int hour = std::atoi(text.substr(0, 2).c_str());
  const int minute = std::atoi(text.substr(3, 2).c_str());
  if (hour < 1 || hour > 12 || minute > 59) return -1;
  return (hour % 12 + (pm ? 12 : 0)) * 60 + minute;
}

// Times worked out by another method (tools/sky_figures.py) agree with the program's to a
// minute or two, not always to the minute: a clock text is compared within `within` minutes,
// across midnight too; any other text, and every text when `within` is 0, exactly.
inline void expectClockText(const std::string &got, const char *want, int within) {
  const int wanted = clockMinutes(want);
  if (within == 0 || wanted < 0) {
    EXPECT_EQ(got, want);
    return;
  }
  const int shown = clockMinutes(got);
  ASSERT_GE(shown, 0) << '"' << got << "\" is no clock time, expected about " << want;
  const int apart = std::abs(shown - wanted);
  EXPECT_LE(std::min(apart, 1440 - apart), within) << got << ", expected about " << want;
}

// A state of the given program, placed at `where`, writing into `shown`.
struct PlacedState {
  explicit PlacedState(Observer where, Flavor flavor = Flavor::Main) : state(flavor) {
    state.place = placeOf(where);
    state.setDisplay(&shown);
  }
  PlacedState(const PlacedState &) = delete;
  PlacedState &operator=(const PlacedState &) = delete;

  RecordingDisplay shown;
  SolunarState state;
};

} // namespace solunar::testing
