#include <gtest/gtest.h>

#include <cmath>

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
