// Major and minor solunar periods. Only their starts exist: a major period starts an hour
// before the midpoint of a moonrise and the following moonset (moon above) or of a moonset
// and the following moonrise (moon below); a minor one an hour before moonrise or moonset.
// The moon's events of the day before and the day after fill in where the base day has none.

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "solunar/astro_internal.h"
#include "solunar/calculations.h"
#include "solunar/state.h"

namespace solunar {

namespace astro {

namespace {

constexpr Instant oneHour = 3600;

// a plus half the whole seconds from a to b (exact: whole minutes are 60 seconds apart).
Instant midpoint(Instant a, Instant b) {
  return a + (b - a) / 2;
}

// Reads a whole number after optional blanks; false when there is none.
bool readNumber(std::string_view text, std::size_t &pos, int &value) {
  while (pos < text.size() && text[pos] == ' ')
    ++pos;
  const std::size_t first = pos;
  value = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) &&
         pos - first < 4)
    value = value * 10 + (text[pos++] - '0');
  return pos > first;
}

} // namespace

CrossingTime parsePlainClock(std::string_view text) {
  std::size_t pos = 0;
  int hour = 0;
  int minute = 0;
  if (!readNumber(text, pos, hour)) return {0, 0};
  while (pos < text.size() && text[pos] == ' ')
    ++pos;
  if (pos >= text.size() || text[pos] != ':') return {0, 0};
  ++pos;
  if (!readNumber(text, pos, minute) || hour > 23 || minute > 59) return {0, 0};
  return {hour, minute};
}

namespace {

// The major start that pairs an event (a moonrise for the moon above, a moonset for the moon
// below) with the following opposite event: one hour before their midpoint. When the pair
// reaches into the next day, the day before's event is paired with the base day's instead,
// and a start that then falls on the day before is blanked.
PeriodStart majorStart(Instant own0, Instant own1, Instant other1, Instant other2,
                       bool pairsWithNextDay, bool noOther) {
  PeriodStart p;
  if (pairsWithNextDay) {
    p.at = midpoint(own1, other2) - oneHour;
    if (dayNumberOf(p.at) > dayNumberOf(own1)) {
      p.at = midpoint(own0, other1) - oneHour;
      p.blank = dayNumberOf(p.at) < dayNumberOf(own1);
    }
  } else {
    p.at = midpoint(own1, noOther ? other2 : other1) - oneHour;
  }
  return p;
}

// The minor start an hour before a moonrise or moonset; without one on the base day, an hour
// before the day after's. A start on the day before is blanked, except that an event just
// after the next midnight starts its minor period late on the base day.
PeriodStart minorStart(Instant own1, Instant own2, bool none) {
  PeriodStart p;
  p.at = (none ? own2 : own1) - oneHour;
  p.blank = dayNumberOf(p.at) < dayNumberOf(own1);
  if (secondsIntoDay(own1) > 0 && secondsIntoDay(own2) < oneHour) p = {own2 - oneHour, false};
  return p;
}

} // namespace

PeriodStarts periodStarts(const std::array<MoonDay, 3> &days) {
  PeriodStarts p;
  const MoonDay &before = days[0];
  const MoonDay &base = days[1];
  const MoonDay &after = days[2];
  // A base day with the moon up or down all day has no periods.
  if (base.special && !base.noRise && !base.noSet) return p;
  p.computed = true;

  const Instant r0 = before.rise, r1 = base.rise, r2 = after.rise;
  const Instant s0 = before.set, s1 = base.set, s2 = after.set;
  // The moon above pairs with the next day when it sets before it rises on the base day; the
  // moon below when the base day's set comes later on the clock than the day after's rise.
  p.majorAbove = majorStart(r0, r1, s1, s2, secondsIntoDay(r1) > secondsIntoDay(s1), base.noSet);
  // The base day's moonrise box reads "No moonrise" exactly when the base day has no
  // moonrise, so the flag decides the fall-back to the day after (likewise for the set).
  p.minorBelow = minorStart(r1, r2, base.noRise);
  p.majorBelow = majorStart(s0, s1, r1, r2, secondsIntoDay(s1) > secondsIntoDay(r2), base.noRise);
  p.minorAbove = minorStart(s1, s2, base.noSet);
  return p;
}

} // namespace astro

namespace {

const std::string boxBlanks(5, ' ');
const std::string textBlanks(15, ' ');

astro::Instant instantAt(Date day, ClockTime clock) {
  return static_cast<astro::Instant>(std::floor(day)) * astro::secondsPerDay + clock.hour * 3600 +
         clock.minute * 60;
}

Date clockPart(astro::Instant t) {
  return static_cast<double>(astro::secondsIntoDay(t)) / astro::secondsPerDay;
}

PeriodStart periodStart(const astro::PeriodStart &start, const ClockSymbols &clock) {
  const Date at = clockPart(start.at);
  return {at, timeText(at, clock.am, clock.pm), start.blank};
}

} // namespace

DayPeriods dayPeriods(Date base, const std::array<MoonRiseSet, 3> &moons, const ClockSymbols &clock,
                      MoonClocks earlier) {
  using namespace astro;
  // A day without a moonrise (moonset) carries the clock time of the last one before it; the
  // flags say which ones are real.
  std::array<MoonDay, 3> days;
  ClockTime rise = earlier.rise;
  ClockTime set = earlier.set;
  for (int i = 0; i < 3; ++i) {
    const MoonRiseSet &moon = moons[i];
    if (moon.rise) rise = *moon.rise;
    if (moon.set) set = *moon.set;
    const Date day = calendarDay(base) + i - 1;
    days[i] = {instantAt(day, rise), instantAt(day, set), moon.nomoon, moon.nomoonset,
               moon.special};
  }

  DayPeriods periods;
  if (!days[1].special) {
    periods.moonrise =
        days[1].noRise ? "No moonrise" : timeText(clockPart(days[1].rise), clock.am, clock.pm);
    periods.moonset =
        days[1].noSet ? "No moonset" : timeText(clockPart(days[1].set), clock.am, clock.pm);
  }
  const PeriodStarts p = periodStarts(days);
  periods.computed = p.computed;
  if (!p.computed) return periods;
  periods.majorabove = periodStart(p.majorAbove, clock);
  periods.minorbelow = periodStart(p.minorBelow, clock);
  periods.majorbelow = periodStart(p.majorBelow, clock);
  periods.minorabove = periodStart(p.minorAbove, clock);
  return periods;
}

DayPeriods dayPeriods(Date base, const ObserverPlace &place, const ClockSymbols &clock,
                      MoonClocks earlier) {
  std::array<MoonRiseSet, 3> moons;
  for (int i = 0; i < 3; ++i)
    moons[i] = moonRiseSet(calendarDay(base) + i - 1, place, clock, Flavor::Main);
  return dayPeriods(base, moons, clock, earlier);
}

void SolunarState::majorminor() {
  const bool companion = isCompanion();
  Date base = calendarDay(basedate);
  if (!companion) {
    const std::optional<Date> named = dateFromText(datetext);
    // A text that names no date leaves everything as the last computation left it.
    if (!named) return;
    base = *named;
  }

  // What the plain clock texts hold now stands in for the day before when it lacks an event.
  const astro::CrossingTime rise = astro::parsePlainClock(results.rtforform);
  const astro::CrossingTime set = astro::parsePlainClock(results.sttforform);
  const MoonClocks earlier{{rise.hour, rise.minute, 0}, {set.hour, set.minute, 0}};
  std::array<MoonRiseSet, 3> moons;
  for (int i = 0; i < 3; ++i) {
    workdate = base;
    results.Datval = workdate + i - 1;
    workdate = results.Datval;
    if (!companion) results.dai = i;
    moons[i] = showMoonRiseSet();
    results.nomoon = false;
    results.nomoonset = false;
    results.special = false;
  }
  if (!companion) results.dai = 3;

  const DayPeriods p = dayPeriods(base, moons, clock_, earlier);
  SolunarDisplay &out = display();
  if (p.moonrise) out.setText(DisplayRole::MoonriseBox, *p.moonrise);
  if (p.moonset) out.setText(DisplayRole::MoonsetBox, *p.moonset);
  if (!p.computed) return; // the boxes keep the "Can't Calc" of moonriseset

  // One minor start with its major partner, boxes written in this order: the minor, the
  // major, then the blanks the rules call for. In the main program each start also goes
  // into its SolunarDay text (15 blanks where the box gets 5).
  auto showPair = [&](const PeriodStart &minor, DisplayRole minorBox, std::string &minorText,
                      const PeriodStart &major, DisplayRole majorBox, std::string &majorText) {
    auto show = [&](const PeriodStart &start, DisplayRole box, std::string &text) {
      if (!companion) text = start.time;
      out.setText(box, start.time);
    };
    auto blank = [&](DisplayRole box, std::string &text) {
      out.setText(box, boxBlanks);
      if (!companion) text = textBlanks;
    };
    if (!companion) results.moinor1 = minor.clock;
    show(minor, minorBox, minorText);
    results.majtime = major.clock;
    show(major, majorBox, majorText);
    if (major.blank) blank(majorBox, majorText);
    if (minor.blank) blank(minorBox, minorText);
  };
  showPair(p.minorbelow, DisplayRole::MinorBelowBox, results.minorbelow, p.majorabove,
           DisplayRole::MajorAboveBox, results.majorabove);
  showPair(p.minorabove, DisplayRole::MinorAboveBox, results.minorabove, p.majorbelow,
           DisplayRole::MajorBelowBox, results.majorbelow);
}

} // namespace solunar
