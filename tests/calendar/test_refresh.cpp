// The full refresh of the main window: when it runs, the place and offset it builds from the
// store, the chart days, the January rule, a typed day that forms no date, and what it
// leaves on the window for the displayed date.
#include "form1_fixture.h"

#include "calendar/form2.h"
#include "printing/form4.h"
#include "platform/settings_keys.h"
#include "solunar/days_ahead.h"
#include "solunar/recording_display.h"
#include "tests/support/computers_zone.h"
#include "tests/support/controls_input.h"
#include "tests/support/recording_printer.h"

#include <QLocale>

#include <cmath>

using namespace quillmere;

namespace {

using solunar::CivilDate;
namespace Keys = SettingKeys;

class RefreshTest : public Form1Fixture {
protected:
  void SetUp() override { form().Load(); }

  void storeShared(const char *key, const char *text) {
    store().SaveSetting(SharedSettings, QString::fromLatin1(key), text);
  }

  std::string distanceOf(int day, int month, int year) {
    const solunar::Date shown = solunar::dateFromCivil(year, month, day);
    return std::to_string(solunar::moonDistance(shown).kilometres);
  }
};

TEST_F(RefreshTest, RunsAtEachReturnFromAnotherWindowOfTheProgramOnly) {
  // With an empty store the name check fails at every refresh, which makes each one visible.
  Form2 other;
  other.Load();
  const auto refreshes = [&] { return platform.messages.shown.size(); };
  ActivationTracker::formActivated(form());
  EXPECT_EQ(refreshes(), 1);
  ActivationTracker::formActivated(form()); // back from another program
  EXPECT_EQ(refreshes(), 1);
  ActivationTracker::formActivated(other);
  ActivationTracker::formActivated(form());
  EXPECT_EQ(refreshes(), 2);
}

TEST_F(RefreshTest, EmptyStoreShowsTheNameMessageSavesNothingAndComputesForWhatThePanelShows) {
  form().Activateform();
  ASSERT_EQ(platform.messages.shown.size(), 1);
  const MessageBoxRequest &box = platform.messages.shown.first();
  EXPECT_TRUE(
      box.text.startsWith("No name has been entered for your location. Please enter a name."));
  EXPECT_EQ(box.icon, MessageIcon::Critical);
  EXPECT_EQ(box.title, MainProgramTitle);
  for (const char *key : {Keys::latdeg, Keys::londeg, Keys::gmt, Keys::currentloc})
    EXPECT_EQ(store().GetSetting(SharedSettings, key, "missing"), "missing") << key;

  // The panel's 0 N, 0 W and the computer's offset, ten hours ahead here.
  ASSERT_EQ(form().Text17.Text(), "10");
  const solunar::ObserverPlace &place = state().place;
  EXPECT_EQ(place.latitude, 0.0);
  EXPECT_EQ(place.longitude, 0.0);
  EXPECT_EQ(place.Gmt, 10.0);
  EXPECT_EQ(place.GMTvar, -10.0);
  EXPECT_TRUE(state().moonorth);
  EXPECT_TRUE(state().phaselabelon);
  EXPECT_FALSE(form().startflag);
  EXPECT_FALSE(form().errorflag);
  EXPECT_EQ(form().graphday, 15);
  EXPECT_EQ(form().Text11(0).Text(), "15");
}

TEST_F(RefreshTest, BuildsThePlaceAndOffsetFromTheStoredTexts) {
  // No location name is stored, so the validation saves nothing over these values.
  const struct {
    const char *latdeg, *latmin, *NorS, *londeg, *lonmin, *WorE; // nullptr: not stored
    const char *gmt;
    double latitude, longitude, Gmt;
  } cases[] = {
      {"39", "30", "S", "174", "45", "E", "-3.5", -39.5, 174.75, -3.5},
      {"51", "30", "N", "0", "7", "W", "5.5", 51.5, -7.0 / 60, 5.5},
      {"10", "0", "N", "20", "30", nullptr, "0", 10.0, -20.5, 0.0},
      {"10", "15", nullptr, "20", "0", "w", "10", 10.25, 20.0, 10.0}, // only "W" is west
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.latdeg) + " " + c.londeg + " gmt " + c.gmt);
    const std::pair<const char *, const char *> values[] = {
        {Keys::latdeg, c.latdeg}, {Keys::latmin, c.latmin}, {Keys::NorS, c.NorS},
        {Keys::londeg, c.londeg}, {Keys::lonmin, c.lonmin}, {Keys::WorE, c.WorE},
        {Keys::gmt, c.gmt}};
    for (const auto &[key, text] : values) {
      if (text)
        storeShared(key, text);
      else
        store().DeleteSetting(SharedSettings, key);
    }
    form().Activateform();
    const solunar::ObserverPlace &place = state().place;
    EXPECT_DOUBLE_EQ(place.latitude, c.latitude);
    EXPECT_DOUBLE_EQ(place.longitude, c.longitude);
    EXPECT_DOUBLE_EQ(place.Gmt, c.Gmt);
    EXPECT_DOUBLE_EQ(place.GMTvar, -c.Gmt);
  }
  storeShared(Keys::moonorth, "False");
  form().Activateform();
  EXPECT_FALSE(state().moonorth);
}

TEST_F(RefreshTest, PhaseTablesAreThoseOfTheYearBeforeInJanuary) {
  const struct {
    CivilDate shown;
    int tablesYear;
  } cases[] = {{{2026, 1, 15}, 2025}, {{2026, 2, 15}, 2026}, {{2026, 12, 31}, 2026}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.shown.month);
    showDate(c.shown.day, c.shown.month, c.shown.year);
    state().tables = {};
    form().Activateform();
    EXPECT_EQ(solunar::tablesYear(state().tables), c.tablesYear);
    EXPECT_EQ(state().workdate,
              solunar::dateFromCivil(c.shown.year, c.shown.month, c.shown.day) + 1);
  }
}

TEST_F(RefreshTest, ChartDaysComeFromTheStoreAndRunAcrossTheYearEnd) {
  const struct {
    const char *stored; // nullptr: not stored
    int rows;
  } cases[] = {{"60", 60}, {nullptr, 15}, {"abc", 15}, {"7.6", 8}, {"100", 60}, {"0", 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
    if (c.stored)
      store().SaveSetting(MainSettings, Keys::graphday, c.stored);
    else
      store().DeleteSetting(MainSettings, Keys::graphday);
    showDate(15, 12, 2025);
    form().Activateform();
    EXPECT_EQ(form().graphday, c.rows);
    EXPECT_EQ(form().Text11(0).Text(), QString::number(c.rows));
    EXPECT_EQ(form().chart().rowCount(), c.rows);
  }
  // The 60 days of the first case, month first as a first start has it.
  store().SaveSetting(MainSettings, Keys::graphday, "60");
  form().Activateform();
  const ChartWidget &chart = form().chart();
  EXPECT_EQ(chart.rowLabel(1), "12/15");
  EXPECT_EQ(chart.rowLabel(17), "12/31");
  EXPECT_EQ(chart.rowLabel(18), "1/1");
  EXPECT_EQ(chart.rowLabel(60), "2/12");
}

TEST_F(RefreshTest, LeavesTheDisplayedDatesCaptionPictureAndDistance) {
  // A full moon, with the new moon two weeks later among the chart days, at an offset of 13.
  storeShared(Keys::gmt, "13");
  showDate(22, 6, 2024);
  form().Activateform();
  EXPECT_EQ(state().datetext, "22 June 2024");
  EXPECT_TRUE(form().Label14.Visible());
  EXPECT_EQ(form().Label14.Caption(), "Full Moon");
  EXPECT_EQ(form().Label13.Caption().toStdString(), distanceOf(22, 6, 2024));
  EXPECT_NE(distanceOf(22, 6, 2024), distanceOf(23, 6, 2024));

  // The moon picture, the prediction and the age are those of the displayed date, not of the
  // last chart day. At offset 13 the full moon falls at 2:08 PM on 22 June and
  // the new moon before it on 7 June (tools/sky_figures.py, by another method than the
  // program's): picture 106, age 15, "Excellent". The program's time may differ by a minute.
  const QTime fullMoonAt = QTime::fromString(form().Label18.Caption(), QStringLiteral("hh:mm AP"));
  ASSERT_TRUE(fullMoonAt.isValid()) << form().Label18.Caption().toStdString();
  EXPECT_LE(std::abs(fullMoonAt.secsTo(QTime(14, 8))), 2 * 60);
  EXPECT_EQ(form().Image3.PictureNumber(), 106);
  EXPECT_EQ(form().Picture2.BackColor(), 12582912);
  EXPECT_EQ(form().Text9.Text(), "15");
  EXPECT_EQ(form().Image5.ToolTipText(), "Displayed date fishing prediction : Excellent");
  EXPECT_FALSE(form().Text2(2).Text().isEmpty());
  EXPECT_FALSE(form().Text4(1).Text().isEmpty());
}

// The first start on a computer in London in summer, with nothing stored: the computer's zone
// is an hour ahead of Greenwich, and the window, the printed page and the place the journal
// computes with all follow what the settings panel shows.
class FirstStart : public Form1Fixture {
protected:
  FirstStart() {
    module().services.timeZone = &computersZone;
    module().printDestination = &printers;
  }
  ~FirstStart() override { closeWindow(); }

  // The sun's texts for a day at a place.
  static std::pair<std::string, std::string> sunOf(const solunar::ObserverPlace &place,
                                                   int day, int month, int year) {
    const solunar::SunDay sun =
        solunar::sunDay(solunar::dateFromCivil(year, month, day), place, {});
    return {sun.sunrisetext.value_or(""), sun.sunsettext.value_or("")};
  }

  ComputersZone london{"Europe/London"};
  SystemTimeZone computersZone{platform.clock};
  RecordingPrintDestination printers;
};

TEST_F(FirstStart, TheWindowAndThePrintedPageComputeForThePlaceAndOffsetThePanelShows) {
  Form1 &f = form();
  f.Load();
  ASSERT_TRUE(showAndActivate(f));
  // Nothing is saved until the location has a name.
  ASSERT_EQ(platform.messages.shown.size(), 1);
  EXPECT_EQ(store().GetSetting(SharedSettings, Keys::gmt, "(none)"), "(none)");
  EXPECT_EQ(f.Check3.Value(), 1);
  ASSERT_EQ(f.Text17.Text(), "1");
  EXPECT_TRUE(f.Label17.Visible());
  const QString zone = f.Text16.Text();
  EXPECT_NE(zone, "Custom");

  const solunar::ObserverPlace panels{0, 0, 1, -1};
  EXPECT_EQ(state().place.latitude, panels.latitude);
  EXPECT_EQ(state().place.longitude, panels.longitude);
  EXPECT_EQ(state().place.Gmt, panels.Gmt);
  EXPECT_EQ(state().place.GMTvar, panels.GMTvar);
  // At 0 degrees the sun rises about six o'clock Greenwich time: seven in the morning here.
  const auto [sunrise, sunset] = sunOf(panels, 15, 6, 2024);
  EXPECT_TRUE(QString::fromStdString(sunrise).startsWith("06:")) << sunrise;
  EXPECT_TRUE(QString::fromStdString(sunrise).endsWith(" AM")) << sunrise;
  EXPECT_TRUE(QString::fromStdString(sunset).endsWith(" PM")) << sunset;
  EXPECT_EQ(f.Text2(2).Text().toStdString(), sunrise);
  EXPECT_EQ(f.Text32(2).Text().toStdString(), sunset);

  // The month's page with the sun's times, as the user asks for it.
  chooseMenuItem(f.mnuprintcal);
  Form4 *dialog = windows().printDialog.ifOpen();
  ASSERT_NE(dialog, nullptr);
  clickControl(dialog->Check1);
  clickControl(dialog->Command1);
  ASSERT_EQ(printers.printers.size(), 1u);
  const RecordingPrinter &page = printers.last();
  EXPECT_NE(page.findText("Location: Lat: 0. 0' N   Lon: 0. 0' W  Gmt: 1 hrs  " + zone), nullptr);
  const QList<PrintOp> texts = page.texts();
  const QString fifteenth = QStringLiteral(" 15");
  qsizetype at = 0;
  while (at < texts.size() && !(texts[at].fontSize == 20 && texts[at].text == fifteenth))
    ++at;
  while (at < texts.size() && !texts[at].text.startsWith("S  Rise: "))
    ++at;
  ASSERT_LT(at, texts.size());
  EXPECT_EQ(texts[at].text.toStdString(), "S  Rise: " + sunrise + "  Set: " + sunset);
}

// West of Greenwich the computer's offset is negative, and the plus sign, which nothing
// stored yet switches on by default, stays hidden rather than standing as "+ -4".
TEST_F(FirstStart, AComputerWestOfGreenwichShowsItsOffsetWithoutThePlusSign) {
  ComputersZone newYork{"America/New_York"};
  Form1 &f = form();
  f.Load();
  ASSERT_TRUE(showAndActivate(f));
  ASSERT_EQ(f.Text17.Text(), "-4");
  EXPECT_FALSE(f.Label17.Visible());
  EXPECT_EQ(state().place.Gmt, -4);
}

// The roll keeps the year in 1901 to 2200, as a date step does, and what the date alone
// decides (the weekday, "&Today") follows the rolled date.
TEST_F(RefreshTest, ATypedDayThatFormsNoDateIsRolledAsADateStepRollsIt) {
  const struct {
    CivilDate before;
    const char *typed;
    CivilDate shown;
  } cases[] = {
      {{2024, 2, 15}, "31", {2024, 3, 1}},    {{2024, 2, 15}, "", {2024, 1, 31}},
      {{2024, 2, 15}, "x", {2024, 1, 31}},    {{2024, 2, 15}, "29", {2024, 2, 29}},
      {{2024, 6, 15}, "31", {2024, 7, 1}},    {{1901, 1, 1}, "", {1901, 12, 31}},
      {{2200, 12, 31}, "32", {2200, 1, 1}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.before.year) + " '" + c.typed + "'");
    showDate(c.before.day, c.before.month, c.before.year);
    form().Text1.setText(QString::fromLatin1(c.typed));
    form().Activateform();
    EXPECT_EQ(form().Text1.Text().toInt(), c.shown.day);
    EXPECT_EQ(form().Combo1.ListIndex() + 1, c.shown.month);
    EXPECT_EQ(form().Text10.Text().toInt(), c.shown.year);
    const solunar::Date day = solunar::dateFromCivil(c.shown.year, c.shown.month, c.shown.day);
    EXPECT_EQ(solunar::dateFromText(state().datetext), day);
    EXPECT_EQ(solunar::tablesYear(state().tables), solunar::phaseTablesYear(day));
    EXPECT_EQ(form().chart().rowLabel(1),
              QStringLiteral("%1/%2").arg(c.shown.month).arg(c.shown.day));
    EXPECT_EQ(form().Label10.Caption(),
              QLocale::c().dayName(QDate(c.shown.year, c.shown.month, c.shown.day).dayOfWeek()));
    EXPECT_EQ(form().Command7.Visible(), day != module().clock().today());
    EXPECT_FALSE(form().startflag);
  }
  // The year spinner goes on from the year shown.
  clickDown(form().UpDown2);
  EXPECT_EQ(form().Text10.Text(), "2199");
}

} // namespace
