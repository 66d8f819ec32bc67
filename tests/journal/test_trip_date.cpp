/*
 * Exercises the date check without a window: three box texts and the current year go into
 * checkTripDate, and an outcome, the tidied texts and the date come out. A table of cases covers
 * the outcomes and the rewriting of the boxes, and two smaller tests cover the resulting date and
 * tripNumber, which reads a number out of free text.
 */
#include "journal/trip_date.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillmere {
namespace {

using Outcome = TripDateCheck::Outcome;

struct TripDateCase {
  const char *day;
  const char *month;
  const char *year;
  Outcome outcome;
  // The boxes afterwards; ignored when the check stopped at an empty box.
  const char *dayAfter;
  // For a value outside its range the expected text is empty, because the check clears that box
  // and leaves the others tidied.
  const char *monthAfter;
  const char *yearAfter;
  // True only for exactly two digits: 05 counts, while 5 and 123 do not. It stays true when the
  // month is then rejected, as with 4/13/99.
  bool twoDigitYear;
};

// GoogleTest finds this by argument type and prints the three texts when a case fails; it must
// stay in the namespace of TripDateCase.
void PrintTo(const TripDateCase &c, std::ostream *os) {
  *os << '"' << c.day << "\" / \"" << c.month << "\" / \"" << c.year << '"';
}

class TripDateTable : public ::testing::TestWithParam<TripDateCase> {};

// Today is in 2026 for every case.
TEST_P(TripDateTable, TidiesTheBoxesAndGivesTheOutcome) {
  const TripDateCase &c = GetParam();
  // The current year is an argument, so the results do not depend on the machine's clock.
  const TripDateCheck check = checkTripDate(c.day, c.month, c.year, 2026);
  EXPECT_EQ(check.outcome, c.outcome);
  EXPECT_EQ(check.twoDigitYear, c.twoDigitYear);
  // The boxes are examined in the order day, month, year, so 7 with two empty boxes gives NoMonth.
  // Stopping there leaves the texts untidied.
  const bool stoppedEmpty =
      c.outcome == Outcome::NoDay || c.outcome == Outcome::NoMonth || c.outcome == Outcome::NoYear;
  EXPECT_EQ(check.tidied, !stoppedEmpty);
  if (!stoppedEmpty) {
    EXPECT_EQ(check.dayText, c.dayAfter);
    EXPECT_EQ(check.monthText, c.monthAfter);
    EXPECT_EQ(check.yearText, c.yearAfter);
  }
}

// Years are pulled into 1901 to 2200 instead of being rejected: 123 ends as 1901 and 3000 as 2200,
// whereas day 32 is cleared. A new case needs a day, month and year not yet used together, since
// its name is built from them and GoogleTest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Cases, TripDateTable,
    ::testing::Values(
        TripDateCase{"07", "3", "1999", Outcome::Accepted, "7", "3", "1999", false},
        TripDateCase{"12abc", " 0 6", "1999", Outcome::Accepted, "12", "6", "1999", false},
        TripDateCase{"-5", "-3", "-2001", Outcome::Accepted, "5", "3", "2001", false},
        TripDateCase{"1", "1", "99", Outcome::Accepted, "1", "1", "2099", true},
        TripDateCase{"1", "1", "05", Outcome::Accepted, "1", "1", "2005", true},
        TripDateCase{"1", "1", "00", Outcome::Accepted, "1", "1", "2000", true},
        TripDateCase{"1", "1", "10", Outcome::Accepted, "1", "1", "2010", true},
        TripDateCase{"1", "1", "5", Outcome::Accepted, "1", "1", "1901", false},
        TripDateCase{"1", "1", "123", Outcome::Accepted, "1", "1", "1901", false},
        TripDateCase{"1", "1", "3000", Outcome::Accepted, "1", "1", "2200", false},
        TripDateCase{"1", "1", "abc", Outcome::Accepted, "1", "1", "1901", false},
        TripDateCase{"0", "3", "1999", Outcome::DayOutside, "", "3", "1999", false},
        TripDateCase{"32", "3", "1999", Outcome::DayOutside, "", "3", "1999", false},
        TripDateCase{"abc", "3", "1999", Outcome::DayOutside, "", "3", "1999", false},
        TripDateCase{"40", "13", "1999", Outcome::DayAndMonthOutside, "", "", "1999", false},
        TripDateCase{"4", "13", "99", Outcome::MonthOutside, "4", "", "2099", true},
        TripDateCase{"4", "0", "1999", Outcome::MonthOutside, "4", "", "1999", false},
        TripDateCase{"30", "2", "1999", Outcome::NoSuchDate, "30", "2", "1999", false},
        TripDateCase{"31", "4", "2001", Outcome::NoSuchDate, "31", "4", "2001", false},
        TripDateCase{"29", "2", "2000", Outcome::Accepted, "29", "2", "2000", false},
        TripDateCase{"29", "2", "2001", Outcome::NoSuchDate, "29", "2", "2001", false},
        // A day with a fraction passes the range check but names no day.
        TripDateCase{"2.5", "3", "1999", Outcome::NoSuchDate, "2.5", "3", "1999", false},
        // Dozens of digits are far outside any range, never a wrapped whole number.
        TripDateCase{"99999999999999999999999999999999999999", "3", "1999", Outcome::DayOutside, "",
                     "3", "1999", false},
        TripDateCase{"1", "1", "99999999999999999999999999999999999999", Outcome::Accepted, "1",
                     "1", "2200", false},
        TripDateCase{"", "3", "1999", Outcome::NoDay, "", "", "", false},
        TripDateCase{"7", "", "", Outcome::NoMonth, "", "", "", false},
        TripDateCase{"7", "3", "", Outcome::NoYear, "", "", "", false}),
    [](const auto &info) { return caseName({info.param.day, info.param.month, info.param.year}); });

// The second call takes its century from 2150, so 45 becomes 2100 + 45 = 2145.
TEST(TripDate, AcceptedDateIsTheTypedDayAtMidnight) {
  const TripDateCheck check = checkTripDate("07", "3", "1999", 2026);
  EXPECT_EQ(check.month, 3);
  EXPECT_EQ(check.date, solunar::dateFromCivil(1999, 3, 7));
  // Today's century, whatever it is.
  EXPECT_EQ(checkTripDate("1", "1", "45", 2150).yearText, "2145");
}

// Blanks and minus signs are skipped, so "1 2" reads as 12. A second point or a letter ends the
// number: "1e5" is 1, not an exponent form.
TEST(TripDate, NumberOfABoxText) {
  EXPECT_EQ(tripNumber("1 2"), 12);
  EXPECT_EQ(tripNumber("3.25.7"), 3.25);
  EXPECT_EQ(tripNumber("."), 0);
  EXPECT_EQ(tripNumber("1e5"), 1);
  EXPECT_EQ(tripNumber("- 8"), 8);
  // 400 nines exceed the largest double, about 1.8e308, and give infinity, which still compares as
  // above any limit.
  EXPECT_TRUE(std::isinf(tripNumber(std::string(400, '9'))));
}

} // namespace
} // namespace quillmere
