#pragma once

// Places and a state with a recording window, shared by the sun, moon and period tests.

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

// A state of the given program, placed at `where`, writing into `shown`.
struct PlacedState {
  explicit PlacedState(Observer where, Flavor flavor = Flavor::Main) : state(flavor) {
    state.place.latitude = where.latitude;
    state.place.longitude = where.longitude;
    state.place.Gmt = where.gmt;
    state.place.GMTvar = -where.gmt;
    state.setDisplay(&shown);
  }
  PlacedState(const PlacedState &) = delete;
  PlacedState &operator=(const PlacedState &) = delete;

  RecordingDisplay shown;
  SolunarState state;
};

} // namespace solunar::testing
