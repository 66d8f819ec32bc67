#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "sky_places.h"
#include "solunar/astro_internal.h"

namespace solunar::testing {
namespace {

using Role = DisplayRole;
using astro::Instant;

// A clock time on a day counted from the base day (-1 the day before, 1 the day after).
struct At {
  int day, hour, minute;
};

constexpr Instant baseDay = 40000;

Instant instant(At a) {
  return (baseDay + a.day) * astro::secondsPerDay + a.hour * 3600 + a.minute * 60;
}

struct Expect {
  At at;
  bool blank = false;
};
const Expect blanked{{0, 0, 0}, true};

struct RuleCase {
  const char *name;
  std::array<At, 3> rise, set; // the day before, the base day, the day after
  bool noRise, noSet;          // of the base day
  Expect majorAbove, minorBelow, majorBelow, minorAbove;
};

const RuleCase ruleCases[] = {
    {"rise after set: moon above crosses midnight",
     {{{-1, 17, 10}, {0, 18, 0}, {1, 18, 50}}},
     {{{-1, 5, 10}, {0, 6, 0}, {1, 6, 50}}},
     false,
     false,
     {{0, 23, 25}},
     {{0, 17, 0}},
     {{0, 11, 0}},
     {{0, 5, 0}}},
    {"rise before set",
     {{{-1, 5, 10}, {0, 6, 0}, {1, 6, 50}}},
     {{{-1, 17, 10}, {0, 18, 0}, {1, 18, 50}}},
     false,
     false,
     {{0, 11, 0}},
     {{0, 5, 0}},
     {{0, 23, 25}},
     {{0, 17, 0}}},
    {"rise just after midnight blanks its minor",
     {{{-1, 23, 45}, {0, 0, 30}, {1, 1, 20}}},
     {{{-1, 11, 20}, {0, 12, 0}, {1, 12, 40}}},
     false,
     false,
     {{0, 5, 15}},
     blanked,
     {{0, 17, 40}},
     {{0, 11, 0}}},
    {"next rise before 1 am: minor from it, late on the base day",
     {{{-1, 23, 20}, {0, 0, 5}, {1, 0, 55}}},
     {{{-1, 10, 15}, {0, 11, 0}, {1, 11, 45}}},
     false,
     false,
     {{0, 4, 32}},
     {{0, 23, 55}},
     {{0, 16, 57}},
     {{0, 10, 0}}},
    {"set just after midnight blanks its minor",
     {{{-1, 11, 15}, {0, 12, 0}, {1, 12, 45}}},
     {{{-1, 23, 40}, {0, 0, 20}, {1, 1, 5}}},
     false,
     false,
     {{0, 17, 32}},
     {{0, 11, 0}},
     {{0, 5, 10}},
     blanked},
    // No set on the base day: its set carries the day before's clock time.
    {"no moonset: starts from the day after's set",
     {{{-1, 9, 20}, {0, 10, 0}, {1, 10, 40}}},
     {{{-1, 21, 0}, {0, 22, 0}, {1, 1, 30}}},
     false,
     true,
     {{0, 16, 45}},
     {{0, 9, 0}},
     {{0, 2, 30}},
     {{1, 0, 30}}},
    {"no moonset with the next set before 1 am",
     {{{-1, 11, 16}, {0, 11, 39}, {1, 12, 3}}},
     {{{-1, 23, 42}, {0, 23, 42}, {1, 0, 57}}},
     false,
     true,
     {{0, 17, 18}},
     {{0, 10, 39}},
     {{0, 4, 40}},
     {{0, 23, 57}}},
    {"no moonrise: minor from the day after's rise",
     {{{-1, 22, 0}, {0, 22, 0}, {1, 1, 30}}},
     {{{-1, 9, 40}, {0, 10, 20}, {1, 11, 0}}},
     true,
     false,
     {{0, 3, 10}},
     {{1, 0, 30}},
     {{0, 16, 55}},
     {{0, 9, 20}}},
    {"moon above lands on the day before: blanked",
     {{{-1, 23, 0}, {0, 23, 50}, {1, 23, 50}}},
     {{{-1, 0, 40}, {0, 1, 30}, {1, 3, 0}}},
     false,
     false,
     blanked,
     {{0, 22, 50}},
     {{0, 11, 40}},
     {{0, 0, 30}}},
    {"moon below lands on the day before: blanked",
     {{{-1, 0, 40}, {0, 1, 30}, {1, 3, 0}}},
     {{{-1, 23, 0}, {0, 23, 50}, {1, 23, 50}}},
     false,
     false,
     {{0, 11, 40}},
     {{0, 0, 30}},
     blanked,
     {{0, 22, 50}}},
};

void expectStart(const char *which, const astro::PeriodStart &got, const Expect &want) {
  SCOPED_TRACE(which);
  EXPECT_EQ(got.blank, want.blank);
  if (want.blank) return;
  // Midpoints may fall on half a minute; only whole minutes are ever shown.
  EXPECT_EQ(got.at / 60, instant(want.at) / 60);
}

TEST(PeriodRules, StartsFollowTheRulesForConstructedMoonDays) {
  for (const RuleCase &c : ruleCases) {
    SCOPED_TRACE(c.name);
    std::array<astro::MoonDay, 3> days;
    for (int i = 0; i < 3; ++i)
      days[i] = {instant(c.rise[i]), instant(c.set[i])};
    days[1].noRise = c.noRise;
    days[1].noSet = c.noSet;
    const astro::PeriodStarts p = astro::periodStarts(days);
    ASSERT_TRUE(p.computed);
    expectStart("major above", p.majorAbove, c.majorAbove);
    expectStart("minor below", p.minorBelow, c.minorBelow);
    expectStart("major below", p.majorBelow, c.majorBelow);
    expectStart("minor above", p.minorAbove, c.minorAbove);
  }
}

TEST(PeriodRules, MoonUpOrDownAllDayHasNoPeriods) {
  std::array<astro::MoonDay, 3> days;
  days[1].special = true;
  EXPECT_FALSE(astro::periodStarts(days).computed);
}

// --- The function on real skies ------------------------------------------------------------

// The starts worked out by tools/sky_figures.py (a fuller lunar theory for the three days, the
// period rules applied to its times), away from the days the program's state carries clock
// times into: every day before a base day here has both a rise and a set.
TEST(DayPeriods, StartsOfRealDaysAtSeveralOffsets) {
  struct Case {
    const char *name;
    Observer where;
    int year, month, day;
    const char *moonrise, *moonset;                                // nullptr: none shown
    const char *majorabove, *minorbelow, *majorbelow, *minorabove; // nullptr: blanked
  };
  const Case cases[] = {
      // No moonrise: the minor start comes from the next day's rise at 12:38 AM.
      {"London no moonrise", london, 2024, 3, 1, "No moonrise", "08:26 AM", "02:54 AM", "11:38 PM",
       "03:32 PM", "07:26 AM"},
      {"London rise after midnight", london, 2024, 3, 2, "12:38 AM", "08:45 AM", "03:41 AM",
       nullptr, "04:20 PM", "07:45 AM"},
      {"London no moonset", london, 2024, 3, 14, "07:43 AM", "No moonset", "03:00 PM", "06:43 AM",
       "02:16 AM", "11:18 PM"},
      {"New York -5", newYork, 2024, 6, 21, "07:49 PM", "03:30 AM", "11:08 PM", "06:49 PM",
       "10:39 AM", "02:30 AM"},
      {"-12 set after midnight", farWest, 2024, 4, 17, "01:42 PM", "12:39 AM", "06:35 PM",
       "12:42 PM", "06:10 AM", nullptr},
      {"Auckland +13", auckland, 2025, 2, 3, "11:32 AM", "11:06 PM", "04:19 PM", "10:32 AM",
       "04:05 AM", "10:06 PM"},
      {"Mumbai +5.5", mumbai, 2024, 8, 1, "03:02 AM", "04:59 PM", "09:00 AM", "02:02 AM",
       "09:29 PM", "03:59 PM"},
      {"Reykjavik", reykjavik, 2024, 5, 20, "07:00 PM", "03:37 AM", "10:13 PM", "06:00 PM",
       "10:18 AM", "02:37 AM"},
  };
  constexpr int otherMethod = 2; // minutes
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const DayPeriods p =
        dayPeriods(dateFromCivil(c.year, c.month, c.day) + 0.5, placeOf(c.where), {});
    ASSERT_TRUE(p.computed);
    ASSERT_TRUE(p.moonrise && p.moonset);
    expectClockText(*p.moonrise, c.moonrise, otherMethod);
    expectClockText(*p.moonset, c.moonset, otherMethod);
    const std::pair<const PeriodStart &, const char *> starts[] = {{p.majorabove, c.majorabove},
                                                                   {p.minorbelow, c.minorbelow},
                                                                   {p.majorbelow, c.majorbelow},
                                                                   {p.minorabove, c.minorabove}};
    for (const auto &[start, want] : starts) {
      EXPECT_EQ(start.blank, want == nullptr) << start.time;
      if (want) expectClockText(start.time, want, otherMethod);
      EXPECT_EQ(start.time, timeText(start.clock, "AM", "PM"));
    }
  }
  // The moon above the horizon all day (tools/sky_figures.py: "Stays Up") has no periods.
  const DayPeriods up = dayPeriods(dateFromCivil(2024, 1, 23), placeOf(arctic), {});
  EXPECT_FALSE(up.computed);
  EXPECT_FALSE(up.moonrise || up.moonset);
}

// --- The operation on real skies -----------------------------------------------------------

struct DayCase {
  const char *datetext;
  Observer where;
  int month, day; // of 2000
  const char *moonrise, *moonset;
  const char *majorabove, *minorbelow, *majorbelow, *minorabove; // nullptr: blanked
};

// The texts come from tools/sky_figures.py: the rises and sets of the three days worked out
// by a fuller lunar theory, and the period rules applied to them by hand. The program agrees
// within this many minutes; a fault in the offset or in a rule moves a start by far more.
constexpr int otherMethod = 2;

const DayCase realDays[] = {
    {"14 January 2000", london, 1, 14, "11:39 AM", "No moonset", "05:18 PM", "10:39 AM", "04:40 AM",
     "11:57 PM"},
    {"28-1-2000", london, 1, 28, "12:28 AM", "11:17 AM", "04:52 AM", nullptr, "05:25 PM",
     "10:17 AM"},
    {"24 April 2000", london, 4, 24, "12:04 AM", "08:23 AM", "03:13 AM", "11:53 PM", "03:38 PM",
     "07:23 AM"},
    {"5 March 2000", newYork, 3, 5, "06:21 AM", "05:24 PM", "10:52 AM", "05:21 AM", "11:08 PM",
     "04:24 PM"},
    // No moonset: the minor start comes from the next day's set at 12:43 AM.
    {"12 March 2000", mumbai, 3, 12, "11:22 AM", "No moonset", "05:02 PM", "10:22 AM", "04:32 AM",
     "11:43 PM"},
    {"6 March 2000", sydney, 3, 6, "05:25 AM", "06:40 PM", "11:02 AM", "04:25 AM", "11:32 PM",
     "05:40 PM"},
    // No moonrise: the minor start comes from the next day's rise at 12:22 AM.
    {"29 March 2000", sydney, 3, 29, "No moonrise", "01:58 PM", "05:44 AM", "11:22 PM", "06:10 PM",
     "12:58 PM"},
    {"5 January 2000", auckland, 1, 5, "04:47 AM", "07:20 PM", "11:03 AM", "03:47 AM", "11:25 PM",
     "06:20 PM"},
};

void expectPeriod(const PlacedState &p, Role box, const std::string &text, const char *want) {
  if (!want) {
    EXPECT_EQ(text, std::string(15, ' '));
    EXPECT_EQ(p.shown.text(box), std::string(5, ' '));
    return;
  }
  expectClockText(text, want, otherMethod);
  EXPECT_EQ(p.shown.text(box), text);
}

TEST(Majorminor, RealDaysAtSeveralOffsetsFromEitherDateForm) {
  for (const DayCase &c : realDays) {
    SCOPED_TRACE(c.datetext);
    PlacedState p(c.where);
    p.state.datetext = c.datetext;
    p.state.majorminor();

    const SolunarDay &r = p.state.results;
    expectClockText(p.shown.text(Role::MoonriseBox), c.moonrise, otherMethod);
    expectClockText(p.shown.text(Role::MoonsetBox), c.moonset, otherMethod);
    expectPeriod(p, Role::MajorAboveBox, r.majorabove, c.majorabove);
    expectPeriod(p, Role::MinorBelowBox, r.minorbelow, c.minorbelow);
    expectPeriod(p, Role::MajorBelowBox, r.majorbelow, c.majorbelow);
    expectPeriod(p, Role::MinorAboveBox, r.minorabove, c.minorabove);
    const Date dayAfter = dateFromCivil(2000, c.month, c.day) + 1;
    EXPECT_EQ(p.state.workdate, dayAfter);
    EXPECT_EQ(r.Datval, dayAfter);
    EXPECT_EQ(r.dai, 3);
    EXPECT_FALSE(r.nomoon || r.nomoonset || r.special);
  }
}

TEST(Majorminor, WritesTheBoxesInOrderWithBlanksLast) {
  PlacedState p(london);
  p.state.datetext = "28 January 2000";
  p.state.majorminor();
  // The day after has both events, so its moonriseset writes no box: these are the last
  // writes. The times are those of the table above.
  const std::vector<std::pair<Role, const char *>> expected = {
      {Role::MoonriseBox, "12:28 AM"},   {Role::MoonsetBox, "11:17 AM"},
      {Role::MinorBelowBox, "11:28 PM"}, {Role::MajorAboveBox, "04:52 AM"},
      {Role::MinorBelowBox, "     "},    {Role::MinorAboveBox, "10:17 AM"},
      {Role::MajorBelowBox, "05:25 PM"}};
  ASSERT_GE(p.shown.writes.size(), expected.size());
  const auto tail = p.shown.writes.end() - expected.size();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tail[i].role, expected[i].first);
    expectClockText(tail[i].text, expected[i].second, otherMethod);
  }
  // The working values hold the moon-below start and the minor start at moonset.
  const double minute = timeFraction(0, 1);
  EXPECT_NEAR(p.state.results.majtime, timeFraction(17, 25), otherMethod * minute);
  EXPECT_NEAR(p.state.results.moinor1, timeFraction(10, 17), otherMethod * minute);
  EXPECT_EQ(clockMinutes(p.state.clockText(p.state.results.majtime)),
            clockMinutes(p.state.results.majorbelow));
}

TEST(Majorminor, MoonAllDayKeepsThePreviousPeriodTexts) {
  PlacedState p(arctic);
  p.state.results.majorabove = p.state.results.majorbelow = "kept";
  p.state.results.minorabove = p.state.results.minorbelow = "kept";
  p.state.datetext = "19 January 2000";
  p.state.majorminor();
  const SolunarDay &r = p.state.results;
  for (const std::string *text : {&r.majorabove, &r.majorbelow, &r.minorabove, &r.minorbelow})
    EXPECT_EQ(*text, "kept");
  for (Role box :
       {Role::MajorAboveBox, Role::MajorBelowBox, Role::MinorAboveBox, Role::MinorBelowBox})
    EXPECT_EQ(p.shown.text(box), "Can't Calc");
  EXPECT_EQ(p.shown.text(Role::MoonriseBox), "Stays Up");
  EXPECT_EQ(p.state.workdate, dateFromCivil(2000, 1, 20));
}

TEST(Majorminor, DateTextThatNamesNoDayChangesNothing) {
  PlacedState p(london);
  p.state.workdate = dateFromCivil(2000, 5, 5);
  p.state.results.dai = 1;
  for (const char *text : {"", "31 February 2000", "soon"}) {
    p.state.datetext = text;
    p.state.majorminor();
    EXPECT_TRUE(p.shown.writes.empty()) << text;
    EXPECT_EQ(p.state.workdate, dateFromCivil(2000, 5, 5));
    EXPECT_EQ(p.state.results.dai, 1);
  }
}

TEST(Majorminor, CompanionTakesTodayAndWritesOnlyItsBoxes) {
  PlacedState p(london, Flavor::Companion);
  p.state.basedate = dateFromCivil(2000, 1, 28) + 0.4; // today, with the clock time
  p.state.datetext = "14 January 2000";                // not the companion's base day
  p.state.results.dai = 7;
  p.state.results.minorbelow = "kept";
  p.state.majorminor();

  // The times of 28 January in the table above.
  expectClockText(p.shown.text(Role::MoonriseBox), "12:28 AM", otherMethod);
  expectClockText(p.shown.text(Role::MajorAboveBox), "04:52 AM", otherMethod);
  EXPECT_EQ(p.shown.text(Role::MinorBelowBox), "     ");
  expectClockText(p.shown.text(Role::MinorAboveBox), "10:17 AM", otherMethod);
  EXPECT_EQ(p.state.results.minorbelow, "kept");
  EXPECT_EQ(p.state.results.majorabove, "");
  EXPECT_EQ(p.state.results.dai, 7);
  EXPECT_EQ(p.state.workdate, dateFromCivil(2000, 1, 29));

  // The base day without a moonset reads "No moonset" here too.
  p.state.basedate = dateFromCivil(2000, 1, 14);
  p.state.majorminor();
  EXPECT_EQ(p.shown.text(Role::MoonsetBox), "No moonset");
  expectClockText(p.shown.text(Role::MinorAboveBox), "11:57 PM", otherMethod);
}

} // namespace
} // namespace solunar::testing
