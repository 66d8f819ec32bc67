#include "solunar/days_ahead.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace solunar {
namespace {

// The phase, age and prediction of `day` shown as the displayed date: the January rule
// applied to that day alone.
DayPrediction shownAlone(Date day, double gmt) {
  return moonPhase(day, phaseTablesForDay(day, gmt, {}), true).prediction.value_or(DayPrediction{});
}

struct RunCase {
  int year, month, day;
  double gmt;
};

class DaysAheadRun : public ::testing::TestWithParam<RunCase> {};

// Sixty days from late January run past the tables of the year before, and sixty from late
// December past the tables of the year; every day of the run must still read its own moon.
TEST_P(DaysAheadRun, EveryDayAgreesWithTheSameDayShownAlone) {
  const RunCase c = GetParam();
  SolunarState state;
  state.place.Gmt = c.gmt;
  const Date start = dateFromCivil(c.year, c.month, c.day);
  state.phaseTablesFor(start);
  const PhaseTables inForce = state.tables;
  {
    DaysAheadTables run(state);
    for (int i = 0; i < 60; ++i) {
      state.workdate = start + i;
      run.prepare(state.workdate);
      EXPECT_EQ(state.workdate, start + i);
      state.calcmoon();
      const DayPrediction alone = shownAlone(start + i, c.gmt);
      EXPECT_EQ(state.results.predictpct, alone.predictpct) << "day +" << i;
      EXPECT_EQ(state.results.moonage, alone.moonage) << "day +" << i;
      EXPECT_EQ(state.results.phaseicon, alone.phaseicon) << "day +" << i;
    }
  }
  // The caller's tables are back once the run ends.
  EXPECT_EQ(state.tables.newmoondate, inForce.newmoondate);
  EXPECT_EQ(state.tables.fullmoondate, inForce.fullmoondate);
}

INSTANTIATE_TEST_SUITE_P(Runs, DaysAheadRun,
                         ::testing::Values(RunCase{2000, 1, 25, 0}, RunCase{2025, 1, 25, 10},
                                           RunCase{2000, 12, 28, -5}, RunCase{2026, 3, 10, 9.5},
                                           RunCase{2200, 12, 31, 13}),
                         [](const auto &info) {
                           const RunCase &c = info.param;
                           return caseName({"from", caseNumber(c.year), caseNumber(c.month),
                                            caseNumber(c.day), "gmt", caseNumber(c.gmt)});
                         });

TEST(DaysAheadTables, TablesYearIsTheYearTheTablesWereComputedFor) {
  SolunarState state;
  EXPECT_EQ(tablesYear(state.tables), 0);
  for (double gmt : {-12.0, 0.0, 13.0}) {
    state.place.Gmt = gmt;
    for (int year : {1901, 1999, 2000, 2200}) {
      state.workdate = dateFromCivil(year, 6, 1);
      state.calcmoontime();
      EXPECT_EQ(tablesYear(state.tables), year) << year << " at " << gmt;
    }
  }
}

} // namespace
} // namespace solunar
