#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sky_places.h"
#include "solunar/astro_internal.h"

namespace solunar::testing {
namespace {

struct SunCase {
  const char *name;
  Observer where;
  int year, month, day;
  const char *rise;
  const char *set;
  const char *length; // nullptr: not checked
};

const SunCase sunCases[] = {
    {"London equinox", london, 2000, 3, 20, "06:02 AM", "06:14 PM", "12 : 12"},
    {"New York winter", newYork, 2000, 1, 1, "07:20 AM", "04:39 PM", "09 : 19"},
    {"Arctic midsummer", arctic, 2000, 6, 21, "No Rise", "Stays Up", "24 hrs"},
    {"Arctic midwinter", arctic, 2000, 12, 21, "Stays Down", "No Set", "0 hrs"},
    {"Arctic rise only", arctic, 2000, 5, 16, "12:11 AM", "No Set", "23 : 49"},
    {"Pole rise only", nearPole, 2000, 3, 18, "04:58 AM", "No Set", "19 : 02"},
    {"Pole set only", nearPole, 2000, 9, 24, "No Rise", "08:01 PM", "20 : 01"},
    // The offset shifts the clock-day that is scanned; times are on that clock.
    {"Sydney +10", {-(33 + 52 / 60.0), 151.2, 10}, 2000, 6, 21, "07:00 AM", nullptr, nullptr},
    {"Sydney +13", {-(33 + 52 / 60.0), 151.2, 13}, 2000, 6, 21, "10:00 AM", nullptr, nullptr},
    {"Sydney -12", {-(33 + 52 / 60.0), 151.2, -12}, 2000, 6, 21, "09:00 AM", nullptr, nullptr},
};

TEST(Sunriseset, KnownDaysGiveTheirTextsInFieldsAndBoxes) {
  for (const SunCase &c : sunCases) {
    SCOPED_TRACE(c.name);
    PlacedState p(c.where);
    // A time of day in workdate is ignored and workdate is left alone.
    const Date day = dateFromCivil(c.year, c.month, c.day) + 0.75;
    p.state.workdate = day;
    p.state.Sunriseset();

    EXPECT_EQ(p.state.results.sunrisetext, c.rise);
    EXPECT_EQ(p.shown.text(DisplayRole::SunriseBox), c.rise);
    if (c.set) {
      EXPECT_EQ(p.state.results.sunsettext, c.set);
      EXPECT_EQ(p.shown.text(DisplayRole::SunsetBox), c.set);
    }
    if (c.length) {
      EXPECT_EQ(p.shown.text(DisplayRole::DayLengthBox), c.length);
    }
    EXPECT_EQ(p.state.workdate, day);
  }
}

TEST(Sunriseset, NearThePoleOnlyTheTwoCrossingDaysHaveTimes) {
  PlacedState p(nearPole);
  const Date first = dateFromCivil(2000, 1, 1);
  for (Date day = first; day < dateFromCivil(2001, 1, 1); day += 1) {
    p.state.workdate = day;
    p.state.Sunriseset();
    const std::string rise = p.state.results.sunrisetext;
    const std::string set = p.state.results.sunsettext;
    const std::string length = p.shown.text(DisplayRole::DayLengthBox);
    if (day == dateFromCivil(2000, 3, 18) || day == dateFromCivil(2000, 9, 24)) continue;
    const bool up = rise == "No Rise" && set == "Stays Up" && length == "24 hrs";
    const bool down = rise == "Stays Down" && set == "No Set" && length == "0 hrs";
    EXPECT_TRUE(up || down) << "day " << day - first << ": " << rise << " / " << set;
  }
}

TEST(Sunriseset, CompanionComputesTodayIntoItsBoxesOnly) {
  PlacedState p(london, Flavor::Companion);
  p.state.basedate = dateFromCivil(2000, 3, 20);
  p.state.workdate = dateFromCivil(1999, 7, 1);
  p.state.Sunriseset();

  EXPECT_EQ(p.state.workdate, p.state.basedate);
  EXPECT_EQ(p.shown.text(DisplayRole::SunriseBox), "06:02 AM");
  EXPECT_EQ(p.shown.text(DisplayRole::SunsetBox), "06:14 PM");
  EXPECT_EQ(p.shown.text(DisplayRole::DayLengthBox), "12 : 12");
  EXPECT_EQ(p.state.results.sunrisetext, "");
  EXPECT_EQ(p.state.results.sunsettext, "");
}

// Minutes of a "hh : mm" day length, or -1 for any other text.
int lengthMinutes(const std::string &text) {
  int hours = 0, minutes = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%2d : %2d%c", &hours, &minutes, &rest) != 2) return -1;
  return hours * 60 + minutes;
}

// The function the operation computes with, on days worked out apart from the program by
// tools/sky_figures.py (the sun's place of a fuller theory, its altitude sampled through the
// local day): the two agree within a minute or two.
TEST(SunDay, RiseSetAndDayLengthOnTheLocalClock) {
  const SunCase cases[] = {
      {"London midsummer", london, 2024, 6, 21, "03:43 AM", "08:21 PM", "16 : 38"},
      {"New York -5 midwinter", newYork, 2024, 12, 21, "07:17 AM", "04:32 PM", "09 : 15"},
      {"Sydney +10 midwinter", sydney, 2024, 6, 21, "07:00 AM", "04:54 PM", "09 : 54"},
      {"Auckland +13 summer", auckland, 2025, 1, 15, "06:18 AM", "08:42 PM", "14 : 24"},
      {"Mumbai +5.5 equinox", mumbai, 2024, 3, 20, "06:42 AM", "06:50 PM", "12 : 08"},
      {"-12 equinox", farWest, 2024, 9, 22, "05:09 AM", "05:16 PM", "12 : 07"},
      {"Ushuaia -3 summer", ushuaia, 2024, 12, 21, "04:52 AM", "10:12 PM", "17 : 20"},
      // The set just after midnight is the night before's: the length wraps round midnight.
      {"Reykjavik midsummer", reykjavik, 2024, 6, 21, "02:55 AM", "12:04 AM", "21 : 09"},
      {"Arctic midsummer", arctic, 2024, 6, 21, "No Rise", "Stays Up", "24 hrs"},
      {"Arctic midwinter", arctic, 2024, 12, 21, "Stays Down", "No Set", "0 hrs"},
      {"Arctic rise only", arctic, 2000, 5, 16, "12:12 AM", "No Set", "23 : 48"},
      {"Arctic set only", arcticEast, 2024, 7, 27, "No Rise", "11:10 PM", "23 : 10"},
  };
  constexpr int otherMethod = 2;
  for (const SunCase &c : cases) {
    SCOPED_TRACE(c.name);
    const SunDay sun = sunDay(dateFromCivil(c.year, c.month, c.day) + 0.6, placeOf(c.where), {});
    ASSERT_TRUE(sun.sunrisetext && sun.sunsettext && sun.daylength);
    expectClockText(*sun.sunrisetext, c.rise, otherMethod);
    expectClockText(*sun.sunsettext, c.set, otherMethod);
    if (lengthMinutes(c.length) < 0) {
      EXPECT_EQ(*sun.daylength, c.length);
    } else {
      ASSERT_GE(lengthMinutes(*sun.daylength), 0) << *sun.daylength;
      EXPECT_NEAR(lengthMinutes(*sun.daylength), lengthMinutes(c.length), otherMethod)
          << *sun.daylength;
    }
  }
}

TEST(Sunriseset, DayLengthCountsFromRiseToSetAndWrapsRoundMidnight) {
  struct Case {
    int rise, set; // minutes of the day; 0 also stands for a time not found
    const char *text;
  };
  const Case cases[] = {
      {6 * 60 + 2, 18 * 60 + 14, "12 : 12"},
      {3 * 60, 1 * 60, "22 : 00"}, // set before rise on the clock
      {11, 0, "23 : 49"},          // rise at 00:11, no set: the time to midnight
      {0, 14 * 60, "14 : 00"},     // no rise
      {0, 0, "00 : 00"},
      {10 * 60 + 30, 17 * 60 + 35, "07 : 05"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(astro::dayLengthText(c.rise, c.set), c.text) << c.rise << " -> " << c.set;
}

TEST(Sunriseset, CrossingTimeRoundsToTheNearestMinuteAndWrapsTheLastHalfMinute) {
  struct Case {
    int hour;
    double fraction;
    int shownHour, shownMinute;
  };
  const Case cases[] = {
      {6, 2.4 / 60, 6, 2},
      {6, 2.6 / 60, 6, 3},
      {23, 1 - 1 / 240.0, 0, 0},   // in the day's last half minute: midnight, not 24:00
      {23, 1 - 1 / 100.0, 23, 59}, // just before it
      {0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    const astro::CrossingTime t = astro::crossingTimeOf(c.hour, c.fraction);
    EXPECT_EQ(t.hour, c.shownHour) << c.hour << " + " << c.fraction;
    EXPECT_EQ(t.minute, c.shownMinute) << c.hour << " + " << c.fraction;
  }
}

TEST(Sunriseset, HourWhoseHeightsLieOnALineTakesTheLinesRoot) {
  bool found = false;
  // -0.3, 0.1, 0.5 lie on a straight line: the quadratic's leading coefficient is 0.
  const double e = astro::crossingInHour(-0.3, 0.1, 0.5, found);
  EXPECT_TRUE(found);
  EXPECT_NEAR(e, 0.375, 1e-12);

  // A true parabola keeps the root inside the hour.
  const double curved = astro::crossingInHour(-1, 0.5, 0.25, found);
  EXPECT_TRUE(found);
  EXPECT_GE(curved, 0);
  EXPECT_LE(curved, 1);
  const double a = 2 * 0.25 - 4 * 0.5 + 2 * -1.0, b = 4 * 0.5 - 3 * -1.0 - 0.25;
  EXPECT_NEAR(a * curved * curved + b * curved - 1, 0, 1e-12);
}

} // namespace
} // namespace solunar::testing
