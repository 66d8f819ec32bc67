// The companion's start-up: the quit rule, the icons it adds, the alarm scan and the window
// it ends with.
#include "companion_fixture.h"

#include "platform/regional.h"
#include "solunar/days_ahead.h"
#include "tests/solunar/recording_display.h"
#include "tests/support/case_name.h"

namespace {

using namespace quillwatch;
namespace Key = SettingKeys;

struct StartCase {
  const char *name;
  const char *showmoon;
  const char *showfish;
  const char *runalarm; // nullptr: missing
  const char *displayform;
  int june;            // the day of the start in June 2024
  const char *daytype; // "3" finds every day; "0" on the 18th finds none
  bool ends;
  int icons;
  bool alarmShown;
  bool dataShown;
};

class StartUp : public CompanionFixture, public ::testing::WithParamInterface<StartCase> {};

// 19 June is "Excellent", 18 June "Fair".
TEST_P(StartUp, EndsOrShowsWhatTheSettingsAskFor) {
  const StartCase c = GetParam();
  store({{Key::showmoon, c.showmoon},
         {Key::showfish, c.showfish},
         {Key::displayform, c.displayform},
         {Key::daytype, c.daytype}});
  if (c.runalarm) store({{Key::runalarm, c.runalarm}});
  startOn(QDate(2024, 6, c.june));
  EXPECT_EQ(ends, c.ends ? 1 : 0);
  EXPECT_EQ(tray.shown.size(), c.icons);
  EXPECT_EQ(alarmShown(), c.alarmShown);
  EXPECT_EQ(st().isVisible(), c.dataShown);
  if (c.ends) {
    EXPECT_TRUE(tray.calls.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUp,
    ::testing::Values(
        StartCase{"NothingToDoEndsAtOnce", "0", "0", "False", "1", 19, "3", true, 0, false, false},
        StartCase{"AMissingAlarmIsOff", "0", "0", nullptr, "1", 19, "3", true, 0, false, false},
        StartCase{"OnlyTrueSwitchesTheAlarmOn", "0", "0", "true", "1", 19, "3", true, 0, false,
                  false},
        StartCase{"AlarmAloneStillScans", "0", "0", "True", "1", 19, "3", false, 0, true, false},
        StartCase{"IconsAndTheDataWindow", "1", "1", "False", "1", 19, "3", false, 2, false, true},
        StartCase{"IconWithoutAWindow", "1", "0", "False", "0", 19, "3", false, 1, false, false},
        StartCase{"TheAlarmKeepsTheDataWindowHidden", "1", "1", "True", "1", 19, "3", false, 2,
                  true, false},
        // An alarm that finds nothing with no icon and no window leaves nothing to reach.
        StartCase{"NothingFoundNothingShownEnds", "0", "0", "True", "0", 18, "0", true, 0, false,
                  false},
        StartCase{"NothingFoundTheDataWindowStays", "0", "0", "True", "1", 18, "0", false, 0, false,
                  true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompanionFixture, AnEmptyStoreShowsBothIconsAndTheDataWindow) {
  start();
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(tray.shown.size(), 2);
  EXPECT_TRUE(st().isVisible());
  EXPECT_FALSE(alarmShown());
  EXPECT_EQ(stored(Key::showmoon), "1");
  EXPECT_EQ(stored(Key::showfish), "1");
}

TEST_F(CompanionFixture, ThePredictionIconComesFirstAndEachIconHasItsOwnerAndTip) {
  start();
  ASSERT_EQ(tray.shown.size(), 2);
  const NotifyIconData &fish = tray.shown[0];
  const NotifyIconData &moon = tray.shown[1];
  EXPECT_EQ(fish.hWnd, &alarm());
  EXPECT_EQ(moon.hWnd, &st());
  EXPECT_EQ(fish.szTip, "Fishing Prediction: Excellent");
  EXPECT_EQ(moon.szTip, "Moon Age: 12 Days");
  EXPECT_EQ(fish.hIcon, 201);
  EXPECT_EQ(moon.hIcon, 105);
  for (const NotifyIconData &icon : tray.shown) {
    EXPECT_EQ(icon.uFlags, 7u);
    EXPECT_EQ(icon.uCallbackMessage, 516u);
  }
  // The owners' images hold the pictures; the alarm window was made for its icon, hidden.
  EXPECT_EQ(st().Image1.PictureNumber(), 105);
  EXPECT_EQ(alarm().Image1.PictureNumber(), 201);
  EXPECT_FALSE(alarm().isVisible());
  // Today's values in the data window.
  EXPECT_EQ(st().Text9.Text(), "12");
  EXPECT_EQ(st().Picture1.PictureNumber(), 105);
  EXPECT_EQ(st().Picture2.BackColor(), 12582912);
  EXPECT_FALSE(st().Text2(0).Text().isEmpty());
  EXPECT_FALSE(st().Text4(1).Text().isEmpty());
}

TEST(IconTips, TheMoonAgeIsCutToFourCharactersAndEveryTipTo63) {
  EXPECT_EQ(moonAgeTip("12"), "Moon Age: 12 Days");
  EXPECT_EQ(moonAgeTip("12.345"), "Moon Age: 12.3 Days");
  EXPECT_EQ(predictionTip("Excellent").size(), 29);
  NotifyIconData data;
  data.setTip(QString(80, QLatin1Char('x')));
  EXPECT_EQ(data.szTip.size(), 63);
}

struct AlarmCase {
  const char *name;
  int june;
  const char *daytype;
  const char *daysinadvance;
  bool raised;
  const char *heading; // Label1(0)
  const char *count;   // Label2(0)
  const char *unit;    // Label10
  int foundJune;       // the day in the alarm window's date box
};

class AlarmScan : public CompanionFixture, public ::testing::WithParamInterface<AlarmCase> {};

// June 2024 at the default place: 5th and 6th "Fair", 7th "Good", 8th to 10th "Excellent",
// 17th and 18th "Fair", 19th "Excellent".
TEST_P(AlarmScan, TheFirstDayThatReachesTheLevelIsAnnounced) {
  const AlarmCase c = GetParam();
  store(
      {{Key::runalarm, "True"}, {Key::daytype, c.daytype}, {Key::daysinadvance, c.daysinadvance}});
  startOn(QDate(2024, 6, c.june));
  ASSERT_EQ(alarmShown(), c.raised);
  if (!c.raised) {
    EXPECT_FALSE(module().state.alarmscan);
    EXPECT_TRUE(st().isVisible());
    return;
  }
  Form1 &a = alarm();
  ActivationTracker::formActivated(a);
  EXPECT_EQ(a.Label1(0).Caption(), c.heading);
  EXPECT_EQ(a.Label2(0).Caption(), c.count);
  EXPECT_EQ(a.Label10.Caption(), c.unit);
  EXPECT_EQ(a.Text1.Text(),
            QLocale::system().toString(QDate(2024, 6, c.foundJune), QLocale::ShortFormat));
  EXPECT_TRUE(module().state.alarmscan);
  EXPECT_FALSE(st().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmScan,
    ::testing::Values(
        AlarmCase{"AllDaysIsToday", 17, "3", "9", true, "It's Quillmere:", "To", "day", 17},
        AlarmCase{"TodayOnlyWhenExcellent", 19, "0", "0", true, "It's Quillmere:", "To", "day", 19},
        AlarmCase{"TodayOnlyNotExcellent", 18, "0", "0", false, "", "", "", 0},
        AlarmCase{"OneDayAhead", 18, "0", "1", true, "It's Fishing time in:", "1", "Day", 19},
        AlarmCase{"TwoDaysAhead", 17, "0", "5", true, "It's Fishing time in:", "2", "Days", 19},
        AlarmCase{"TheNearerOfTwo", 5, "1", "5", true, "It's Fishing time in:", "2", "Days", 7},
        AlarmCase{"FairFindsToday", 5, "2", "5", true, "It's Quillmere:", "To", "day", 5},
        AlarmCase{"NoNumberScansTodayOnly", 18, "0", "soon", false, "", "", "", 0},
        AlarmCase{"AnUnknownTypeTakesEveryDay", 13, "7", "2", true, "It's Quillmere:", "To", "day",
                  13}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompanionFixture, TodayReadsInLargerRedTypeAndKeepsItsWordingAtTheNextActivation) {
  store({{Key::runalarm, "True"}, {Key::daytype, "3"}});
  start();
  Form1 &a = alarm();
  ActivationTracker::formActivated(a);
  EXPECT_EQ(a.Label2(0).FontSize(), 14);
  EXPECT_EQ(a.Label10.FontSize(), 14);
  EXPECT_EQ(a.Label10.ForeColor(), 255);
  ActivationTracker::formActivated(st());
  ActivationTracker::formActivated(a);
  EXPECT_EQ(a.Label1(0).Caption(), "It's Quillmere:");
  EXPECT_EQ(a.Label2(0).Caption(), "To");
  EXPECT_EQ(a.Label10.Caption(), "day");
}

TEST_F(CompanionFixture, TheAlarmWindowShowsTheDayFoundAndTheIconsKeepToday) {
  // 17 June: the 19th, two days on, is the first "Excellent" day.
  store({{Key::runalarm, "True"},
         {Key::daytype, "0"},
         {Key::daysinadvance, "5"},
         {Key::showmoon, "0"},
         {Key::showfish, "0"}});
  startOn(QDate(2024, 6, 17));
  ASSERT_TRUE(alarmShown());
  EXPECT_EQ(alarm().Text9.Text(), "12");
  EXPECT_EQ(alarm().Picture1.PictureNumber(), 105);
  EXPECT_EQ(alarm().Picture2.BackColor(), 12582912);
  EXPECT_EQ(st().Text9.Text(), "10");
  // Icons switched on now show the 17th, as the data window does, not the day found.
  st().cEnable.setValue(1);
  st().Check1.setValue(1);
  EXPECT_EQ(tray.iconOf(&st())->szTip, "Moon Age: 10 Days");
  EXPECT_EQ(tray.iconOf(&st())->hIcon, 104);
  EXPECT_EQ(tray.iconOf(&alarm())->szTip, "Fishing Prediction: Fair");
}

TEST_F(CompanionFixture, AJanuaryStartReadsTheMoonsOfTheYearBefore) {
  startOn(QDate(2025, 1, 10));
  EXPECT_EQ(solunar::tablesYear(module().state.tables), 2024);
  EXPECT_EQ(module().state.workdate != solunar::emptyDate, true);
  restart();
  startOn(QDate(2025, 2, 1));
  EXPECT_EQ(solunar::tablesYear(module().state.tables), 2025);
}

struct PlaceCase {
  const char *NorS;
  const char *WorE;
  double latitude;
  double longitude;
};

class Place : public CompanionFixture, public ::testing::WithParamInterface<PlaceCase> {};

// Only an exact "S" or "W" turns the sign: a lower-case letter is not recognised.
TEST_P(Place, LettersTurnTheSignsOnlyWhenExact) {
  const PlaceCase c = GetParam();
  store({{Key::latdeg, "41"},
         {Key::latmin, "30"},
         {Key::londeg, "174"},
         {Key::lonmin, "45"},
         {Key::gmt, "12"},
         {Key::NorS, c.NorS},
         {Key::WorE, c.WorE}});
  start();
  const solunar::ObserverPlace &place = module().state.place;
  EXPECT_DOUBLE_EQ(place.latitude, c.latitude);
  EXPECT_DOUBLE_EQ(place.longitude, c.longitude);
  EXPECT_DOUBLE_EQ(place.Gmt, 12);
  EXPECT_DOUBLE_EQ(place.GMTvar, -12);
}

INSTANTIATE_TEST_SUITE_P(Letters, Place,
                         ::testing::Values(PlaceCase{"S", "E", -41.5, 174.75},
                                           PlaceCase{"s", "w", 41.5, 174.75},
                                           PlaceCase{"N", "W", 41.5, -174.75}),
                         [](const auto &info) {
                           return caseName({info.param.NorS, info.param.WorE});
                         });

// The values the main window shows for a day at a place, computed as its date step does.
struct MainWindowDay {
  solunar::testing::RecordingDisplay boxes;
  int moonage = 0;
};

MainWindowDay mainWindowDay(const QDate &day, const solunar::ObserverPlace &place) {
  const ClockSymbols symbols = regionalClockSymbols();
  solunar::SolunarState main(solunar::Flavor::Main, symbols.am, symbols.pm);
  MainWindowDay shown;
  main.setDisplay(&shown.boxes);
  main.place = place;
  main.workdate = solunar::dateFromCivil(day.year(), day.month(), day.day());
  main.phaseTablesFor(main.workdate);
  main.calcmoon();
  shown.moonage = main.results.moonage;
  main.Sunriseset();
  main.datetext = QStringLiteral("%1 %2 %3")
                      .arg(day.day())
                      .arg(QLocale::c().monthName(day.month()))
                      .arg(day.year())
                      .toStdString();
  main.majorminor();
  main.setDisplay(nullptr);
  return shown;
}

// Over the turn of a year at a southern, eastern place, the data window shows for each day
// what the main program shows for it: the sun, the moon with its days without a rise or a
// set, the age of a January moon from the tables of the year before, and the periods.
TEST_F(CompanionFixture, EachBoxShowsTodayAsTheMainProgramDoesAtTheStoredPlace) {
  using solunar::DisplayRole;
  const solunar::ObserverPlace sydney{-(33 + 52 / 60.0), 151 + 12 / 60.0, 11, -11};
  int withoutMoonrise = 0;
  for (QDate day(2026, 12, 20); day <= QDate(2027, 1, 31); day = day.addDays(1)) {
    SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
    restart();
    store({{Key::latdeg, "33"}, {Key::latmin, "52"}, {Key::NorS, "S"}, {Key::londeg, "151"},
           {Key::lonmin, "12"}, {Key::WorE, "E"}, {Key::gmt, "11"}});
    startOn(day);
    const MainWindowDay main = mainWindowDay(day, sydney);
    const auto shown = [&](DisplayRole role) {
      return QString::fromStdString(main.boxes.text(role));
    };
    ST &w = st();
    EXPECT_EQ(w.Text2(0).Text(), shown(DisplayRole::SunriseBox));
    EXPECT_EQ(w.Text3(0).Text(), shown(DisplayRole::SunsetBox));
    EXPECT_EQ(w.Text10.Text(), shown(DisplayRole::DayLengthBox));
    EXPECT_EQ(w.Text2(1).Text(), shown(DisplayRole::MoonriseBox));
    EXPECT_EQ(w.Text3(1).Text(), shown(DisplayRole::MoonsetBox));
    EXPECT_EQ(w.Text9.Text(), QString::number(main.moonage));
    EXPECT_EQ(w.Text4(1).Text(), shown(DisplayRole::MajorAboveBox));
    EXPECT_EQ(w.Text5.Text(), shown(DisplayRole::MajorBelowBox));
    EXPECT_EQ(w.Text7.Text(), shown(DisplayRole::MinorAboveBox));
    EXPECT_EQ(w.Text8.Text(), shown(DisplayRole::MinorBelowBox));
    if (w.Text2(1).Text() == "No moonrise") ++withoutMoonrise;
  }
  EXPECT_GT(withoutMoonrise, 0); // the days looked at hold one without a moonrise
}

TEST_F(CompanionFixture, TheDefaultsPlaceTheCompanionAsStored) {
  start();
  const solunar::ObserverPlace &place = module().state.place;
  EXPECT_DOUBLE_EQ(place.latitude, -39);
  EXPECT_DOUBLE_EQ(place.longitude, -150);
  EXPECT_DOUBLE_EQ(place.Gmt, 13);
}

TEST_F(CompanionFixture, ToolTipsGoWhenTheSwitchIsOffAndAnUntickedStartChoiceIsStoredAgain) {
  store({{Key::textipshow, "False"}, {Key::displayform, "0"}});
  start();
  EXPECT_TRUE(st().Frame3.ToolTipText().isEmpty());
  EXPECT_TRUE(st().cmd(0).ToolTipText().isEmpty());
  EXPECT_EQ(st().Check2.Value(), 0);
  EXPECT_EQ(stored(Key::displayform), "0");
}

} // namespace
