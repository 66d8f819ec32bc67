#pragma once

// The whole solunar state of one program: the observer's place, the working date, the phase
// tables, the day's results and the switches, with the operations that fill them. Each
// program holds exactly one instance for its whole run; the operations take no arguments and
// work on this state, writing their boxes through the attached SolunarDisplay. They compute
// through the functions of solunar/calculations.h and add what the windows rely on: results
// that keep their last value, the working date, the captions and the box writes.
//
// The two programs share this code and differ only by the Flavor given at construction:
//  - Main: `datetext` is the base day of majorminor, `dai` counts its three days, the moon
//    boxes read "No Rise"/"No Set", the phase caption goes to Label14/Label18 (or the
//    journal's Label14 in journal mode), lundist shows the distance.
//  - Companion: `basedate` (today, set by the caller: the library reads no clock) is the base
//    day, the moon boxes read "No moonrise"/"No moonset", the phase caption is "New Moon:  "
//    or "Full Moon:  " with the time, calcmoon also sets `predicticon`, and `alarmscan`
//    keeps the caption alone while days ahead are scanned.

#include <array>
#include <string>

#include "solunar/calculations.h"
#include "solunar/dates.h"
#include "solunar/display.h"

namespace solunar {

// The results of one day. Everything starts empty and keeps the last value written.
struct SolunarDay {
  // Sunriseset: "hh:mm AMPM", or "No Rise" / "No Set" / "Stays Up" / "Stays Down".
  std::string sunrisetext;
  std::string sunsettext;
  // moonriseset: the last computed day's moonrise and moonset, "hh:mm AMPM" or a sentinel.
  std::string moonrisetext;
  std::string moonsettext;
  // moonriseset: three blanks, hour, " : ", minute, no leading zeros ("   5 : 7").
  std::string rtforform;
  std::string sttforform;
  // moonriseset sets them, majorminor clears them.
  bool nomoon = false;    // no moonrise
  bool nomoonset = false; // no moonset
  bool special = false;   // the moon stays above or below the horizon all day
  // majorminor: 0 the day before, 1 the base day, 2 the day after; 3 when it has finished.
  int dai = 0;
  Date Datval = emptyDate; // the day of the current moonriseset call
  // majorminor: "hh:mm AMPM", or 15 blanks for a start the period rules blank.
  std::string majorabove;
  std::string majorbelow;
  std::string minorabove;   // minor period at moonset
  std::string minorbelow;   // minor period at moonrise
  Date majtime = emptyDate; // clock time of the last major start computed
  Date moinor1 = emptyDate; // clock time of the last minor start computed
  // calcmoon
  int phaseindex = 0;       // chosen slot 2..28, or 29 when no slot stopped the search
  int daystonew = 0;        // whole days from workdate to the chosen new moon (negative: past)
  int daystofull = 0;       // whole days from workdate to the chosen full moon
  int phaseicon = 0;        // moon-phase icon number 100..111
  int moonage = 0;          // days
  int predictpct = 0;       // 0, 33, 66 or 100
  std::string predictword;  // "Poor", "Fair", "Good" or "Excellent"
  std::string predictcolor; // decimal text of a blue-green-red colour
  int predicticon = 0;      // companion only: tray prediction icon 201..204
  // lundist: Earth-Moon distance in Earth radii (main program only).
  double di = 0.0;
};

class SolunarState {
public:
  // Given: which program this state belongs to, and the regional AM and PM symbols used in
  // every "hh:mm AMPM" text the operations build.
  explicit SolunarState(Flavor flavor = Flavor::Main, std::string amSymbol = "AM",
                        std::string pmSymbol = "PM");

  Flavor flavor() const { return flavor_; }
  bool isCompanion() const { return flavor_ == Flavor::Companion; }
  const std::string &amSymbol() const { return clock_.am; }
  const std::string &pmSymbol() const { return clock_.pm; }
  const ClockSymbols &clockSymbols() const { return clock_; }

  // Given: hour 0..23, minute 0..59, or a serial date-time. Returned: "hh:mm AMPM" with this
  // state's symbols.
  std::string clockText(int hour, int minute) const;
  std::string clockText(Date date) const;

  // The window the operations write into; nullptr detaches it (writes are then dropped and
  // reads give empty text). The display must outlive its attachment.
  void setDisplay(SolunarDisplay *display) { display_ = display; }
  SolunarDisplay &display() const;

  // Inputs, set by the callers.
  ObserverPlace place;
  Date workdate = emptyDate; // the day being computed (its calendar day counts)
  std::string datetext;      // main: the base day of majorminor as text ("21 March 1999")
  Date basedate = emptyDate; // companion: today, the base day of its operations

  // Results, written by the operations.
  PhaseTables tables;
  SolunarDay results;

  // Switches.
  bool moonorth = true;      // false mirrors the moon-phase icon numbers
  bool phaselabelon = false; // main: while false, calcmoon writes no caption
  bool journalmode = false;  // main: calcmoon's caption goes to the journal, then clears this
  bool alarmscan = false;    // companion: while true, calcmoon leaves the caption alone

  // Argument and result of MonthNameOf.
  int monthnum = 0;
  std::string monthname;

  // Phase tables: 31 new and full moons from the turn of the year before workdate's year, on
  // the local clock of place.Gmt. Reads workdate's year and place.Gmt; writes the filled
  // slots of tables and leaves monthnum/monthname as its last MonthNameOf call set them.
  void calcmoontime();

  // The phase tables that serve `day` (phaseTablesYear: those of the year before for a day in
  // January), on the local clock of place.Gmt, written into the filled slots of tables as
  // calcmoontime writes them. Nothing else changes.
  void phaseTablesFor(Date day);

  // Moon phase and fishing prediction of workdate from the tables: writes phaseindex,
  // daystonew, daystofull, phaseicon, moonage, predictpct, predictword, predictcolor (and
  // predicticon in the companion); may copy a time text into an empty table slot; writes the
  // new-moon or full-moon caption. A day that matches no row keeps the previous picture, age
  // and prediction.
  void calcmoon();

  // Sunrise, sunset and day length of workdate at place (companion: of basedate).
  void Sunriseset();

  // Moonrise and moonset of workdate at place, with the flags nomoon, nomoonset, special.
  void moonriseset();

  // Major and minor period starts of the base day (main: datetext; companion: basedate).
  // Leaves workdate one day after the base day.
  void majorminor();

  // Earth-Moon distance of workdate's calendar day: writes di, the kilometres into
  // DistanceLabel and moves DistanceMarker and DistanceLine by the display's hscale.
  void lundist();

  // monthname = English name of monthnum ("January" ... "November", " December" with a
  // leading blank); any other monthnum leaves monthname as it is.
  void MonthNameOf();

private:
  // Writes the slots of `fresh` that the tables fill (new moons even, full moons odd); a slot
  // of the other parity keeps the time text calcmoon may have copied into it.
  void usePhaseTables(PhaseTables fresh);
  // moonriseset for workdate, returning what it computed for majorminor.
  MoonRiseSet showMoonRiseSet();

  Flavor flavor_;
  ClockSymbols clock_;
  SolunarDisplay *display_ = nullptr;
};

} // namespace solunar
