// Major and minor solunar periods. Only their starts exist: a major period starts an hour
// before the midpoint of a moonrise and the following moonset (moon above) or of a moonset
// and the following moonrise (moon below); a minor one an hour before moonrise or moonset.
// The moon's events of the day before and the day after fill in where the base day has none.

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "solunar/astro_internal.h"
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
  auto clock = secondsIntoDay;
  auto day = dayNumberOf;

  // Major, moon above.
  if (clock(r1) > clock(s1)) {
    // The moon sets before it rises on the base day: pair the rise with the next day's set,
    // or, when that lands on the next day, the day before's rise with the base day's set.
    p.majorAbove.at = midpoint(r1, s2) - oneHour;
    if (day(p.majorAbove.at) > day(r1)) {
      p.majorAbove.at = midpoint(r0, s1) - oneHour;
      p.majorAbove.blank = day(p.majorAbove.at) < day(r1);
    }
  } else {
    p.majorAbove.at = midpoint(r1, base.noSet ? s2 : s1) - oneHour;
  }

  // Minor at moonrise. The base day's moonrise box reads "No moonrise" exactly when the base
  // day has no moonrise, so the flag decides the fall-back to the day after.
  p.minorBelow.at = (base.noRise ? r2 : r1) - oneHour;
  p.minorBelow.blank = day(p.minorBelow.at) < day(r1);
  // A rise just after the next midnight starts its minor period late on the base day.
  if (clock(r1) > 0 && clock(r2) < oneHour) p.minorBelow = {r2 - oneHour, false};

  // Major, moon below.
  if (clock(s1) > clock(r2)) {
    p.majorBelow.at = midpoint(s1, r2) - oneHour;
    if (day(p.majorBelow.at) > day(s1)) {
      p.majorBelow.at = midpoint(s0, r1) - oneHour;
      p.majorBelow.blank = day(p.majorBelow.at) < day(s1);
    }
  } else {
    p.majorBelow.at = midpoint(s1, base.noRise ? r2 : r1) - oneHour;
  }

  // Minor at moonset.
  p.minorAbove.at = (base.noSet ? s2 : s1) - oneHour;
  p.minorAbove.blank = day(p.minorAbove.at) < day(s1);
  if (clock(s1) > 0 && clock(s2) < oneHour) p.minorAbove = {s2 - oneHour, false};
  return p;
}

} // namespace astro

namespace {

const std::string boxBlanks(5, ' ');
const std::string textBlanks(15, ' ');

astro::Instant instantAt(Date day, const std::string &plainClock) {
  const astro::CrossingTime c = astro::parsePlainClock(plainClock);
  return static_cast<astro::Instant>(std::floor(day)) * astro::secondsPerDay + c.hour * 3600 +
         c.minute * 60;
}

Date clockPart(astro::Instant t) {
  return static_cast<double>(astro::secondsIntoDay(t)) / astro::secondsPerDay;
}

} // namespace

void SolunarState::majorminor() {
  using namespace astro;
  const bool companion = isCompanion();
  Date base = calendarDay(basedate);
  if (!companion) {
    const std::optional<Date> named = dateFromText(datetext);
    // A text that names no date leaves everything as the last computation left it.
    if (!named) return;
    base = *named;
  }

  std::array<MoonDay, 3> days;
  for (int i = 0; i < 3; ++i) {
    workdate = base;
    results.Datval = workdate + i - 1;
    workdate = results.Datval;
    if (!companion) results.dai = i;
    moonriseset();
    // The plain texts keep an earlier call's time when this day had no such event; the flags
    // say which ones are real.
    days[i] = {instantAt(results.Datval, results.rtforform),
               instantAt(results.Datval, results.sttforform), results.nomoon, results.nomoonset,
               results.special};
    results.nomoon = false;
    results.nomoonset = false;
    results.special = false;
  }
  if (!companion) results.dai = 3;

  SolunarDisplay &out = display();
  if (!days[1].special) {
    out.setText(DisplayRole::MoonriseBox,
                days[1].noRise ? "No moonrise" : clockText(clockPart(days[1].rise)));
    out.setText(DisplayRole::MoonsetBox,
                days[1].noSet ? "No moonset" : clockText(clockPart(days[1].set)));
  }

  const PeriodStarts p = periodStarts(days);
  if (!p.computed) return; // the boxes keep the "Can't Calc" of moonriseset

  // One start: its box, and in the main program its SolunarDay text.
  auto show = [&](const PeriodStart &start, DisplayRole box, std::string &text) {
    const std::string shown = clockText(clockPart(start.at));
    if (!companion) text = shown;
    out.setText(box, shown);
  };
  auto blank = [&](DisplayRole box, std::string &text) {
    out.setText(box, boxBlanks);
    if (!companion) text = textBlanks;
  };

  // The boxes are written in this order: each minor start, then its major partner, then the
  // blanks the rules call for.
  if (!companion) results.moinor1 = clockPart(p.minorBelow.at);
  show(p.minorBelow, DisplayRole::MinorBelowBox, results.minorbelow);
  results.majtime = clockPart(p.majorAbove.at);
  show(p.majorAbove, DisplayRole::MajorAboveBox, results.majorabove);
  if (p.majorAbove.blank) blank(DisplayRole::MajorAboveBox, results.majorabove);
  if (p.minorBelow.blank) blank(DisplayRole::MinorBelowBox, results.minorbelow);

  if (!companion) results.moinor1 = clockPart(p.minorAbove.at);
  show(p.minorAbove, DisplayRole::MinorAboveBox, results.minorabove);
  results.majtime = clockPart(p.majorBelow.at);
  show(p.majorBelow, DisplayRole::MajorBelowBox, results.majorbelow);
  if (p.majorBelow.blank) blank(DisplayRole::MajorBelowBox, results.majorbelow);
  if (p.minorAbove.blank) blank(DisplayRole::MinorAboveBox, results.minorabove);
}

} // namespace solunar
