// The alarm window's buttons, blinking heading and closing, and the About box.
#include "companion_fixture.h"

#include "tests/support/controls_input.h"

namespace {

using namespace quillwatch;
namespace Key = SettingKeys;

// Raises the alarm window through a real start-up from stored settings, then works its buttons,
// timer and frame and looks at the recorded tray icons, program starts and help requests. Settings
// come before start because the start-up reads them. Day type 3 gives alarm level 0, the lowest in
// the rule, so the alarm comes up on the fixture's day. The count of ends tells whether the
// companion was asked to stop or goes on running.
class AlarmWindow : public CompanionFixture {
protected:
  // Raises the alarm for today with the given icon switches.
  void raise(const char *showmoon, const char *showfish) {
    store({{Key::runalarm, "True"},
           {Key::daytype, "3"},
           {Key::showmoon, showmoon},
           {Key::showfish, showfish},
           {Key::quillpath, "/opt/quillmere"}});
    start();
    ASSERT_TRUE(alarmShown());
  }
};

TEST_F(AlarmWindow, OkEndsWhenNoIconWasOnAtStartAndRemovesIconsSwitchedOnSince) {
  raise("0", "0");
  // The icon is added after the start. OK still ends the companion, because the choice rests on
  // the switches as they stood at the start, and the late icon has to go with it.
  st().cEnable.setValue(1);
  ASSERT_EQ(tray.shown.size(), 1);
  clickControl(alarm().Command1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(tray.shown.isEmpty());
  EXPECT_FALSE(alarmShown());
}

TEST_F(AlarmWindow, OkWithAnIconOnKeepsTheCompanionRunning) {
  struct Case {
    const char *displayform;
    bool dataShown;
  };
  for (const Case c : {Case{"0", false}, Case{"1", true}}) {
    SCOPED_TRACE(c.displayform);
    // Gives a fresh companion and sets ends to 0, but keeps the store, so displayform has to be
    // written before raise loads the window.
    restart();
    store({{Key::displayform, c.displayform}});
    raise("0", "1");
    alarm().Command1_Click();
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(alarmShown());
    EXPECT_EQ(st().isVisible(), c.dataShown);
    EXPECT_FALSE(module().state.alarmscan);
    EXPECT_EQ(tray.shown.size(), 1);
  }
}

TEST_F(AlarmWindow, TheHeadingBlinksByTickCountShownOrHidden) {
  raise("1", "1");
  Form1 &a = alarm();
  EXPECT_EQ(a.Timer1.Interval(), 1000);
  EXPECT_TRUE(a.Timer1.Enabled());
  EXPECT_EQ(a.Label3(0).ForeColor(), Form1::headingBlue);
  const int colours[] = {Form1::headingRed, Form1::headingBlue, Form1::headingRed};
  for (int tick = 0; tick < 3; ++tick) {
    // Hidden from the second tick on, to show that the colour goes on changing without a visible
    // window. The handler is called directly, so the test doesn't wait for the one-second
    // interval.
    if (tick == 1) a.Hide();
    a.Timer1_Timer();
    EXPECT_EQ(a.Label3(0).ForeColor(), colours[tick]) << "tick " << tick + 1;
  }
}

TEST_F(AlarmWindow, DeactivatingStoresTheLastStateAndKeepsTheWindowOpen) {
  raise("1", "1");
  // The box means "deactivate", so its value is stored inverted: ending on 1 leaves runalarm at
  // "False", and 0 brings back "True".
  for (int value : {1, 0, 1})
    alarm().Check1.setValue(value);
  EXPECT_EQ(stored(Key::runalarm), "False");
  EXPECT_TRUE(alarmShown());
  alarm().Check1.setValue(0);
  EXPECT_EQ(stored(Key::runalarm), "True");
}

TEST_F(AlarmWindow, RunQuillmereHidesAndStartsAndHelpOpensItsContext) {
  raise("1", "1");
  clickControl(alarm().Command2);
  EXPECT_FALSE(alarmShown());
  ASSERT_EQ(platform.launcher.started.size(), 1);
  EXPECT_EQ(platform.launcher.started[0].program, "/opt/quillmere/Quillmere2");
  alarm().Command3_Click();
  const HelpRequest expected{"/opt/quillmere/Quillmere.HLP", HelpCommand::Context, 50};
  EXPECT_EQ(platform.help.shown, QList({expected}));
}

TEST_F(AlarmWindow, ItsFrameOnlyHidesItAndItsIconStays) {
  raise("0", "1");
  Form1 *window = &alarm();
  // The prediction icon names this window as its owner, so closing may hide the window but must
  // keep the same object alive.
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(windows().findAlarmWindow(), window);
  EXPECT_EQ(tray.iconOf(window)->hWnd, window);
  EXPECT_EQ(ends, 0);
}

TEST_F(AlarmWindow, AddingThePredictionIconMakesTheWindowHiddenWithItsTimerRunning) {
  store({{Key::showmoon, "0"}});
  start();
  // Looks the window up without opening it, so a result that isn't null shows that the start-up
  // made it for the icon.
  Form1 *window = windows().findAlarmWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(window->Timer1.Enabled());
  EXPECT_EQ(window->Image1.PictureNumber(), 201);
}

TEST_F(CompanionFixture, TheAboutBoxShowsTitleAndVersionAndOpensItsHelp) {
  store({{Key::quillpath, "/opt/quillmere"}});
  start();
  st().mOpts_Click(3);
  frmAbout *about = windows().aboutBox.ifOpen();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->Caption(), " About Quillwatch");
  EXPECT_EQ(about->lblTitle.Caption(), "Quillwatch");
  EXPECT_EQ(about->lblVersion.Caption(), "Version 2.0.0");
  // Chosen again while it is open: the same box.
  st().mOpts_Click(3);
  EXPECT_EQ(windows().aboutBox.ifOpen(), about);
  about->cmdSysInfo_Click();
  const HelpRequest expected{"/opt/quillmere/Quillmere.HLP", HelpCommand::Context, 30};
  EXPECT_EQ(platform.help.shown, QList({expected}));
  // Enter and Escape both press OK.
  EXPECT_TRUE(about->cmdOK.Default());
  EXPECT_TRUE(about->cmdOK.Cancel());
  about->cmdOK_Click();
  EXPECT_EQ(windows().aboutBox.ifOpen(), nullptr);
  EXPECT_EQ(ends, 0);
}

} // namespace
