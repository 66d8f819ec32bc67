// The alarm's rule from the stored day type, the scan across the end of the phase tables,
// and one companion per user.
#include "companion/alarm_scan.h"
#include "quillwatch/single_instance.h"
#include "solunar/days_ahead.h"
#include "tests/support/case_name.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace quillwatch;
using namespace solunar;

struct RuleCase {
  const char *daytype;
  const char *daysinadvance;
  int alarmlevel;
  int daysAhead;
};

class Rule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Rule, FromTheStoredDayTypeAndDays) {
  const RuleCase c = GetParam();
  const AlarmRule rule = alarmRuleFor(c.daytype, c.daysinadvance);
  EXPECT_EQ(rule.alarmlevel, c.alarmlevel);
  EXPECT_EQ(rule.daysAhead, c.daysAhead);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rule,
    ::testing::Values(RuleCase{"0", "4", 100, 4}, RuleCase{"1", "15", 66, 15},
                      RuleCase{"2", "0", 33, 0}, RuleCase{"3", "9", 0, 1}, RuleCase{"9", "2", 0, 2},
                      RuleCase{"", "2", 0, 2},
                      // Stored days as typed elsewhere: held to what the panel offers.
                      RuleCase{"0", "2.6", 100, 3}, RuleCase{"0", "-4", 100, 0},
                      RuleCase{"0", "99999999999", 100, 15}, RuleCase{"0", "nan", 100, 0},
                      RuleCase{"0", "two", 100, 0}),
    [](const auto &info) {
      return caseName({"daytype", info.param.daytype, "days", info.param.daysinadvance});
    });

// The phase, age and prediction of `day` computed as today: the January rule for that day.
DayPrediction shownAlone(Date day, double gmt) {
  return moonPhase(day, phaseTablesForDay(day, gmt, {}), true).prediction.value_or(DayPrediction{});
}

struct ScanCase {
  int year, month, day;
  double gmt;
};

class LongScan : public ::testing::TestWithParam<ScanCase> {};

// Fifteen days from late January run past the tables of the year before; each day must still
// read its own moon, and today's tables are back once the scan is over.
TEST_P(LongScan, EveryDayReadsItsOwnMoon) {
  const ScanCase c = GetParam();
  const Date today = dateFromCivil(c.year, c.month, c.day);
  for (int last = 0; last <= mostDaysAhead; ++last) {
    SolunarState state(Flavor::Companion);
    state.place.Gmt = c.gmt;
    state.phaseTablesFor(today);
    const PhaseTables todays = state.tables;
    state.alarmscan = true;
    // A level no day reaches: the scan looks at every day and leaves the last one's values.
    EXPECT_FALSE(scanForAlarm(state, today, {101, last}));
    const DayPrediction alone = shownAlone(today + last, c.gmt);
    EXPECT_EQ(state.results.moonage, alone.moonage) << "day +" << last;
    EXPECT_EQ(state.results.predictpct, alone.predictpct) << "day +" << last;
    EXPECT_EQ(state.results.phaseicon, alone.phaseicon) << "day +" << last;
    EXPECT_EQ(state.tables.newmoondate, todays.newmoondate);
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, LongScan,
                         ::testing::Values(ScanCase{1990, 1, 28, -12}, ScanCase{1990, 1, 31, 13},
                                           ScanCase{2026, 1, 25, 13}, ScanCase{2025, 12, 28, -12},
                                           ScanCase{2200, 12, 31, 13}),
                         [](const auto &info) {
                           const ScanCase &c = info.param;
                           return caseName({"from", caseNumber(c.year), caseNumber(c.month),
                                            caseNumber(c.day), "gmt", caseNumber(c.gmt)});
                         });

TEST(SingleInstance, ASecondCompanionDoesNotRunWhileTheFirstDoes) {
  QTemporaryDir folder;
  const QString path = folder.filePath("Quillwatch.lock");
  {
    SingleInstance first(path);
    EXPECT_TRUE(first.acquired());
    SingleInstance second(path);
    EXPECT_FALSE(second.acquired());
  }
  SingleInstance afterwards(path);
  EXPECT_TRUE(afterwards.acquired());
}

} // namespace
