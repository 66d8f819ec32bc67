// Form1 as the display of the program's solunar state: the calculations write the
// window's boxes, captions and gauge by role, through the window's routing table.
#include "calendar/form1.h"

#include "calendar/main_module.h"

namespace quillmere {

using solunar::DisplayRole;

void Form1::routeDisplay() {
  display_.route(DisplayRole::SunriseBox, Text2(2));
  display_.route(DisplayRole::SunsetBox, Text32(2));
  display_.route(DisplayRole::DayLengthBox, Text6);
  display_.route(DisplayRole::MoonriseBox, Text21(1));
  display_.route(DisplayRole::MoonsetBox, Text39(1));
  display_.route(DisplayRole::MajorAboveBox, Text4(1));
  display_.route(DisplayRole::MajorBelowBox, Text5);
  display_.route(DisplayRole::MinorAboveBox, Text7);
  display_.route(DisplayRole::MinorBelowBox, Text8);
  display_.route(DisplayRole::PhaseCaption, Label14);
  display_.route(DisplayRole::PhaseTimeCaption, Label18);
  display_.route(DisplayRole::DistanceLabel, Label13);
  display_.route(DisplayRole::DistanceMarker, Image2);
  display_.route(DisplayRole::DistanceLine, Line1);
  // The journal-mode caption is the journal window's, while it is open (setJournalDisplay).
  mainModule().state.setDisplay(&display_);
}

void Form1::setJournalDisplay(solunar::SolunarDisplay *journal) {
  display_.forward(DisplayRole::JournalPhaseCaption, journal);
}

} // namespace quillmere
