#pragma once

// The solunar calculations as functions: each takes what it needs (a day, the observer's
// place or offset, the phase tables, the picture orientation, the regional AM and PM
// symbols, and where the texts of the two programs differ, the program) and returns the
// day's values. None reads or writes anything else. SolunarState, the layer the windows
// use, calls them and keeps its shared results and the box writes on top.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solunar/dates.h"

namespace solunar {

// The two programs: where their texts differ, the functions are told which one asks.
enum class Flavor { Main, Companion };

// The regional AM and PM symbols of every "hh:mm AMPM" text.
struct ClockSymbols {
  std::string am = "AM";
  std::string pm = "PM";
};

// Where the calculations are made for.
struct ObserverPlace {
  double latitude = 0.0;  // decimal degrees, north positive
  double longitude = 0.0; // decimal degrees, east positive
  double Gmt = 0.0;       // hours the local clock is ahead of Greenwich, -12..+13
  double GMTvar = 0.0;    // -Gmt: hours to add to a local clock time to get Universal Time
};

// The new and full moons around a year. Slots 0..30 in time order: new moons in the even
// slots, full moons in the odd ones. A slot of the other parity is never filled and keeps the
// empty date 0 and an empty time (the state's moon phase may copy the time text of slot i+1
// into it).
struct PhaseTables {
  static constexpr int slotCount = 31;
  std::array<Date, slotCount> newmoondate{};         // local calendar day, no time of day
  std::array<std::string, slotCount> newmoontime{};  // "hh:mm AMPM" local clock, or empty
  std::array<Date, slotCount> fullmoondate{};        // local calendar day, no time of day
  std::array<std::string, slotCount> fullmoontime{}; // "hh:mm AMPM" local clock, or empty
};

// --- Phase tables -------------------------------------------------------------------------

// Given: a day. Returned: the year whose phase tables serve it. The tables of a year reach
// from its new moon of early January (slot 2) to about February of the next year, so a day
// in January takes the tables of the year before, every other day those of its own year.
int phaseTablesYear(Date day);

// Given: a year, the hours the local clock is ahead of Greenwich, the clock's symbols.
// Returned: 31 new and full moons from the turn of the year before that year, on that clock.
PhaseTables phaseTablesOfYear(int year, double gmt, const ClockSymbols &clock);

// Given: a day, the offset, the clock's symbols. Returned: the tables that serve the day,
// those of phaseTablesYear(day).
PhaseTables phaseTablesForDay(Date day, double gmt, const ClockSymbols &clock);

// --- Moon phase and fishing prediction ----------------------------------------------------

// The picture, moon age and prediction of the row of the prediction table that a day's two
// day counts match.
struct DayPrediction {
  int phaseicon = 0;  // moon-phase picture 100..111, mirrored while the orientation is off
  int moonage = 0;    // days
  int predictpct = 0; // 0, 33, 66 or 100; predictionLevel() gives its word and colour
};

struct MoonPhase {
  int phaseindex = 0; // the table slot the search stopped at, 2..28, or 29 when none did
  int daystonew = 0;  // whole days to the governing new moon (negative: in the past)
  int daystofull = 0; // whole days to the governing full moon
  // On the day of a new or full moon, the event's local clock time; empty on other days.
  std::string eventtime;
  // Nothing when the counts match no row (a day that the tables do not serve).
  std::optional<DayPrediction> prediction;
};

// Given: a day, the tables in force, the moon pictures' orientation (false mirrors them).
// Returned: the day's moon phase and prediction from the tables.
MoonPhase moonPhase(Date day, const PhaseTables &tables, bool moonorth);

// --- Sunrise and sunset -------------------------------------------------------------------

// Each text is nothing where the day decides nothing: no crossing at all and the sun exactly
// on the horizon at the day's end. A shown text then stays as it was.
struct SunDay {
  std::optional<std::string> sunrisetext; // the last sunrise "hh:mm AMPM", "No Rise", "Stays Down"
  std::optional<std::string> sunsettext;  // the last sunset "hh:mm AMPM", "No Set", "Stays Up"
  std::optional<std::string> daylength;   // "hh : mm" from rise to set, "0 hrs", "24 hrs"
};

// Given: a day (its calendar day counts), the place with its offset, the clock's symbols.
// Returned: sunrise, sunset and day length on the local clock.
SunDay sunDay(Date day, const ObserverPlace &place, const ClockSymbols &clock);

// --- Moonrise and moonset -----------------------------------------------------------------

struct MoonCrossing {
  bool rise = false; // a moonrise, else a moonset
  ClockTime at;      // whole minutes
  std::string text;  // "hh:mm AMPM"
};

struct MoonRiseSet {
  std::vector<MoonCrossing> crossings; // every moonrise and moonset of the day, in time order
  std::optional<ClockTime> rise;       // the day's last moonrise
  std::optional<ClockTime> set;        // the day's last moonset
  // The last rise and set as texts, or for a day without one the program's text: "No Rise"
  // and "No Set" in the main program, "No moonrise" and "No moonset" in the companion;
  // "Stays Down" or "Stays Up" for both when the moon stays below or above all day. Empty
  // when the day decides nothing (no crossing, the moon exactly on the horizon at its end).
  std::string moonrisetext;
  std::string moonsettext;
  bool nomoon = false;    // a moonset but no moonrise
  bool nomoonset = false; // a moonrise but no moonset
  bool special = false;   // neither: the moon stays below or above the horizon all day
};

// Given: a day (its calendar day counts), the place with its offset, the clock's symbols and
// the program whose texts are wanted. Returned: the day's moonrises and moonsets.
MoonRiseSet moonRiseSet(Date day, const ObserverPlace &place, const ClockSymbols &clock,
                        Flavor flavor);

// --- Major and minor periods --------------------------------------------------------------

// The moonrise and moonset clock times that stand in for a day's own when it has none.
struct MoonClocks {
  ClockTime rise;
  ClockTime set;
};

struct PeriodStart {
  Date clock = emptyDate; // the start's time of day (a fraction of a day)
  std::string time;       // the same as "hh:mm AMPM"
  bool blank = false;     // set aside by the period rules (mostly a start on the day before)
};

struct DayPeriods {
  // The base day's moonrise and moonset: "hh:mm AMPM", "No moonrise", "No moonset"; nothing
  // when the moon stays up or down all day.
  std::optional<std::string> moonrise;
  std::optional<std::string> moonset;
  bool computed = false;  // false when the moon stays up or down all the base day: no periods
  PeriodStart majorabove; // one hour before the midpoint of a moonrise and the next moonset
  PeriodStart minorbelow; // an hour before moonrise
  PeriodStart majorbelow; // one hour before the midpoint of a moonset and the next moonrise
  PeriodStart minorabove; // an hour before moonset
};

// Given: the base day, the moonrises and moonsets of the day before, the base day and the day
// after (from moonRiseSet), the clock's symbols, and `earlier`. A day of the three without a
// moonrise takes the clock time of the moonrise before it, and the day before the base day
// takes `earlier.rise` (likewise for the moonset); the program passes the times its last moon
// computation left, midnight when there was none.
// Returned: the base day's moonrise and moonset texts and its four period starts.
DayPeriods dayPeriods(Date base, const std::array<MoonRiseSet, 3> &moons, const ClockSymbols &clock,
                      MoonClocks earlier = {});

// The same with the three days' moons computed at `place`.
DayPeriods dayPeriods(Date base, const ObserverPlace &place, const ClockSymbols &clock,
                      MoonClocks earlier = {});

// --- Lunar distance -----------------------------------------------------------------------

struct MoonDistance {
  double earthRadii = 0.0; // 56.0 to 64.8
  long kilometres = 0;     // the whole kilometres of it
};

// Given: a day (its calendar day counts). Returned: the Earth-Moon distance of the model.
MoonDistance moonDistance(Date day);

} // namespace solunar
