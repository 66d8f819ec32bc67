#include <gtest/gtest.h>

#include <cmath>

#include "solunar/calculations.h"
#include "solunar/lunar_distance.h"
#include "solunar/recording_display.h"
#include "solunar/state.h"

namespace solunar {
namespace {

using testing::RecordingDisplay;

TEST(LunarDistance, DayNumbersMatchTheSerialDates) {
  EXPECT_EQ(julianDayNumber(2000, 1, 1), 2451545);
  EXPECT_EQ(julianDayNumber(1582, 10, 15), 2299161);
  for (Date d = dateFromCivil(1901, 1, 1); d <= dateFromCivil(2200, 12, 31); d += 1) {
    const CivilDate c = civilFromDate(d);
    ASSERT_EQ(julianDayNumber(c.year, c.month, c.day), static_cast<long>(d) + 2415019)
        << longDateText(d);
  }
}

TEST(LunarDistance, ShowsKilometresAndMovesTheGauge) {
  RecordingDisplay display;
  display.scale = 1.5;
  SolunarState s;
  s.setDisplay(&display);
  s.workdate = dateFromCivil(2000, 1, 1) + 0.8; // the time of day does not count
  s.lundist();
  EXPECT_NEAR(s.results.di, 63.135026311, 1e-8);
  EXPECT_EQ(display.text(DisplayRole::DistanceLabel), "402684");
  EXPECT_NEAR(display.positions[DisplayRole::DistanceMarker], 2413.502631 * 1.5, 1e-5);
  EXPECT_NEAR(display.positions[DisplayRole::DistanceLine], 2413.502631 * 1.5 - 15, 1e-5);

  s.workdate = dateFromCivil(2000, 1, 1);
  s.lundist();
  EXPECT_EQ(display.text(DisplayRole::DistanceLabel), "402684");

  s.workdate = dateFromCivil(2023, 2, 24); // day number 2460000
  s.lundist();
  EXPECT_EQ(display.text(DisplayRole::DistanceLabel), "378570");
}

// The function the operation computes with, against the distance of a fuller lunar theory at
// noon Universal Time (tools/sky_figures.py distance). The model of three terms keeps within
// 1000 km of it on these days, each of which the moon's motion changes by more than that from
// the day before and the day after, so a day out shows.
TEST(MoonDistance, KilometresOfADayAgainstAFullerTheory) {
  struct Case {
    int year, month, day;
    long kilometres;
  };
  const Case cases[] = {
      {1901, 1, 3, 375009}, {1999, 2, 27, 380545}, {2000, 1, 1, 402447}, {2024, 1, 15, 365196},
      {2024, 3, 1, 397045}, {2050, 7, 4, 368028},  {2100, 3, 1, 368296}, {2200, 12, 31, 394928},
  };
  for (const Case &c : cases) {
    const Date day = dateFromCivil(c.year, c.month, c.day);
    SCOPED_TRACE(longDateText(day));
    const MoonDistance distance = moonDistance(day);
    EXPECT_NEAR(distance.kilometres, c.kilometres, 1000);
    EXPECT_NEAR(distance.earthRadii * 6378.155, distance.kilometres, 1);
    // Only the calendar day counts.
    EXPECT_EQ(moonDistance(day + 0.99).kilometres, distance.kilometres);
  }
}

TEST(LunarDistance, StaysWithinTheModelsRange) {
  for (long j = 2415386; j < 2415386 + 20000; ++j) {
    const double di = earthMoonDistance(j);
    ASSERT_TRUE(di >= 56.0 && di <= 64.8) << j;
  }
}

TEST(LunarDistance, GaugePositions) {
  const DistanceGauge normal = distanceGauge(60, 1);
  EXPECT_DOUBLE_EQ(normal.markerLeft, 2100);
  EXPECT_DOUBLE_EQ(normal.lineEnd, 2085);
  const DistanceGauge wide = distanceGauge(60, 2);
  EXPECT_DOUBLE_EQ(wide.markerLeft, 4200);
  EXPECT_DOUBLE_EQ(wide.lineEnd, 4185);
}

} // namespace
} // namespace solunar
