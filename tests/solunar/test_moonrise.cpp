#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sky_places.h"
#include "solunar/astro_internal.h"

namespace solunar::testing {
namespace {

using Role = DisplayRole;

struct MoonCase {
  const char *name;
  Observer where;
  int year, month, day;
  const char *rise;
  const char *set;
  const char *plainRise; // rtforform, or nullptr when no rise leaves it alone
  bool nomoon, nomoonset, special;
  int within = 0; // minutes the times may differ by; 0: exactly
};

// Away from Greenwich time the day scanned is the local clock's: rows at offsets of -5,
// +5.5, +10 and +13 hours. Their times come from tools/sky_figures.py (a fuller lunar theory
// sampled through the day), not from this library, and agree with it within two minutes.
constexpr int otherMethod = 2;

const MoonCase moonCases[] = {
    {"London rise only", london, 2000, 1, 14, "11:39 AM", "No Set", "   11 : 39", false, true,
     false},
    {"London set only", london, 2000, 1, 27, "No Rise", "10:54 AM", nullptr, true, false, false},
    {"Arctic below", arctic, 2000, 1, 5, "Stays Down", "Stays Down", nullptr, false, false, true},
    {"Arctic above", arctic, 2000, 1, 19, "Stays Up", "Stays Up", nullptr, false, false, true},
    // Rises at 00:02 and again at 23:40: the later rise is kept.
    {"Arctic two rises", arctic, 2000, 6, 29, "11:40 PM", "08:27 PM", "   23 : 40", false, false,
     false},
    {"New York -5", newYork, 2000, 3, 5, "06:21 AM", "05:24 PM", "   6 : 21", false, false, false,
     otherMethod},
    {"Mumbai +5.5 rise only", mumbai, 2000, 3, 12, "11:22 AM", "No Set", "   11 : 22", false, true,
     false, otherMethod},
    {"Sydney +10", sydney, 2000, 3, 6, "05:25 AM", "06:40 PM", "   5 : 25", false, false, false,
     otherMethod},
    {"Sydney +10 set only", sydney, 2000, 3, 29, "No Rise", "01:58 PM", nullptr, true, false, false,
     otherMethod},
    {"Auckland +13", auckland, 2000, 1, 5, "04:47 AM", "07:20 PM", "   4 : 47", false, false, false,
     otherMethod},
};

TEST(Moonriseset, KnownDaysGiveTheirTextsAndFlags) {
  for (const MoonCase &c : moonCases) {
    SCOPED_TRACE(c.name);
    PlacedState p(c.where);
    p.state.results.dai = 1;
    p.state.results.rtforform = "untouched";
    const Date day = dateFromCivil(c.year, c.month, c.day);
    p.state.workdate = day;
    p.state.moonriseset();

    const SolunarDay &r = p.state.results;
    expectClockText(r.moonrisetext, c.rise, c.within);
    expectClockText(r.moonsettext, c.set, c.within);
    EXPECT_EQ(p.shown.text(Role::MoonriseBox), r.moonrisetext);
    EXPECT_EQ(p.shown.text(Role::MoonsetBox), r.moonsettext);
    if (c.plainRise && c.within) {
      const astro::CrossingTime got = astro::parsePlainClock(r.rtforform);
      const astro::CrossingTime want = astro::parsePlainClock(c.plainRise);
      EXPECT_LE(std::abs(got.hour * 60 + got.minute - (want.hour * 60 + want.minute)), c.within)
          << '"' << r.rtforform << '"';
    } else {
      EXPECT_EQ(r.rtforform, c.plainRise ? c.plainRise : "untouched");
    }
    EXPECT_EQ(r.nomoon, c.nomoon);
    EXPECT_EQ(r.nomoonset, c.nomoonset);
    EXPECT_EQ(r.special, c.special);
    EXPECT_EQ(p.state.workdate, day);
  }
}

// The moon comes back to the horizon some 20 to 80 minutes later each day. A right ascension
// that runs through a full turn during the day must not break that on the days it does.
TEST(Moonriseset, EachRiseAndSetComesALittleLaterThanTheDayBefore) {
  PlacedState p(london);
  int previous[2] = {-1, -1}; // minutes of the day of the last rise and set, -1 for none
  for (Date day = dateFromCivil(2000, 1, 1); day < dateFromCivil(2001, 1, 1); day += 1) {
    SolunarDay &r = p.state.results;
    r.nomoon = r.nomoonset = false;
    p.state.workdate = day;
    p.state.moonriseset();
    const bool found[2] = {!r.nomoon, !r.nomoonset};
    const std::string *plain[2] = {&r.rtforform, &r.sttforform};
    for (int i = 0; i < 2; ++i) {
      const astro::CrossingTime t = astro::parsePlainClock(*plain[i]);
      const int now = found[i] ? t.hour * 60 + t.minute : -1;
      if (now >= 0 && previous[i] >= 0) {
        const int delay = ((now - previous[i]) % 1440 + 1440) % 1440;
        EXPECT_TRUE(delay >= 10 && delay <= 90)
            << (i ? "set" : "rise") << " on day " << day << " delayed " << delay;
      }
      previous[i] = now;
    }
  }
}

TEST(Moonriseset, WholeDayMarksThePeriodBoxesCantCalc) {
  PlacedState p(arctic);
  p.state.results.dai = 0; // the whole-day writes do not depend on the day index
  p.state.workdate = dateFromCivil(2000, 1, 19);
  p.state.moonriseset();
  for (Role box :
       {Role::MajorAboveBox, Role::MajorBelowBox, Role::MinorAboveBox, Role::MinorBelowBox})
    EXPECT_EQ(p.shown.text(box), "Can't Calc");
  EXPECT_EQ(p.shown.text(Role::MoonriseBox), "Stays Up");
}

TEST(Moonriseset, OnlyTheBaseDayShowsFoundTimes) {
  for (int dai : {0, 1, 2, 3}) {
    SCOPED_TRACE(dai);
    PlacedState p(arctic);
    p.state.results.dai = dai;
    p.state.workdate = dateFromCivil(2000, 6, 29);
    p.state.moonriseset();
    EXPECT_EQ(p.state.results.moonrisetext, "11:40 PM");
    EXPECT_EQ(p.state.results.sttforform, "   20 : 27");
    if (dai == 1) {
      // Both found times, each also into the minor box that majorminor fills next.
      std::vector<Role> roles;
      for (const auto &w : p.shown.writes)
        roles.push_back(w.role);
      EXPECT_EQ(roles,
                (std::vector<Role>{Role::MoonriseBox, Role::MinorAboveBox, Role::MoonsetBox,
                                   Role::MinorBelowBox, Role::MoonriseBox, Role::MinorAboveBox}));
      EXPECT_EQ(p.shown.text(Role::MinorAboveBox), "11:40 PM");
      EXPECT_EQ(p.shown.text(Role::MinorBelowBox), "08:27 PM");
    } else {
      EXPECT_TRUE(p.shown.writes.empty());
    }
  }
}

TEST(Moonriseset, MissingRiseIsShownWhateverTheDayIndex) {
  PlacedState p(london);
  p.state.results.dai = 0;
  p.shown.setText(Role::MinorAboveBox, "05:00 PM");
  p.shown.clear();
  p.state.workdate = dateFromCivil(2000, 1, 27);
  p.state.moonriseset();
  ASSERT_EQ(p.shown.writes.size(), 2u); // the found set goes to no box
  EXPECT_EQ(p.shown.text(Role::MoonriseBox), "No Rise");
  EXPECT_EQ(p.shown.text(Role::MinorAboveBox), "");
  EXPECT_EQ(p.state.results.moonsettext, "10:54 AM");
}

TEST(Moonriseset, FlagsStayRaisedUntilTheCallerClearsThem) {
  PlacedState p(london);
  p.state.results.dai = 3; // as the printed page finds it
  p.state.workdate = dateFromCivil(2000, 1, 27);
  p.state.moonriseset();
  ASSERT_TRUE(p.state.results.nomoon);
  p.state.workdate = dateFromCivil(2000, 1, 14); // has a rise, no set
  p.state.moonriseset();
  EXPECT_TRUE(p.state.results.nomoon);
  EXPECT_TRUE(p.state.results.nomoonset);
  EXPECT_EQ(p.state.results.moonrisetext, "11:39 AM");
}

TEST(Moonriseset, CompanionWritesItsOwnBoxesAndTexts) {
  struct Case {
    int month, day;
    const char *rise, *set;
    Role emptied, kept; // the minor box a missing event empties, and the other one
  };
  const Case cases[] = {
      {1, 14, "11:39 AM", "No moonset", Role::MinorBelowBox, Role::MinorAboveBox},
      {1, 27, "No moonrise", "10:54 AM", Role::MinorAboveBox, Role::MinorBelowBox}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.day);
    PlacedState p(london, Flavor::Companion);
    p.state.results.dai = 0; // the companion has no day index: found times always show
    p.shown.setText(Role::MinorAboveBox, "x");
    p.shown.setText(Role::MinorBelowBox, "x");
    p.state.workdate = dateFromCivil(2000, c.month, c.day);
    p.state.moonriseset();
    EXPECT_EQ(p.shown.text(Role::MoonriseBox), c.rise);
    EXPECT_EQ(p.shown.text(Role::MoonsetBox), c.set);
    EXPECT_EQ(p.shown.text(c.emptied), "");
    EXPECT_EQ(p.shown.text(c.kept), "x");
    EXPECT_EQ(p.state.results.moonrisetext, "");
    EXPECT_EQ(p.state.results.moonsettext, "");
  }
  PlacedState p(london, Flavor::Companion);
  p.state.workdate = dateFromCivil(2000, 1, 14);
  p.state.moonriseset();
  EXPECT_EQ(p.state.results.rtforform, "   11 : 39"); // kept for its majorminor
}

// The function the operation computes with, on days worked out by tools/sky_figures.py; the
// two agree within two minutes. Each program's texts for a day without a rise or a set.
TEST(MoonRiseSet, RisesAndSetsOfTheDayWithEachProgramsTexts) {
  struct Case {
    const char *name;
    Observer where;
    int year, month, day;
    const char *crossings; // r for a moonrise, s for a moonset, in time order
    const char *rise, *set;
    bool nomoon, nomoonset, special;
  };
  const Case cases[] = {
      {"London set only", london, 2024, 3, 1, "s", "No Rise", "08:26 AM", true, false, false},
      {"London rise only", london, 2024, 3, 14, "r", "07:43 AM", "No Set", false, true, false},
      {"-12 set only", farWest, 2024, 4, 2, "s", "No Rise", "12:53 PM", true, false, false},
      {"-12 rise only", farWest, 2024, 4, 16, "r", "01:02 PM", "No Set", false, true, false},
      {"New York -5 set first", newYork, 2024, 6, 21, "sr", "07:49 PM", "03:30 AM", false, false,
       false},
      {"Auckland +13", auckland, 2025, 2, 3, "rs", "11:32 AM", "11:06 PM", false, false, false},
      {"Mumbai +5.5", mumbai, 2024, 8, 1, "rs", "03:02 AM", "04:59 PM", false, false, false},
      {"Reykjavik below", reykjavik, 2024, 11, 5, "", "Stays Down", "Stays Down", false, false,
       true},
      {"Arctic above", arctic, 2024, 1, 23, "", "Stays Up", "Stays Up", false, false, true},
      // Rises at 00:03 and again at 23:41: the texts hold the later one.
      {"Arctic two rises", arctic, 2000, 6, 29, "rsr", "11:41 PM", "08:26 PM", false, false, false},
  };
  constexpr int otherMethod = 2;
  auto companionText = [](const std::string &text) -> std::string {
    if (text == "No Rise") return "No moonrise";
    if (text == "No Set") return "No moonset";
    return text;
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Date day = dateFromCivil(c.year, c.month, c.day) + 0.3;
    const MoonRiseSet main = moonRiseSet(day, placeOf(c.where), {}, Flavor::Main);
    const MoonRiseSet companion = moonRiseSet(day, placeOf(c.where), {}, Flavor::Companion);
    std::string kinds;
    for (const MoonCrossing &crossing : main.crossings)
      kinds += crossing.rise ? 'r' : 's';
    EXPECT_EQ(kinds, c.crossings);
    expectClockText(main.moonrisetext, c.rise, otherMethod);
    expectClockText(main.moonsettext, c.set, otherMethod);
    EXPECT_EQ(main.rise.has_value(), !c.nomoon && !c.special);
    EXPECT_EQ(main.set.has_value(), !c.nomoonset && !c.special);
    EXPECT_EQ(main.nomoon, c.nomoon);
    EXPECT_EQ(main.nomoonset, c.nomoonset);
    EXPECT_EQ(main.special, c.special);
    // The companion differs only in its texts for a missing rise or set.
    EXPECT_EQ(companion.moonrisetext, companionText(main.moonrisetext));
    EXPECT_EQ(companion.moonsettext, companionText(main.moonsettext));
    EXPECT_EQ(companion.crossings.size(), main.crossings.size());
  }
}

TEST(Moonriseset, PlainClockTextHasNoLeadingZerosAndReadsBack) {
  struct Case {
    astro::CrossingTime time;
    const char *text;
  };
  const Case cases[] = {{{5, 7}, "   5 : 7"}, {{0, 0}, "   0 : 0"}, {{23, 40}, "   23 : 40"}};
  for (const Case &c : cases) {
    EXPECT_EQ(astro::plainClockText(c.time), c.text);
    const astro::CrossingTime back = astro::parsePlainClock(c.text);
    EXPECT_EQ(back.hour, c.time.hour);
    EXPECT_EQ(back.minute, c.time.minute);
  }
  // Before any moonrise was ever found the text is empty; it reads as midnight.
  for (const char *odd : {"", "   ", "12", "x : 5", "   25 : 0"}) {
    const astro::CrossingTime t = astro::parsePlainClock(odd);
    EXPECT_EQ(t.hour * 60 + t.minute, 0) << '"' << odd << '"';
  }
}

} // namespace
} // namespace solunar::testing
