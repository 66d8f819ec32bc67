#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sky_places.h"
#include "solunar/state.h"

namespace solunar {
namespace {

SolunarState tablesFor(int year, double gmt, int month = 6) {
  SolunarState s;
  s.place.Gmt = gmt;
  s.place.GMTvar = -gmt;
  s.workdate = dateFromCivil(year, month, 15);
  s.calcmoontime();
  return s;
}

// Minutes after midnight of an "hh:mm AM" / "hh:mm PM" text.
int minutesOf(const std::string &text) {
  int h = 0, m = 0;
  char half[3] = {};
  EXPECT_EQ(std::sscanf(text.c_str(), "%2d:%2d %2s", &h, &m, half), 3) << text;
  EXPECT_TRUE(h >= 1 && h <= 12 && m >= 0 && m <= 59) << text;
  return (h % 12 + (std::string(half) == "PM" ? 12 : 0)) * 60 + m;
}

Date slotDate(const PhaseTables &t, int i) {
  return i % 2 ? t.fullmoondate[i] : t.newmoondate[i];
}
const std::string &slotTime(const PhaseTables &t, int i) {
  return i % 2 ? t.fullmoontime[i] : t.newmoontime[i];
}

TEST(PhaseTables, SlotsOf1999AtSeveralOffsets) {
  struct Case {
    double gmt;
    int slot;
    CivilDate date;
    const char *time;
  };
  const Case cases[] = {
      {0, 0, {1998, 12, 18}, "10:42 PM"},  {0, 1, {1999, 1, 2}, "02:49 AM"},
      {0, 2, {1999, 1, 17}, "03:46 PM"},   {0, 3, {1999, 1, 31}, "04:06 PM"},
      {0, 4, {1999, 2, 16}, "06:39 AM"},   {0, 5, {1999, 3, 2}, "06:58 AM"},
      {10, 0, {1998, 12, 19}, "08:42 AM"}, // pushed past midnight
      {-5, 1, {1999, 1, 1}, "09:49 PM"},   // pulled back before midnight
      {9.5, 2, {1999, 1, 18}, "01:16 AM"}, // half-hour zone past midnight
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("Gmt " + std::to_string(c.gmt) + " slot " + std::to_string(c.slot));
    const SolunarState s = tablesFor(1999, c.gmt);
    EXPECT_EQ(civilFromDate(slotDate(s.tables, c.slot)), c.date);
    EXPECT_EQ(slotTime(s.tables, c.slot), c.time);
  }
}

TEST(PhaseTables, OtherParitySlotsStayEmptyAndDatesHaveNoTime) {
  const SolunarState s = tablesFor(1999, 9.5);
  for (int i = 0; i < PhaseTables::slotCount; ++i) {
    SCOPED_TRACE(i);
    const bool even = i % 2 == 0;
    EXPECT_EQ(even ? s.tables.fullmoondate[i] : s.tables.newmoondate[i], emptyDate);
    EXPECT_EQ(even ? s.tables.fullmoontime[i] : s.tables.newmoontime[i], "");
    EXPECT_EQ(calendarDay(slotDate(s.tables, i)), slotDate(s.tables, i));
  }
}

TEST(PhaseTables, JanuaryRuleTablesOfTheYearBeforeCoverEarlyJanuary) {
  const SolunarState s = tablesFor(1998, 0);
  EXPECT_EQ(civilFromDate(s.tables.newmoondate[24]), (CivilDate{1998, 12, 18}));
  EXPECT_EQ(civilFromDate(s.tables.fullmoondate[29]), (CivilDate{1999, 3, 2}));
  // The 1999 tables start serving only from their slot-2 new moon, after 10 January.
  EXPECT_GT(tablesFor(1999, 0).tables.newmoondate[2], dateFromCivil(1999, 1, 10));
}

TEST(PhaseTables, OnlyTheYearOfTheWorkingDateCounts) {
  const SolunarState june = tablesFor(2024, 2, 6);
  const SolunarState january = tablesFor(2024, 2, 1);
  EXPECT_EQ(june.tables.newmoondate, january.tables.newmoondate);
  EXPECT_EQ(june.tables.fullmoontime, january.tables.fullmoontime);
}

TEST(PhaseTables, MonthNameIsLeftFromTheLastSlot) {
  const SolunarState s = tablesFor(1999, 0);
  const CivilDate last = civilFromDate(s.tables.newmoondate[30]);
  EXPECT_EQ(s.monthnum, last.month);
  EXPECT_EQ(s.monthname, monthName(last.month));
}

// Every year the date inputs allow: the slots cover the turn of the year as promised, follow
// each other half a lunation apart, and shifting the offset moves each event by exactly that
// many minutes on the local clock, across midnight in either direction.
TEST(PhaseTables, EveryYearAndOffsetGivesConsistentTables) {
  for (int year = 1901; year <= 2200; ++year) {
    SCOPED_TRACE(year);
    const SolunarState greenwich = tablesFor(year, 0);
    const PhaseTables &g = greenwich.tables;
    EXPECT_GE(g.newmoondate[0], dateFromCivil(year - 1, 12, 3));
    EXPECT_LE(g.newmoondate[0], dateFromCivil(year, 1, 2));
    EXPECT_GE(g.newmoondate[2], dateFromCivil(year, 1, 2));
    EXPECT_LE(g.newmoondate[2], dateFromCivil(year, 2, 1));
    for (int i = 1; i < PhaseTables::slotCount; ++i) {
      const int gap = daysBetween(slotDate(g, i - 1), slotDate(g, i));
      ASSERT_TRUE(gap >= 13 && gap <= 16) << "slot " << i << " gap " << gap;
    }
    for (double gmt : {-12.0, -5.0, 5.5, 9.5, 13.0}) {
      const PhaseTables &l = tablesFor(year, gmt).tables;
      for (int i = 0; i < PhaseTables::slotCount; ++i) {
        const double utc = slotDate(g, i) * 1440 + minutesOf(slotTime(g, i));
        const double local = slotDate(l, i) * 1440 + minutesOf(slotTime(l, i));
        ASSERT_EQ(local - utc, gmt * 60) << "Gmt " << gmt << " slot " << i;
      }
    }
  }
}

// The function the operation computes with. The moons come from tools/sky_figures.py (the true
// phases of a fuller theory); the tables' older series agrees with them within ten minutes,
// and every moon here lies farther than that from a midnight, so the days agree exactly.
TEST(PhaseTablesOfYear, MoonsOfTheYearOnTheLocalClock) {
  struct Case {
    int year;
    double gmt;
    int slot;
    CivilDate date;
    const char *time;
  };
  const Case cases[] = {
      {2024, 0, 0, {2023, 12, 12}, "11:32 PM"},   {2024, 0, 2, {2024, 1, 11}, "11:58 AM"},
      {2024, 0, 3, {2024, 1, 25}, "05:55 PM"},    {2024, 13, 2, {2024, 1, 12}, "12:58 AM"},
      {2024, 13, 30, {2025, 2, 28}, "01:46 PM"},  {1901, -12, 0, {1900, 12, 21}, "12:00 PM"},
      {1901, -12, 29, {1902, 2, 22}, "01:03 AM"}, {2200, 5.5, 2, {2200, 1, 16}, "01:56 PM"},
      {2200, 5.5, 30, {2201, 3, 6}, "02:18 AM"},  {1999, 9.5, 5, {1999, 3, 2}, "04:30 PM"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " at " + std::to_string(c.gmt) + " slot " +
                 std::to_string(c.slot));
    const PhaseTables t = phaseTablesOfYear(c.year, c.gmt, {});
    EXPECT_EQ(civilFromDate(slotDate(t, c.slot)), c.date);
    testing::expectClockText(slotTime(t, c.slot), c.time, 10);
    // The slot of the other parity stays empty.
    EXPECT_EQ(c.slot % 2 ? t.newmoondate[c.slot] : t.fullmoondate[c.slot], emptyDate);
  }
}

// The January rule: the tables of a year begin serving its days with the new moon of early
// January (slot 2, as late as 1 February), so every day of January takes those of the year
// before.
TEST(PhaseTablesForDay, ADayOfJanuaryTakesTheTablesOfTheYearBefore) {
  struct Case {
    CivilDate day;
    int tablesYear;
  };
  const Case cases[] = {
      {{1901, 1, 1}, 1900},   {{2000, 1, 1}, 1999},  {{2000, 1, 31}, 1999},  {{2000, 2, 1}, 2000},
      {{2000, 12, 31}, 2000}, {{2200, 1, 15}, 2199}, {{2200, 12, 31}, 2200},
  };
  for (const Case &c : cases) {
    const Date day = dateFromCivil(c.day.year, c.day.month, c.day.day) + 0.99;
    EXPECT_EQ(phaseTablesYear(day), c.tablesYear) << longDateText(day);
    const PhaseTables t = phaseTablesForDay(day, 2, {});
    EXPECT_EQ(t.newmoondate, phaseTablesOfYear(c.tablesYear, 2, {}).newmoondate);
    EXPECT_EQ(t.fullmoontime, phaseTablesOfYear(c.tablesYear, 2, {}).fullmoontime);
  }
}

// What the rule is for: the days at either end of January find the moons that govern them, as
// tools/sky_figures.py counts the days to them from the true phases.
TEST(PhaseTablesForDay, DaysAtTheTurnOfTheYearFindTheMoonsAroundThem) {
  struct Case {
    double gmt;
    CivilDate day;
    int N, F; // days to the governing new and full moon
  };
  const Case cases[] = {
      {0, {2000, 1, 1}, 5, -10},  {0, {1999, 1, 10}, 7, -8},     {0, {2000, 1, 31}, 5, -10},
      {0, {2000, 2, 1}, 4, -11},  {5.5, {2199, 12, 31}, -13, 1}, {5.5, {2200, 1, 1}, -14, 0},
      {10, {2027, 1, 31}, 7, -9}, {-5, {2024, 1, 5}, 6, -10},
  };
  for (const Case &c : cases) {
    const Date day = dateFromCivil(c.day.year, c.day.month, c.day.day);
    SCOPED_TRACE(longDateText(day) + " at " + std::to_string(c.gmt));
    const MoonPhase phase = moonPhase(day, phaseTablesForDay(day, c.gmt, {}), true);
    EXPECT_EQ(phase.daystonew, c.N);
    EXPECT_EQ(phase.daystofull, c.F);
  }
}

// A settings file edited by hand can hold any offset; beyond a day it is held to a day and
// the tables stay whole (the sanitizer build catches an overflowing conversion here).
TEST(PhaseTables, AnOffsetBeyondADayIsHeldToADay) {
  const PhaseTables aDayAhead = tablesFor(2024, 24).tables;
  const PhaseTables aDayBehind = tablesFor(2024, -24).tables;
  for (double gmt : {1e300, 5e9, -1e300}) {
    SCOPED_TRACE(gmt);
    const PhaseTables held = tablesFor(2024, gmt).tables;
    const PhaseTables &expected = gmt > 0 ? aDayAhead : aDayBehind;
    for (int i = 0; i < PhaseTables::slotCount; ++i) {
      EXPECT_EQ(slotDate(held, i), slotDate(expected, i)) << "slot " << i;
      EXPECT_EQ(slotTime(held, i), slotTime(expected, i)) << "slot " << i;
    }
  }
}

} // namespace
} // namespace solunar
