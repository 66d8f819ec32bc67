/*
 * Checks how a computer's time zone becomes the offset and name shown to the user. A fixed clock
 * supplies the moment, SystemTimeZone fills a TimeZoneInformation record for it and returns a
 * state, and zoneOffsetFrom turns state, record and the daylight setting into minutes and a name.
 * The record counts minutes behind Greenwich as positive, whereas the resulting offset counts
 * minutes ahead as positive, so the sign flips between the two. State and record belong together
 * and have to come from the same call.
 */
#include "platform/clock.h"
#include "platform/time_zone.h"
#include "tests/support/case_name.h"
#include "tests/support/computers_zone.h"
#include "tests/support/fixed_clock_zone.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// At the default noon the local date is still the given one in the zones used here: Lord Howe in
// January, 11 hours ahead, reads 23:00.
QDateTime utc(int year, int month, int day, int hour = 12) {
  return QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone::utc());
}

// What the panel shows for a zone at a moment: the offset and name in force with
// "Auto Daylight Savings Adjust" ticked, and the standard ones with it unticked.
struct ZoneCase {
  const char *zoneId;
  QDateTime at;
  // A zone without summer time reports TimeZoneUnknown rather than TimeZoneStandard.
  int state;
  int bias;
  // Describes the zone, not the moment: New York has -60 in January as well as in July. It is 0
  // where there is no summer time, and Lord Howe's is only half an hour, -30.
  int daylightBias;
  // The negated sum of the biases in force: New York in July gives -(300 - 60) = -240, Lord Howe
  // in January -(-630 - 30) = 660.
  int minutesWithAdjust;
  const char *nameWithAdjust;
  int minutesWithoutAdjust;
  const char *nameWithoutAdjust;
};

class SystemTimeZoneTest : public ::testing::TestWithParam<ZoneCase> {
protected:
  // The zone names are the desktop's, in its language; these are the English ones.
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  // The default locale is shared by the whole process, so leaving English set would change what
  // later tests see.
  void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(SystemTimeZoneTest, ReportsTheZoneAtTheClocksMoment) {
  const ZoneCase &c = GetParam();
  FixedClock clock(c.at);
  SystemTimeZone zone(clock, c.zoneId);
  TimeZoneInformation info;
  ASSERT_EQ(zone.GetTimeZoneInformation(info), c.state);
  EXPECT_EQ(info.Bias, c.bias);
  EXPECT_EQ(info.StandardBias, 0);
  EXPECT_EQ(info.DaylightBias, c.daylightBias);
  // The Australian Eastern names are exactly 32 characters long, the length at which
  // zoneOffsetFrom cuts, so they still come through whole.
  EXPECT_LE(info.StandardName.size(), TimeZoneNameLength);
  EXPECT_LE(info.DaylightName.size(), TimeZoneNameLength);

  // Both readings use one record, since the daylight setting matters only here: Sydney in January
  // gives 660 minutes with it and 600 without.
  const ZoneOffset adjusted = zoneOffsetFrom(c.state, info, true);
  const ZoneOffset standard = zoneOffsetFrom(c.state, info, false);
  EXPECT_EQ(adjusted.minutes, c.minutesWithAdjust);
  EXPECT_EQ(adjusted.name, QString::fromLatin1(c.nameWithAdjust));
  EXPECT_EQ(standard.minutes, c.minutesWithoutAdjust);
  EXPECT_EQ(standard.name, QString::fromLatin1(c.nameWithoutAdjust));
}

// Europe/Dublin counts its summer as standard time and its winter as a negative daylight
// saving; the panel shows it as every other zone: the offset in force beside its name, and
// the winter offset without daylight adjust.
INSTANTIATE_TEST_SUITE_P(
    Zones, SystemTimeZoneTest,
    ::testing::Values(
        ZoneCase{"Europe/Dublin", utc(2024, 7, 1), TimeZoneDaylight, 0, -60, 60,
                 "Irish Standard Time", 0, "Greenwich Mean Time"},
        ZoneCase{"Europe/Dublin", utc(2024, 1, 15), TimeZoneStandard, 0, -60, 0,
                 "Greenwich Mean Time", 0, "Greenwich Mean Time"},
        ZoneCase{"Europe/London", utc(2024, 7, 1), TimeZoneDaylight, 0, -60, 60,
                 "British Summer Time", 0, "Greenwich Mean Time"},
        ZoneCase{"Europe/London", utc(2024, 1, 15), TimeZoneStandard, 0, -60, 0,
                 "Greenwich Mean Time", 0, "Greenwich Mean Time"},
        ZoneCase{"America/New_York", utc(2024, 7, 1), TimeZoneDaylight, 300, -60, -240,
                 "Eastern Daylight Time", -300, "Eastern Standard Time"},
        ZoneCase{"America/New_York", utc(2024, 1, 15), TimeZoneStandard, 300, -60, -300,
                 "Eastern Standard Time", -300, "Eastern Standard Time"},
        ZoneCase{"Australia/Lord_Howe", utc(2024, 1, 15), TimeZoneDaylight, -630, -30, 660,
                 "Lord Howe Daylight Time", 630, "Lord Howe Standard Time"},
        ZoneCase{"Australia/Lord_Howe", utc(2024, 7, 1), TimeZoneStandard, -630, -30, 630,
                 "Lord Howe Standard Time", 630, "Lord Howe Standard Time"},
        ZoneCase{"Australia/Sydney", utc(2024, 1, 15), TimeZoneDaylight, -600, -60, 660,
                 "Australian Eastern Daylight Time", 600, "Australian Eastern Standard Time"},
        ZoneCase{"Asia/Kolkata", utc(2024, 7, 1), TimeZoneUnknown, -330, 0, 330,
                 "India Standard Time", 330, "India Standard Time"},
        ZoneCase{"Asia/Kolkata", utc(2024, 1, 15), TimeZoneUnknown, -330, 0, 330,
                 "India Standard Time", 330, "India Standard Time"},
        ZoneCase{"Asia/Kathmandu", utc(2024, 1, 15), TimeZoneUnknown, -345, 0, 345, "Nepal Time",
                 345, "Nepal Time"},
        ZoneCase{"UTC", utc(2024, 7, 1), TimeZoneUnknown, 0, 0, 0, "UTC", 0, "UTC"}),
    [](const auto &info) {
      // Test names must be unique within the suite, and most zones occur twice, so the date is
      // part of the name.
      return caseName({info.param.zoneId,
                       info.param.at.toString(QStringLiteral("yyyyMMdd")).toStdString()});
    });

TEST(SystemTimeZone, DaylightAndStandardNamesDifferWhereTheZoneHasBoth) {
  FixedClock clock(utc(2024, 7, 1));
  TimeZoneInformation info;
  // The state is asserted first, so that the names compared come from a successful reading.
  ASSERT_EQ(SystemTimeZone(clock, "America/New_York").GetTimeZoneInformation(info),
            TimeZoneDaylight);
  EXPECT_NE(info.StandardName, info.DaylightName);
}

TEST(SystemTimeZone, FollowsTheComputersZoneWithoutAnId) {
  struct Case {
    const char *zoneId;
    QDateTime at;
    int state, bias, daylightBias;
  };
  // Eastern time is five hours behind Greenwich with an hour of summer time from March to
  // November; Sydney ten hours ahead with an hour of summer time from October to April.
  const Case cases[] = {
      {"America/New_York", utc(2024, 7, 1), TimeZoneDaylight, 300, -60},
      {"America/New_York", utc(2024, 1, 15), TimeZoneStandard, 300, -60},
      {"Australia/Sydney", utc(2024, 1, 15), TimeZoneDaylight, -600, -60},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.zoneId);
    // Lives for one pass of the loop, so each case's object is destroyed before the next is made.
    const ComputersZone computer(c.zoneId);
    FixedClock clock(c.at);
    TimeZoneInformation own;
    TimeZoneInformation named;
    EXPECT_EQ(SystemTimeZone(clock).GetTimeZoneInformation(own), c.state);
    EXPECT_EQ(own.Bias, c.bias);
    EXPECT_EQ(own.DaylightBias, c.daylightBias);
    // The names are compared with those of the same zone asked for by id, not with English texts,
    // because this test sets no locale.
    SystemTimeZone(clock, c.zoneId).GetTimeZoneInformation(named);
    EXPECT_EQ(own.StandardName, named.StandardName);
    EXPECT_EQ(own.DaylightName, named.DaylightName);
  }
}

TEST(SystemTimeZone, AnUnknownZoneIsAFailureWithAnEmptyRecord) {
  FixedClock clock(utc(2024, 7, 1));
  TimeZoneInformation info;
  // A leftover value, to show that a failed call clears the record instead of leaving it
  // untouched.
  info.Bias = 99;
  const int state = SystemTimeZone(clock, "Nowhere/Atlantis").GetTimeZoneInformation(info);
  EXPECT_EQ(state, TimeZoneInvalid);
  EXPECT_EQ(info.Bias, 0);
  // A caller that passes the failure on unchecked gets zero minutes and an empty name, even with
  // daylight adjust on.
  const ZoneOffset offset = zoneOffsetFrom(state, info, true);
  EXPECT_EQ(offset.minutes, 0);
  EXPECT_TRUE(offset.name.isEmpty());
}

TEST(ZoneOffsetFrom, PicksBiasAndNameByStateAndCutsTheName) {
  TimeZoneInformation info;
  info.Bias = -570;
  // Not zero, unlike in the records SystemTimeZone is seen to fill, so that its use shows:
  // standard time gives -(-570 + 15) = 555. Daylight time leaves it out and gives -(-570 - 60) =
  // 630.
  info.StandardBias = 15;
  info.DaylightBias = -60;
  info.StandardName = QStringLiteral("Cen. Australia Standard Time");
  info.DaylightName = QStringLiteral("Cen. Australia Daylight Time");

  struct Case {
    int state;
    bool adjust;
    int minutes;
    QString name;
  };
  // Daylight bias and name need both the daylight state and the setting. A state outside the known
  // ones, such as 7, counts as a failure.
  const Case cases[] = {
      {TimeZoneUnknown, true, 555, info.StandardName},
      {TimeZoneStandard, true, 555, info.StandardName},
      {TimeZoneDaylight, true, 630, info.DaylightName},
      {TimeZoneDaylight, false, 555, info.StandardName},
      {TimeZoneInvalid, true, 0, QString()},
      {7, true, 0, QString()},
  };
  for (const Case &c : cases) {
    const ZoneOffset offset = zoneOffsetFrom(c.state, info, c.adjust);
    EXPECT_EQ(offset.minutes, c.minutes) << c.state << c.adjust;
    EXPECT_EQ(offset.name, c.name) << c.state << c.adjust;
  }
  // Hours keep their fraction: 630 / 60 = 10.5.
  EXPECT_DOUBLE_EQ(zoneOffsetFrom(TimeZoneDaylight, info, true).hours(), 10.5);

  // Changed only after the loop, whose cases hold copies of the earlier names. A name ends at its
  // first null character, and one without any is cut at 32, so 40 letters lose 8.
  info.StandardName = QStringLiteral("Nepal") + QChar(0) + QStringLiteral("garbage");
  info.DaylightName = QString(40, QLatin1Char('x'));
  EXPECT_EQ(zoneOffsetFrom(TimeZoneStandard, info, true).name, QStringLiteral("Nepal"));
  EXPECT_EQ(zoneOffsetFrom(TimeZoneDaylight, info, true).name, QString(32, QLatin1Char('x')));
}

} // namespace
