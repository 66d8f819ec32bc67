/*
 * Checks the conversions between calendar days, serial day numbers, clock times and their texts. A
 * date is one number: its whole part, rounded down, counts days from 30 December 1899, and the
 * rest is the time of day. Tables of fixed cases pin single values, while two long walks check the
 * conversions against each other day by day. Weekdays run from 1 for Sunday to 7 for Saturday. The
 * tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "solunar/dates.h"

namespace solunar {
namespace {

// Serial 0 is 30 December 1899 and earlier days are negative. 28 February 1900 is 60 and 1 March
// is 61, with no number spent on a 29 February that 1900 did not have.
TEST(SerialDates, KnownDaysHaveTheirSerials) {
  struct Case {
    int y, m, d;
    double serial;
  };
  const Case cases[] = {
      {1899, 12, 30, 0},      {1899, 12, 31, 1},      {1900, 1, 1, 2},      {1900, 2, 28, 60},
      {1900, 3, 1, 61},       {2000, 1, 1, 36526},    {2000, 2, 29, 36585}, {2000, 3, 1, 36586},
      {2100, 2, 28, 73109},   {2100, 3, 1, 73110},    {1800, 1, 1, -36522}, {1899, 12, 29, -1},
      {2200, 12, 31, 109939}, {2300, 12, 31, 146463},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
    // Both directions are checked for each case, so an error in one cannot be hidden by a matching
    // error in the other.
    EXPECT_EQ(dateFromCivil(c.y, c.m, c.d), c.serial);
    EXPECT_EQ(civilFromDate(c.serial), (CivilDate{c.y, c.m, c.d}));
  }
}

// Walking day by day from 1800 to 2300 must visit every calendar day once, in order, with
// the weekday moving on by one: this catches any leap-year or month-length slip.
TEST(SerialDates, EveryDayFrom1800To2300FollowsTheCalendar) {
  // Moved on by hand below, apart from the serial numbers. The month lengths come from
  // `daysInMonth`, which the leap-year test pins separately.
  CivilDate expected{1800, 1, 1};
  // The first weekday comes from the function under test, so this walk proves only the sequence;
  // the fixed weekdays further down pin it to real days.
  int expectedWeekday = weekday(dateFromCivil(1800, 1, 1));
  for (Date d = dateFromCivil(1800, 1, 1); d <= dateFromCivil(2300, 12, 31); d += 1) {
    // ASSERT stops at the first wrong day; the walk covers 182,986 days, and one slip would
    // otherwise be reported for all that follow it.
    ASSERT_EQ(civilFromDate(d), expected) << d;
    ASSERT_EQ(weekday(d), expectedWeekday) << d;
    ASSERT_EQ(dateFromCivil(expected.year, expected.month, expected.day), d);
    // The time of day never moves a date to another calendar day.
    ASSERT_EQ(civilFromDate(d + 0.999), expected) << d;
    // In 1900, 28 February steps to 29, which is more than 28, so the day becomes 1 March; in 2000
    // the 29 stands.
    if (++expected.day > daysInMonth(expected.year, expected.month)) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
    // Saturday wraps to Sunday: 7 % 7 + 1 is 1, while 6 % 7 + 1 is 7.
    expectedWeekday = expectedWeekday % 7 + 1;
  }
}

TEST(SerialDates, LeapYearsFollowTheGregorianRule) {
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_FALSE(isLeapYear(2100));
  EXPECT_TRUE(isLeapYear(2004));
  EXPECT_FALSE(isLeapYear(1999));
  EXPECT_EQ(daysInMonth(1900, 2), 28);
  EXPECT_EQ(daysInMonth(2000, 2), 29);
  EXPECT_EQ(daysInMonth(2100, 2), 28);
  // A month that does not exist has no days.
  EXPECT_EQ(daysInMonth(1999, 13), 0);

  // `makeDate` refuses a day that is not on the calendar, where `dateFromCivil` rolls it over into
  // a neighbouring month.
  EXPECT_FALSE(makeDate(1900, 2, 29));
  EXPECT_TRUE(makeDate(2000, 2, 29));
  EXPECT_FALSE(makeDate(2100, 2, 29));
  EXPECT_FALSE(makeDate(1999, 4, 31));
  EXPECT_FALSE(makeDate(1999, 3, 0));
  EXPECT_FALSE(makeDate(1999, 0, 1));
  EXPECT_FALSE(makeDate(1999, 13, 1));
}

// Day 0 is the last day of the month before, and month 0 is December of the year before.
TEST(SerialDates, OutOfRangeDaysAndMonthsRollOver) {
  EXPECT_EQ(dateFromCivil(1999, 3, 0), dateFromCivil(1999, 2, 28));
  EXPECT_EQ(dateFromCivil(1999, 12, 32), dateFromCivil(2000, 1, 1));
  EXPECT_EQ(dateFromCivil(1999, 13, 1), dateFromCivil(2000, 1, 1));
  EXPECT_EQ(dateFromCivil(1999, 0, 1), dateFromCivil(1998, 12, 1));
}

TEST(SerialDates, DayCountsAndWeekdaysIgnoreTheTimeOfDay) {
  const Date d = dateFromCivil(1999, 3, 21);
  // Only 0.2 of a day apart, but a midnight lies between them, so the count is 1.
  EXPECT_EQ(daysBetween(d + 0.9, d + 1.1), 1);
  EXPECT_EQ(daysBetween(d + 0.1, d - 0.1), -1);
  // The count is the second date less the first: 0 - 36240.
  EXPECT_EQ(daysBetween(d, emptyDate), -36240);
  EXPECT_EQ(calendarDay(d + 0.75), d);
  EXPECT_EQ(weekday(d), 1); // a Sunday
  EXPECT_EQ(weekday(dateFromCivil(2000, 1, 1) + 0.5), 7);
  EXPECT_EQ(weekday(emptyDate), 7);
  // Rounding down takes -0.25 to day -1. Cutting off the fraction would give day 0, a Saturday.
  EXPECT_EQ(weekday(-0.25), 6); // 29 December 1899, a Friday
  // Julian days begin at noon, so a midnight always ends in .5; the 0.7 is dropped first.
  EXPECT_EQ(julianDayAtMidnight(dateFromCivil(2000, 1, 1) + 0.7), 2451544.5);
}

// Hours 0 and 12 both read as 12, and hour 24 reads as midnight again.
TEST(ClockTimes, TwelveHourTextsWithTheGivenSymbols) {
  struct Case {
    int h, m;
    const char *text;
  };
  const Case cases[] = {{0, 0, "12:00 AM"},   {0, 5, "12:05 AM"},   {6, 2, "06:02 AM"},
                        {11, 59, "11:59 AM"}, {12, 0, "12:00 PM"},  {12, 30, "12:30 PM"},
                        {18, 5, "06:05 PM"},  {23, 59, "11:59 PM"}, {24, 0, "12:00 AM"}};
  for (const Case &c : cases)
    EXPECT_EQ(timeText(c.h, c.m, "AM", "PM"), c.text) << c.h << ":" << c.m;
  // The symbols are put in as given, so the text is not always eight characters long.
  EXPECT_EQ(timeText(9, 7, "vorm.", "nachm."), "09:07 vorm.");
  EXPECT_EQ(timeText(21, 7, "vorm.", "nachm."), "09:07 nachm.");
}

TEST(ClockTimes, DateTimesRoundToTheSecondAndShowWholeMinutes) {
  const Date day = dateFromCivil(1999, 3, 21);
  // 10/24 has no exact binary form; without rounding, the clock could read 09:59:59.
  EXPECT_EQ(clockOf(day + 10.0 / 24.0), (ClockTime{10, 0, 0}));
  EXPECT_EQ(clockOf(dateAtTime(day, 23, 59, 59)), (ClockTime{23, 59, 59}));
  // Less than a hundredth of a second before midnight, this rounds up to a full day and must wrap
  // to 0:00:00, not show hour 24.
  EXPECT_EQ(clockOf(day + 0.9999999), (ClockTime{0, 0, 0}));
  EXPECT_EQ(clockOf(-0.25), (ClockTime{18, 0, 0}));
  // The text drops the seconds instead of rounding them, so 10:59:59 does not become 11:00.
  EXPECT_EQ(timeText(dateAtTime(day, 10, 59, 59), "AM", "PM"), "10:59 AM");
  EXPECT_EQ(timeText(dateAtTime(day, 18, 5, 30), "AM", "PM"), "06:05 PM");
  EXPECT_DOUBLE_EQ(timeFraction(12, 0), 0.5);
}

TEST(DateTexts, TheThreeFormsOfADay) {
  const Date d = dateFromCivil(1999, 3, 21);
  EXPECT_EQ(longDateText(d), "21 March 1999");
  EXPECT_EQ(numericDateText(d), "21-3-1999");
  EXPECT_EQ(slashDateText(dateFromCivil(1999, 3, 7)), "7/March/1999");
  EXPECT_EQ(longDateText(dateFromCivil(2200, 12, 31) + 0.5), "31 December 2200");
  EXPECT_EQ(monthName(12), "December");
  EXPECT_EQ(monthName(0), "");
}

TEST(DateTexts, ReadingDateTexts) {
  struct Case {
    const char *text;
    int y, m, d; // y == 0: not a date
  };
  // Extra blanks and a lower-case month name are accepted. A day the month lacks, a missing or
  // surplus part, and a sign are refused.
  const Case cases[] = {
      {"21 March 1999", 1999, 3, 21},
      {"25  December 2026", 2026, 12, 25}, // month name with its leading blank
      {"7/ December/1999", 1999, 12, 7},
      {"7/March/1999", 1999, 3, 7},
      {"21-3-1999", 1999, 3, 21},
      {" 1-1-1901 ", 1901, 1, 1},
      {"21 march 1999", 1999, 3, 21},
      {"29-2-2000", 2000, 2, 29},
      {"29 February 2000", 2000, 2, 29},
      {"29-2-1900", 0, 0, 0},
      {"29 February 2100", 0, 0, 0},
      {"31 April 1999", 0, 0, 0},
      {"30/February/1999", 0, 0, 0},
      {"0 March 1999", 0, 0, 0},
      {"32 March 1999", 0, 0, 0},
      {"21-13-1999", 0, 0, 0},
      {"abc March 1999", 0, 0, 0},
      {"21 Marchx 1999", 0, 0, 0},
      {"21 March", 0, 0, 0},
      {"21 March 1999 5", 0, 0, 0},
      {"21--1999", 0, 0, 0},
      {"-21-3-1999", 0, 0, 0},
      {"", 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const auto date = dateFromText(c.text);
    if (c.y == 0) {
      EXPECT_FALSE(date);
    } else {
      ASSERT_TRUE(date);
      EXPECT_EQ(*date, dateFromCivil(c.y, c.m, c.d));
    }
  }
}

// The walk crosses serial 0, whose text must read back as a date equal to 0 and not as "no date";
// an empty result never equals `d`, so the comparison tells them apart.
TEST(DateTexts, EveryFormReadsBackToItsDay) {
  for (Date d = dateFromCivil(1899, 12, 1); d <= dateFromCivil(2201, 3, 1); d += 1) {
    ASSERT_EQ(dateFromText(longDateText(d)), d) << longDateText(d);
    ASSERT_EQ(dateFromText(numericDateText(d)), d) << numericDateText(d);
    ASSERT_EQ(dateFromText(slashDateText(d)), d) << slashDateText(d);
  }
}

} // namespace
} // namespace solunar
