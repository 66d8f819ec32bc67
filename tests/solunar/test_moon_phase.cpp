#include <gtest/gtest.h>

#include <cstdlib>

#include "solunar/prediction_scale.h"
#include "solunar/recording_display.h"
#include "solunar/state.h"

namespace solunar {
namespace {

using testing::RecordingDisplay;

class MoonPhase : public ::testing::Test {
protected:
  explicit MoonPhase(Flavor flavor = Flavor::Main) : state(flavor) {
    state.setDisplay(&display);
    state.workdate = dateFromCivil(1999, 6, 1);
    state.calcmoontime();
    state.phaselabelon = true;
  }

  void computeFor(int y, int m, int d) {
    state.workdate = dateFromCivil(y, m, d);
    state.calcmoon();
  }

  SolunarState state;
  RecordingDisplay display;
};

TEST_F(MoonPhase, DaysOfOneLunation) {
  struct Case {
    int m, d;
    int phaseindex, N, F;
    int icon, age, pct;
    const char *word;
  };
  const Case cases[] = {
      {2, 16, 3, 0, -16, 100, 0, 66, "Good"}, // new moon (slot 4)
      {2, 17, 4, -1, 13, 100, 1, 100, "Excellent"},
      {2, 24, 4, -8, 6, 104, 8, 0, "Poor"},         // N = -8 and F = 6: the later row wins
      {2, 25, 4, -9, 5, 104, 9, 33, "Fair"},        // N = -9 and F = 5 likewise
      {3, 2, 4, -14, 0, 106, 14, 100, "Excellent"}, // full moon (slot 5)
      {3, 5, 5, 12, -3, 107, 17, 0, "Poor"},        // age counts from the new moon
      {3, 11, 5, 6, -9, 110, 23, 33, "Fair"},       // F = -9 and N = 6: the later row wins
      {3, 17, 5, 0, -15, 100, 0, 66, "Good"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.m) + "/" + std::to_string(c.d));
    computeFor(1999, c.m, c.d);
    const SolunarDay &r = state.results;
    EXPECT_EQ(r.phaseindex, c.phaseindex);
    EXPECT_EQ(r.daystonew, c.N);
    EXPECT_EQ(r.daystofull, c.F);
    EXPECT_EQ(r.phaseicon, c.icon);
    EXPECT_EQ(r.moonage, c.age);
    EXPECT_EQ(r.predictpct, c.pct);
    EXPECT_EQ(r.predictword, c.word);
    EXPECT_EQ(r.predictcolor, predictionLevel(c.pct)->predictcolor);
    EXPECT_EQ(r.predicticon, 0); // the main program has no tray icon
  }
}

TEST_F(MoonPhase, NewMoonCaptionTakesTheTimeCopiedFromTheNextSlot) {
  computeFor(1999, 2, 16);
  EXPECT_EQ(state.tables.newmoontime[3], "06:39 AM");
  EXPECT_EQ(display.text(DisplayRole::PhaseCaption), "New Moon");
  EXPECT_EQ(display.text(DisplayRole::PhaseTimeCaption), "06:39 AM");
  EXPECT_EQ(display.visible(DisplayRole::PhaseCaption), true);
  EXPECT_EQ(display.visible(DisplayRole::PhaseTimeCaption), true);
  EXPECT_TRUE(display.writesTo(DisplayRole::JournalPhaseCaption).empty());
}

TEST_F(MoonPhase, FullMoonCaptionAndHiddenCaptionsOnOtherDays) {
  computeFor(1999, 3, 2);
  EXPECT_EQ(display.text(DisplayRole::PhaseCaption), "Full Moon");
  EXPECT_EQ(display.text(DisplayRole::PhaseTimeCaption), "06:58 AM");
  EXPECT_EQ(display.visible(DisplayRole::PhaseCaption), true);

  computeFor(1999, 3, 5);
  EXPECT_EQ(display.visible(DisplayRole::PhaseCaption), false);
  EXPECT_EQ(display.visible(DisplayRole::PhaseTimeCaption), false);
  EXPECT_EQ(display.text(DisplayRole::PhaseCaption), "Full Moon"); // the caption text stays
}

TEST_F(MoonPhase, ADayMatchingNoRowKeepsThePreviousValues) {
  computeFor(1999, 3, 5);
  // 5 January with the 1999 tables (January rule not applied): N = 12, F = 26.
  computeFor(1999, 1, 5);
  EXPECT_EQ(state.results.phaseindex, 2);
  EXPECT_EQ(state.results.daystonew, 12);
  EXPECT_EQ(state.results.daystofull, 26);
  EXPECT_EQ(state.results.phaseicon, 107);
  EXPECT_EQ(state.results.moonage, 17);
  EXPECT_EQ(state.results.predictpct, 0);
  EXPECT_EQ(state.results.predictword, "Poor");
}

TEST_F(MoonPhase, NoStoppingSlotEndsTheSearchAt29) {
  computeFor(2005, 6, 1); // far outside the tables in force
  EXPECT_EQ(state.results.phaseindex, 29);
}

TEST_F(MoonPhase, MirroredPicturesWhenMoonorthIsOff) {
  state.moonorth = false;
  struct Case {
    int m, d, icon;
  };
  const Case cases[] = {{2, 16, 100}, {2, 18, 111}, {2, 24, 108},
                        {3, 2, 106},  {3, 5, 105},  {3, 11, 102}};
  for (const Case &c : cases) {
    computeFor(1999, c.m, c.d);
    EXPECT_EQ(state.results.phaseicon, c.icon) << c.m << "/" << c.d;
  }
}

TEST_F(MoonPhase, NoCaptionWhilePhaselabelonIsOff) {
  state.phaselabelon = false;
  state.journalmode = true;
  for (int d : {16, 17})
    computeFor(1999, 2, d);
  computeFor(1999, 3, 2);
  EXPECT_TRUE(display.writes.empty());
  EXPECT_EQ(state.results.phaseicon, 106); // the values are still computed
}

TEST_F(MoonPhase, JournalModeCaptionGoesToTheJournalOnce) {
  state.journalmode = true;
  computeFor(1999, 2, 16);
  EXPECT_FALSE(state.journalmode);
  EXPECT_EQ(display.text(DisplayRole::JournalPhaseCaption), "New Moon 06:39 AM");
  EXPECT_EQ(display.visible(DisplayRole::JournalPhaseCaption), true);
  EXPECT_TRUE(display.writesTo(DisplayRole::PhaseCaption).empty());
  EXPECT_TRUE(display.writesTo(DisplayRole::PhaseTimeCaption).empty());

  state.journalmode = true;
  computeFor(1999, 3, 2);
  EXPECT_EQ(display.text(DisplayRole::JournalPhaseCaption), "Full Moon 06:58 AM");

  state.journalmode = true;
  computeFor(1999, 3, 5);
  EXPECT_EQ(display.visible(DisplayRole::JournalPhaseCaption), false);

  // Back out of journal mode the main window's labels are written again.
  computeFor(1999, 3, 2);
  EXPECT_EQ(display.text(DisplayRole::PhaseCaption), "Full Moon");
}

class CompanionMoonPhase : public MoonPhase {
protected:
  CompanionMoonPhase() : MoonPhase(Flavor::Companion) { state.phaselabelon = false; }
};

TEST_F(CompanionMoonPhase, CaptionCarriesTheTimeAndPredicticonIsSet) {
  computeFor(1999, 3, 2);
  EXPECT_EQ(display.text(DisplayRole::PhaseCaption), "Full Moon:  06:58 AM");
  EXPECT_EQ(display.visible(DisplayRole::PhaseCaption), true);
  EXPECT_EQ(state.results.predicticon, 201);

  computeFor(1999, 2, 16);
  EXPECT_EQ(display.text(DisplayRole::PhaseCaption), "New Moon:  06:39 AM");
  EXPECT_EQ(state.results.predicticon, 202);

  computeFor(1999, 3, 5);
  EXPECT_EQ(display.visible(DisplayRole::PhaseCaption), false);
  EXPECT_EQ(state.results.predicticon, 204);
  computeFor(1999, 2, 25);
  EXPECT_EQ(state.results.predicticon, 203);

  EXPECT_TRUE(display.writesTo(DisplayRole::PhaseTimeCaption).empty());
  EXPECT_TRUE(display.writesTo(DisplayRole::JournalPhaseCaption).empty());
}

TEST_F(CompanionMoonPhase, AlarmScanLeavesTheCaptionAlone) {
  state.alarmscan = true;
  computeFor(1999, 3, 2);
  computeFor(1999, 3, 5);
  EXPECT_TRUE(display.writes.empty());
  EXPECT_EQ(state.results.predicticon, 204);
}

// The search exactly as it reads when an empty slot is recognised only by its distance.
struct SearchResult {
  int i, a, b, c;
  std::string newTime, fullTime; // the chosen slot's time texts after the copies
};
SearchResult distanceOnlySearch(const PhaseTables &t, Date workdate) {
  auto days = [&](Date d) { return daysBetween(workdate, d); };
  int i = 2, a = 0, b = 0, c = 0;
  bool fullCopied = false, newCopied = false;
  for (; i <= 28; ++i) {
    a = days(t.fullmoondate[i]);
    b = days(t.newmoondate[i]);
    c = std::abs(days(t.newmoondate[i - 2]));
    fullCopied = std::abs(a) > 390;
    if (fullCopied) a = days(t.fullmoondate[i + 1]);
    newCopied = std::abs(b) > 390;
    if (newCopied) b = days(t.newmoondate[i + 1]);
    if (c > 390) c = std::abs(days(t.newmoondate[i - 1]));
    if ((a >= 0 && a < 29) || (b >= 0 && b < 29)) break;
  }
  const int k = i > 28 ? 28 : i;
  return {i,
          a,
          b,
          c,
          newCopied ? t.newmoontime[k + 1] : t.newmoontime[k],
          fullCopied ? t.fullmoontime[k + 1] : t.fullmoontime[k]};
}

// Tables for a date under the January rule, as every caller builds them.
PhaseTables januaryRuleTables(Date date, double gmt) {
  SolunarState s;
  s.place.Gmt = gmt;
  const CivilDate c = civilFromDate(date);
  s.workdate = dateFromCivil(c.month == 1 ? c.year - 1 : c.year, 6, 1);
  s.calcmoontime();
  return s.tables;
}

// Runs calcmoon for the date on the given tables and compares it with the expected search.
void expectSameAs(const SearchResult &expected, SolunarState &s, Date date) {
  s.workdate = date;
  s.calcmoon();
  const SolunarDay &r = s.results;
  ASSERT_EQ(r.phaseindex, expected.i) << longDateText(date);
  ASSERT_EQ(r.daystonew, expected.b) << longDateText(date);
  ASSERT_EQ(r.daystofull, expected.a) << longDateText(date);
  const int N = expected.b, F = expected.a;
  if ((F <= -1 && F >= -9) || (N >= 1 && N <= 6)) {
    ASSERT_EQ(r.moonage, expected.c) << longDateText(date);
  }
  if (r.phaseindex <= 28) {
    ASSERT_EQ(s.tables.newmoontime[r.phaseindex], expected.newTime) << longDateText(date);
    ASSERT_EQ(s.tables.fullmoontime[r.phaseindex], expected.fullTime) << longDateText(date);
  }
}

// The empty slots hold 30 December 1899, so up to 24 January 1901 they lie within 390 days of
// the working date. Recognising them by their parity as well must change nothing for any
// later date the program can show.
TEST(MoonPhaseEmptySlots, LaterDatesGetExactlyTheDistanceRuleResults) {
  for (double gmt : {0.0, 13.0}) {
    SolunarState s;
    int tablesYear = 0;
    for (Date d = dateFromCivil(1901, 1, 25); d <= dateFromCivil(2200, 12, 31); d += 1) {
      const CivilDate c = civilFromDate(d);
      const int wanted = c.month == 1 ? c.year - 1 : c.year;
      if (wanted != tablesYear) {
        s.tables = januaryRuleTables(d, gmt);
        tablesYear = wanted;
      }
      expectSameAs(distanceOnlySearch(s.tables, d), s, d);
    }
  }
}

// Early in January 1901 those slots are served as if they lay far off, which is the phase the
// day belongs to, where the distance rule alone would pick unrelated slots.
TEST(MoonPhaseEmptySlots, EarlyJanuary1901IsServedByItsOwnMoons) {
  int wrongUnderDistanceRule = 0;
  for (int day = 1; day <= 24; ++day) {
    SCOPED_TRACE(day);
    const Date d = dateFromCivil(1901, 1, day);
    const PhaseTables tables = januaryRuleTables(d, 0);
    PhaseTables farEmpty = tables;
    for (int i = 0; i < PhaseTables::slotCount; ++i)
      (i % 2 ? farEmpty.newmoondate[i] : farEmpty.fullmoondate[i]) = -100000;

    SolunarState s;
    s.tables = tables;
    expectSameAs(distanceOnlySearch(farEmpty, d), s, d);
    EXPECT_GE(s.results.daystonew, -15);
    EXPECT_LE(s.results.daystonew, 29);
    EXPECT_LE(std::abs(s.results.daystofull), 29);
    if (distanceOnlySearch(tables, d).a != s.results.daystofull) ++wrongUnderDistanceRule;
  }
  EXPECT_GT(wrongUnderDistanceRule, 0); // the case is real, not hypothetical
}

TEST(PredictionScaleTable, LevelsAndTheirCompanions) {
  struct Case {
    int pct;
    const char *word, *color, *marks;
    int icon, daytype;
    const char *dayType;
  };
  const Case cases[] = {{0, "Poor", "16777215", "  ", 204, 3, "All Days"},
                        {33, "Fair", "8454143", " *", 203, 2, "Fair To Excellent Days"},
                        {66, "Good", "65280", " **", 202, 1, "Good & Excellent Days"},
                        {100, "Excellent", "12582912", " ***", 201, 0, "Excellent Days"}};
  for (const Case &c : cases) {
    const PredictionLevel *level = predictionLevel(c.pct);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->predictword, c.word);
    EXPECT_EQ(level->predictcolor, c.color);
    EXPECT_EQ(std::to_string(level->color), c.color);
    EXPECT_EQ(level->printedMarks, c.marks);
    EXPECT_EQ(level->trayIcon, c.icon);
    EXPECT_EQ(level->alarmDayType, c.dayType);
    EXPECT_EQ(predictionLevelForDaytype(c.daytype), level);
  }
  EXPECT_EQ(predictionLevel(50), nullptr);
  EXPECT_EQ(predictionLevelForDaytype(4), nullptr);
}

TEST(MoonIcons, MirroringSwapsWaxingAndWaning) {
  EXPECT_EQ(mirroredMoonIcon(100), 100);
  EXPECT_EQ(mirroredMoonIcon(106), 106);
  EXPECT_EQ(mirroredMoonIcon(101), 111);
  EXPECT_EQ(mirroredMoonIcon(105), 107);
  EXPECT_EQ(mirroredMoonIcon(110), 102);
  for (int n = 100; n <= 111; ++n)
    EXPECT_EQ(mirroredMoonIcon(mirroredMoonIcon(n)), n);
  EXPECT_EQ(mirroredMoonIcon(204), 204);
}

TEST(MonthNames, MonthNameOfKeepsTheDecemberBlankAndIgnoresOtherNumbers) {
  SolunarState s;
  s.monthnum = 3;
  s.MonthNameOf();
  EXPECT_EQ(s.monthname, "March");
  s.monthnum = 12;
  s.MonthNameOf();
  EXPECT_EQ(s.monthname, " December");
  for (int bad : {0, 13, -1}) {
    s.monthnum = bad;
    s.MonthNameOf();
    EXPECT_EQ(s.monthname, " December");
  }
  // The journal's "7/ December/1999" form still reads as a date.
  EXPECT_EQ(dateFromText("7/" + s.monthname + "/1999"), dateFromCivil(1999, 12, 7));
}

} // namespace
} // namespace solunar
