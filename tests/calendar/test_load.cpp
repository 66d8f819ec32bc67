// The main window's load and unload: what it reads from the store (and what it does with
// texts that do not convert), today in the date boxes, the quiet period, what closing stores,
// "&Exit", and the focus parking of the frames.
#include "form1_fixture.h"

#include "platform/settings_keys.h"
#include "solunar/days_ahead.h"
#include "tests/support/controls_input.h"

#include <functional>

using namespace quillmere;

namespace {

namespace Keys = SettingKeys;

using LoadTest = Form1Fixture;

// Copies the rows in list order, so one comparison checks the texts, their order and their number.
QStringList items(const ComboBox &list) {
  QStringList all;
  for (int i = 0; i < list.ListCount(); ++i)
    all << list.List(i);
  return all;
}

// Returns the index of the one checked item, -1 when none is checked and -2 when several are.
// Comparing with a type from 0 to 7 therefore also proves that no other item is checked.
int checkedChartType(Form1 &f) {
  int checked = -1;
  const auto chartItems = f.chartTypeItems();
  for (int type = 0; type < 8; ++type) {
    if (!chartItems[type]->Checked()) continue;
    if (checked != -1) return -2; // more than one
    checked = type;
  }
  return checked;
}

TEST_F(LoadTest, EmptyStoreOpensOnTodayWithTheDefaultsAndComputesNothing) {
  form().Load();
  Form1 &f = form();
  EXPECT_EQ(f.Combo3.Text(), "");
  EXPECT_EQ(items(f.Combo3), QStringList{"New Location"});
  EXPECT_TRUE(module().monthfirst);
  EXPECT_LT(f.Combo1.Left(), f.Text1.Left());
  EXPECT_TRUE(f.mnutextip.Checked());
  EXPECT_FALSE(f.Frame1.ToolTipText().isEmpty());
  EXPECT_EQ(f.WindowState(), 0);
  EXPECT_EQ(f.ahha, "C08000");
  // The same colour as the text above it: hexadecimal C08000 is 12615680.
  EXPECT_EQ(f.chart().backdropColor(), 12615680);
  EXPECT_EQ(f.chart().chartType(), 1);
  EXPECT_EQ(checkedChartType(f), 1);
  EXPECT_EQ(f.al, 1);

  // Today, 15 June 2024, a Saturday.
  EXPECT_EQ(f.Text1.Text(), "15");
  EXPECT_EQ(f.Combo1.Text(), "June");
  EXPECT_EQ(f.Text10.Text(), "2024");
  EXPECT_EQ(f.Label10.Caption(), "Saturday");
  // Saturday is 7, so the days count from Sunday as 1.
  EXPECT_EQ(f.myweekday, 7);
  EXPECT_EQ(f.MyDate, solunar::dateFromCivil(2024, 6, 15));
  EXPECT_EQ(state().datetext, "15 June 2024");
  EXPECT_EQ(state().workdate, f.MyDate);

  // The quiet period lasts until the first refresh; nothing is computed before it.
  EXPECT_TRUE(f.startflag);
  EXPECT_FALSE(f.errorflag);
  EXPECT_FALSE(f.starty);
  // Year 0 means that no year's tables have been built yet.
  EXPECT_EQ(solunar::tablesYear(state().tables), 0);
  EXPECT_EQ(f.chart().rowCount(), 0);
  EXPECT_TRUE(f.Label13.Caption().isEmpty());
}

TEST_F(LoadTest, StoredSettingsAreRestoredAndTextsThatDoNotConvertTakeTheirDefaults) {
  const struct {
    // Texts as stored. "9" and "-1" are numbers outside the eight types: the chart falls back to
    // type 1 but no menu item is checked. "x" does not convert and becomes 1 early enough to check
    // item 1 as well.
    const char *winstate, *graphstyle, *chartcolor, *textipshow, *nlist;
    int state, type, checkedType;
    // The colour in hexadecimal without leading zeros: 255 gives FF and 0 gives 0. "blue" and "-5"
    // both give the default.
    const char *ahha;
    // Of these texts only "False" turns the tips off; "maybe" and the empty text leave them on.
    bool tips;
    QStringList locations;
  } cases[] = {
      {"2", "6", "255", "False", "2", 2, 6, 6, "FF", false, {"New Location", "Lake", "River"}},
      {"1", "0", "16777215", "True", "1", 1, 0, 0, "FFFFFF", true, {"New Location", "Lake"}},
      {"0", "9", "0", "True", "0", 0, 1, -1, "0", true, {"New Location"}},
      {"big", "x", "blue", "maybe", "many", 0, 1, 1, "C08000", true, {"New Location"}},
      {"7", "-1", "-5", "", "-3", 0, 1, -1, "C08000", true, {"New Location"}},
  };
  // Both places stay stored through all the cases, so nlist alone decides how many are listed: 1
  // lists Lake without River, and "many" or -3 lists neither.
  store().SaveSetting(LocationList, Keys::place(1), "Lake");
  store().SaveSetting(LocationList, Keys::place(2), "River");
  store().SaveSetting(SharedSettings, Keys::currentloc, "River");
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.winstate) + " " + c.graphstyle + " " + c.chartcolor);
    store().SaveSetting(MainSettings, Keys::winstate, c.winstate);
    store().SaveSetting(MainSettings, Keys::graphstyle, c.graphstyle);
    store().SaveSetting(MainSettings, Keys::Chartcolor, c.chartcolor);
    store().SaveSetting(SharedSettings, Keys::textipshow, c.textipshow);
    store().SaveSetting(LocationList, Keys::nlist, c.nlist);
    // The settings are read during Load, so each case needs a new window over the same store.
    rebuildWindow();
    form().Load();
    Form1 &f = form();
    EXPECT_EQ(f.WindowState(), c.state);
    EXPECT_EQ(f.chart().chartType(), c.type);
    EXPECT_EQ(checkedChartType(f), c.checkedType);
    EXPECT_EQ(f.ahha, c.ahha);
    EXPECT_EQ(f.mnutextip.Checked(), c.tips);
    EXPECT_EQ(f.Frame1.ToolTipText().isEmpty(), !c.tips);
    EXPECT_EQ(f.Combo3.Text(), "River");
    // The current location is restored as plain text, not as a choice, even in the first case,
    // where River is in the list.
    EXPECT_EQ(f.Combo3.ListIndex(), -1);
    EXPECT_EQ(items(f.Combo3), c.locations);
  }
}

class DecemberLoad : public Form1Fixture {
protected:
  DecemberLoad() : Form1Fixture(QDateTime(QDate(2025, 12, 25), QTime(9, 0))) {}
};

TEST_F(DecemberLoad, DatetextCarriesTheMonthsOwnLeadingBlankUntilTheFirstRefresh) {
  form().Load();
  // Two blanks: one follows the day and one belongs to the month's text. The first refresh, run by
  // Activateform below, writes the date again with a single blank.
  EXPECT_EQ(state().datetext, "25  December 2025");
  EXPECT_EQ(state().workdate, solunar::dateFromCivil(2025, 12, 25));
  EXPECT_EQ(form().Label10.Caption(), "Thursday");
  form().Activateform();
  EXPECT_EQ(state().datetext, "25 December 2025");
}

TEST_F(LoadTest, ClosingByTheFrameOrByExitStoresTheChartTypeAndWindowState) {
  for (bool byExit : {false, true}) {
    SCOPED_TRACE(byExit ? "Exit" : "frame");
    rebuildWindow();
    int ended = 0;
    // Counts the calls in place of ending the program, which would stop the test run.
    form().endProgram = [&] { ++ended; };
    form().Load();
    // The two rounds use different values, so the second cannot pass on what the first left in the
    // store.
    form().chooseChartType(byExit ? 3 : 5);
    form().setWindowState(byExit ? 2 : 1);
    if (byExit)
      clickControl(form().Command3);
    else
      form().close();
    EXPECT_TRUE(form().isUnloaded());
    EXPECT_EQ(form().CResize, nullptr);
    EXPECT_EQ(ended, byExit ? 1 : 0);
    EXPECT_EQ(store().GetSetting(MainSettings, Keys::graphstyle), byExit ? "3" : "5");
    EXPECT_EQ(store().GetSetting(MainSettings, Keys::winstate), byExit ? "2" : "1");

    // The next start reopens the window as it was.
    rebuildWindow();
    form().Load();
    EXPECT_EQ(form().chart().chartType(), byExit ? 3 : 5);
    EXPECT_EQ(form().WindowState(), byExit ? 2 : 1);
  }
}

TEST_F(LoadTest, ClicksOnTheBackgroundAndFramesParkTheFocusOnTheDaySpinner) {
  // A widget has the keyboard focus only in an active window, so the checks below depend on this.
  ASSERT_TRUE(showAndActivate(form()));
  Form1 &f = form();
  const struct {
    const char *what;
    std::function<void()> click;
    bool parks;
  } cases[] = {
      {"background", [&] { f.Form_Click(); }, true},
      {"Lunar distance", [&] { clickControl(f.Frame1); }, true},
      {"Prediction", [&] { clickControl(f.Frame2); }, true},
      {"Graph days", [&] { clickControl(f.Frame3); }, true},
      {"Moon", [&] { clickControl(f.Frame5(1)); }, true},
      {"Major", [&] { clickControl(f.Frame6); }, true},
      {"Date", [&] { clickControl(f.Dateframe); }, false},
      {"Sun", [&] { clickControl(f.Frame50(0)); }, false},
      {"Minor", [&] { clickControl(f.Frame51(2)); }, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the day box; a click that does not park must leave the focus there.
    f.Text1.SetFocus();
    c.click();
    EXPECT_EQ(f.UpDown1.hasFocus(), c.parks);
    EXPECT_EQ(f.Text1.hasFocus(), !c.parks);
  }

  // Taking the focus from the month list applies a month chosen while it had the focus.
  showDate(31, 1, 2024);
  f.Combo1.SetFocus();
  f.startflag = true; // the choice itself computes nothing
  // Item 1 is February, as the list counts from 0.
  chooseItem(f.Combo1, 1);
  f.startflag = false;
  ASSERT_EQ(state().datetext, "31 January 2024");
  // Parking takes the focus from the month list, and that applies the choice. February 2024 has no
  // 31st, and the date becomes 1 March, the day after the month's end, not 2 March as counting the
  // extra days on would give.
  clickControl(f.Frame2);
  EXPECT_TRUE(f.UpDown1.hasFocus());
  EXPECT_EQ(state().datetext, "1 March 2024");
}

} // namespace
