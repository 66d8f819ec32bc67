#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "sky_places.h"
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

// What the search must find, said by the moons of the tables rather than by their slots: the
// last moon before the day and the first on or after it govern it. N counts the days to the
// new moon of the two, F to the full moon; after a full moon the age counts the days since the
// new moon before it; on the day of a moon the chosen slot carries that moon's time. The
// tables' moons begin with the new moon of slot 2, so on that day it pairs with the full moon
// after it.
struct Governing {
  int phaseindex, N, F, age;
  std::string time; // of the day's own new or full moon, empty on other days
};
Governing governingMoons(const PhaseTables &t, Date day) {
  auto at = [&](int slot) { return slot % 2 ? t.fullmoondate[slot] : t.newmoondate[slot]; };
  auto days = [&](int slot) { return daysBetween(day, at(slot)); };
  int next = 2;
  while (next < PhaseTables::slotCount - 1 && days(next) < 0)
    ++next;
  const int first = std::max(next - 1, 2); // the two moons: first and first + 1
  const bool afterFull = first % 2 == 1;
  Governing g{first,
              days(afterFull ? first + 1 : first),
              days(afterFull ? first : first + 1),
              afterFull ? -days(first - 1) : 0,
              {}};
  if (days(next) == 0) g.time = next % 2 ? t.fullmoontime[next] : t.newmoontime[next];
  return g;
}

// Tables for a date under the January rule, as every caller builds them.
PhaseTables januaryRuleTables(Date date, double gmt) {
  return phaseTablesForDay(date, gmt, {});
}

// Runs calcmoon for the date on the state's tables and compares it with the governing moons.
void expectGovernedBy(SolunarState &s, Date date) {
  const Governing expected = governingMoons(s.tables, date);
  s.workdate = date;
  s.calcmoon();
  const SolunarDay &r = s.results;
  ASSERT_EQ(r.phaseindex, expected.phaseindex) << longDateText(date);
  ASSERT_EQ(r.daystonew, expected.N) << longDateText(date);
  ASSERT_EQ(r.daystofull, expected.F) << longDateText(date);
  const int N = expected.N, F = expected.F;
  // The rows that take the age since the new moon are those after a full moon.
  if ((F <= -1 && F >= -9) || (N >= 1 && N <= 6)) {
    ASSERT_EQ(r.moonage, expected.age) << longDateText(date);
  }
  if (N == 0 || F == 0) {
    const auto &times = N == 0 ? s.tables.newmoontime : s.tables.fullmoontime;
    ASSERT_EQ(times[r.phaseindex], expected.time) << longDateText(date);
  }
}

// Every day the date inputs allow, with the tables its callers give it: the search stops at
// the slot of the day's governing moons, whichever parity the empty slots have and however
// near the empty date lies.
TEST(MoonPhaseSearch, EveryDayIsGovernedByTheMoonsAroundIt) {
  for (double gmt : {0.0, 13.0}) {
    SolunarState s;
    int tablesYear = 0;
    for (Date d = dateFromCivil(1901, 1, 1); d <= dateFromCivil(2200, 12, 31); d += 1) {
      const int wanted = phaseTablesYear(d);
      if (wanted != tablesYear) {
        s.tables = januaryRuleTables(d, gmt);
        tablesYear = wanted;
      }
      expectGovernedBy(s, d);
    }
  }
}

// Up to 24 January 1901 the empty slots (30 December 1899) lie within the 390 days that mark
// a slot as empty, so only their parity tells them from a moon; those days are served by
// their own moons all the same.
TEST(MoonPhaseSearch, EarlyJanuary1901IsServedByItsOwnMoons) {
  for (int day = 1; day <= 24; ++day) {
    SCOPED_TRACE(day);
    const Date d = dateFromCivil(1901, 1, day);
    ASSERT_LE(std::abs(daysBetween(d, emptyDate)), 390);
    SolunarState s;
    s.tables = januaryRuleTables(d, 0);
    expectGovernedBy(s, d);
  }
}

// The function the operation computes with, given the tables that serve each day. The day
// counts, pictures, ages and predictions come from tools/sky_figures.py (the true phases of a
// fuller theory and the prediction table); the times of the day's own moon agree with its
// within ten minutes, the difference between the two phase series.
TEST(MoonPhaseOfADay, CountsPictureAgeAndPredictionFromTheTablesThatServeIt) {
  struct Case {
    double gmt;
    int year, month, day;
    bool moonorth;
    int N, F, picture, age, pct;
    const char *eventtime; // of the day's own new or full moon
  };
  const Case cases[] = {
      {0, 2024, 2, 9, true, 0, -15, 100, 0, 66, "11:00 PM"}, // new moon
      {0, 2024, 2, 10, true, -1, 14, 100, 1, 100, ""},
      {0, 2024, 2, 18, true, -9, 6, 104, 9, 0, ""}, // N = -9 and F = 6: the later row wins
      {0, 2024, 2, 24, true, -15, 0, 106, 15, 100, "12:31 PM"}, // full moon
      {0, 2024, 2, 27, true, 12, -3, 107, 18, 0, ""},           // age counts from the new moon
      {0, 2024, 3, 4, true, 6, -9, 110, 24, 33, ""},
      {0, 2024, 2, 11, false, -2, 13, 111, 2, 100, ""}, // mirrored pictures
      {0, 2024, 2, 27, false, 12, -3, 105, 18, 0, ""},
      // The new moon at 11:00 PM Greenwich time falls on the next day at +13, the same day at -12.
      {13, 2024, 2, 10, true, 0, -15, 100, 0, 66, "12:00 PM"},
      {-12, 2024, 2, 9, true, 0, -15, 100, 0, 66, "11:00 AM"},
  };
  for (const Case &c : cases) {
    const Date day = dateFromCivil(c.year, c.month, c.day);
    SCOPED_TRACE(longDateText(day) + " at " + std::to_string(c.gmt));
    const solunar::MoonPhase phase = moonPhase(day, phaseTablesForDay(day, c.gmt, {}), c.moonorth);
    EXPECT_EQ(phase.daystonew, c.N);
    EXPECT_EQ(phase.daystofull, c.F);
    ASSERT_TRUE(phase.prediction);
    EXPECT_EQ(phase.prediction->phaseicon, c.picture);
    EXPECT_EQ(phase.prediction->moonage, c.age);
    EXPECT_EQ(phase.prediction->predictpct, c.pct);
    if (*c.eventtime)
      testing::expectClockText(phase.eventtime, c.eventtime, 10);
    else
      EXPECT_EQ(phase.eventtime, "");
  }
  // Tables that do not serve the day (those of 1999 for 5 January 1999) match no row.
  const Date early = dateFromCivil(1999, 1, 5);
  EXPECT_FALSE(moonPhase(early, phaseTablesOfYear(1999, 0, {}), true).prediction);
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
