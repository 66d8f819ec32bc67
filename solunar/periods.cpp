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

  // One minor start with its major partner, boxes written in this order: the minor, the
  // major, then the blanks the rules call for. In the main program each start also goes
  // into its SolunarDay text (15 blanks where the box gets 5).
  auto showPair = [&](const PeriodStart &minor, DisplayRole minorBox, std::string &minorText,
                      const PeriodStart &major, DisplayRole majorBox, std::string &majorText) {
    auto show = [&](const PeriodStart &start, DisplayRole box, std::string &text) {
      const std::string shown = clockText(clockPart(start.at));
      if (!companion) text = shown;
      out.setText(box, shown);
    };
    auto blank = [&](DisplayRole box, std::string &text) {
      out.setText(box, boxBlanks);
      if (!companion) text = textBlanks;
    };
    if (!companion) results.moinor1 = clockPart(minor.at);
    show(minor, minorBox, minorText);
    results.majtime = clockPart(major.at);
    show(major, majorBox, majorText);
    if (major.blank) blank(majorBox, majorText);
    if (minor.blank) blank(minorBox, minorText);
  };
  showPair(p.minorBelow, DisplayRole::MinorBelowBox, results.minorbelow, p.majorAbove,
           DisplayRole::MajorAboveBox, results.majorabove);
  showPair(p.minorAbove, DisplayRole::MinorAboveBox, results.minorabove, p.majorBelow,
           DisplayRole::MajorBelowBox, results.majorbelow);
}

} // namespace solunar
