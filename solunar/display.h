#pragma once

// The boxes and labels the calculations write straight into. The library knows them by role;
// each program maps a role to its own control (or drops roles it has no control for).

#include <string>

namespace solunar {

enum class DisplayRole {
  SunriseBox,          // main: Text2(2)   companion: Text2(0)
  SunsetBox,           // main: Text32(2)  companion: Text3(0)
  DayLengthBox,        // main: Text6      companion: Text10
  MoonriseBox,         // main: Text21(1)  companion: Text2(1)
  MoonsetBox,          // main: Text39(1)  companion: Text3(1)
  MajorAboveBox,       // main: Text4(1)   companion: Text4(1)
  MajorBelowBox,       // main: Text5      companion: Text5
  MinorAboveBox,       // main: Text7      companion: Text7  (start before moonset)
  MinorBelowBox,       // main: Text8      companion: Text8  (start before moonrise)
  PhaseCaption,        // main: Label14 "New Moon"/"Full Moon"; companion: Label14 with the time
  PhaseTimeCaption,    // main: Label18, the clock time of the event (companion: none)
  JournalPhaseCaption, // main: the journal window's Label14 (companion: none)
  DistanceLabel,       // main: Label13, the distance in kilometres (companion: none)
  DistanceMarker,      // main: Image2, position = its left edge in twips
  DistanceLine,        // main: Line1, position = its end point X2 in twips
};

class SolunarDisplay {
public:
  virtual ~SolunarDisplay() = default;

  // Writes the text (or caption) of the control behind `role`.
  virtual void setText(DisplayRole role, const std::string &text) = 0;

  // Reads back what the control behind `role` holds now (empty when there is none).
  virtual std::string text(DisplayRole role) const = 0;

  // Shows or hides the control behind `role` (used for the captions).
  virtual void setVisible(DisplayRole role, bool visible) = 0;

  // Moves the gauge parts: DistanceMarker's left edge, DistanceLine's end point X2; twips.
  virtual void setPosition(DisplayRole role, double twips) = 0;

  // The main window's horizontal scale factor (1 in its normal state); places the gauge.
  virtual double hscale() const = 0;
};

// Stands in where a state has no window attached: writes go nowhere, reads give empty text.
class NullDisplay final : public SolunarDisplay {
public:
  void setText(DisplayRole, const std::string &) override {}
  std::string text(DisplayRole) const override { return {}; }
  void setVisible(DisplayRole, bool) override {}
  void setPosition(DisplayRole, double) override {}
  double hscale() const override { return 1.0; }
};

} // namespace solunar
