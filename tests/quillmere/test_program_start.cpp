// The start of the main program: the welcome on the first start and its "&Ok" that waits
// for "&Regional settings", the folder stored at every start, the main window opened after
// the welcome, and a welcome closed by its frame.
#include "calendar/form1.h"
#include "calendar/form2.h"
#include "calendar/main_module.h"
#include "platform/settings_keys.h"
#include "quillmere/module_start.h"
#include "quillmere/program_start.h"
#include "tests/support/controls_input.h"
#include "tests/support/test_platform.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace quillmere;

namespace {

// Members are built in declaration order and before the constructor's body, so `start` exists
// before the body starts the module. That is why each test calls `begin()` itself: a test can
// first change the settings or the launcher, and only then let the start read them.
class ProgramStartTest : public ::testing::Test {
protected:
  // The tracker is reached by a static call, so what it holds outlives a fixture. Resetting it
  // here and in the destructor keeps one test's windows from showing in the next.
  ProgramStartTest() {
    ActivationTracker::reset();
    startMainModule(platform.services(), &colors);
    // A GNOME desktop with its regional tool, so the welcome's command starts something.
    platform.launcher.desktops = {QStringLiteral("GNOME")};
    // Only the bare name is given here; the launcher records the start under the full path,
    // "/usr/bin/gnome-control-center".
    platform.launcher.installed = {QStringLiteral("gnome-control-center")};
  }
  ~ProgramStartTest() override { ActivationTracker::reset(); }

  // An empty text means that no start has stored a folder yet, which is also what makes a start
  // the first one.
  QString storedFolder() {
    return platform.settings.GetSetting(SharedSettings, SettingKeys::quillpath);
  }

  TestPlatform platform;
  RecordingColorPicker colors;
  // A count rather than a flag, so that a program ended twice would fail the tests that expect 1.
  int ended = 0;
  // Declared last and so destroyed first: its callback reaches `ended` through `this`, and the
  // platform and the colour picker must still stand while it goes.
  ProgramStart start{[this] { ++ended; }};
};

// Follows the whole path of a first start in order: Command1 disabled, Command2 enabling it, then
// Command1 closing the welcome, storing the folder and opening the main window.
TEST_F(ProgramStartTest, FirstStartWaitsForTheRegionalSettingsBeforeOkGoesOn) {
  start.begin();
  Form2 &welcome = *start.welcome();
  ASSERT_TRUE(welcome.isVisible());
  EXPECT_EQ(welcome.Caption(), "  Welcome first time user");
  EXPECT_FALSE(welcome.Sizable());
  EXPECT_FALSE(welcome.Command1.Enabled());
  // Neither the main window nor the stored folder may exist yet; both come only with "&Ok".
  EXPECT_EQ(start.mainWindow(), nullptr);
  EXPECT_TRUE(storedFolder().isEmpty());

  // "&Ok" does nothing while it is disabled.
  clickControl(welcome.Command1);
  EXPECT_TRUE(welcome.isVisible());

  // Clicked twice on purpose: the command stays usable after the first click, and each click
  // starts the panel again, so the launcher's list must hold two equal entries.
  clickControl(welcome.Command2);
  clickControl(welcome.Command2);
  EXPECT_TRUE(welcome.Command1.Enabled());
  const RecordingProcessLauncher::Start panel{QStringLiteral("/usr/bin/gnome-control-center"),
                                              {QStringLiteral("region")}};
  EXPECT_EQ(platform.launcher.started, (QList<RecordingProcessLauncher::Start>{panel, panel}));

  clickControl(welcome.Command1);
  EXPECT_FALSE(welcome.isVisible());
  // The folder is stored at this point and not in `begin()`, so a welcome left unanswered still
  // counts as a first start next time.
  EXPECT_EQ(storedFolder(), platform.program.folder);
  ASSERT_NE(start.mainWindow(), nullptr);
  EXPECT_TRUE(start.mainWindow()->isVisible());
  EXPECT_TRUE(start.mainWindow()->Loaded());
  EXPECT_EQ(ended, 0);
}

// What enables "&Ok" is the click, not a successful launch. If it depended on the launch, a user
// whose desktop cannot start the panel could never get past the welcome.
TEST_F(ProgramStartTest, APanelThatCannotStartStillEnablesOkAndShowsNoMessage) {
  platform.launcher.startSucceeds = false;
  start.begin();
  clickControl(start.welcome()->Command2);
  EXPECT_TRUE(start.welcome()->Command1.Enabled());
  EXPECT_TRUE(platform.messages.shown.isEmpty());
}

// Any stored folder marks a later start, even one that differs from where the program now runs.
// The old "/a/moved/folder" must be replaced by the current folder.
TEST_F(ProgramStartTest, LaterStartOpensTheMainWindowAtOnceAndStoresTheFolderAgain) {
  platform.settings.SaveSetting(SharedSettings, SettingKeys::quillpath, "/a/moved/folder");
  start.begin();
  EXPECT_FALSE(start.welcome()->isVisible());
  // The welcome can still be asked for here and is not null; it is unloaded rather than absent.
  EXPECT_TRUE(start.welcome()->isUnloaded());
  ASSERT_NE(start.mainWindow(), nullptr);
  EXPECT_TRUE(start.mainWindow()->isVisible());
  EXPECT_EQ(storedFolder(), platform.program.folder);
  EXPECT_FALSE(storedFolder().endsWith(QLatin1Char('/')));
  EXPECT_EQ(ended, 0);
}

// Closing by the frame is not an "&Ok": it runs the end callback once and goes no further, so the
// settings stay as they were.
TEST_F(ProgramStartTest, ClosingTheWelcomeByItsFrameEndsTheProgramAndStoresNothing) {
  start.begin();
  start.welcome()->close();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(start.mainWindow(), nullptr);
  EXPECT_TRUE(storedFolder().isEmpty());

  // So the next start shows the welcome again.
  ProgramStart next([] {});
  // This second start has an empty callback of its own and shares only the platform's settings
  // with the first, so the missing folder is what brings the welcome back.
  next.begin();
  EXPECT_TRUE(next.welcome()->isVisible());
}

// A folder is stored beforehand only to skip the welcome and reach the main window directly.
TEST_F(ProgramStartTest, TheMainWindowsExitEndsTheProgram) {
  platform.settings.SaveSetting(SharedSettings, SettingKeys::quillpath, "/somewhere");
  start.begin();
  clickControl(start.mainWindow()->Command3);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(start.mainWindow()->isVisible());
}

// Needs no ProgramStart, so it builds the window by itself; the module is still started first, as
// in the fixture.
TEST(WelcomeTexts, EveryLabelCarriesItsSentences) {
  TestPlatform platform;
  RecordingColorPicker colors;
  startMainModule(platform.services(), &colors);
  Form2 welcome;
  EXPECT_EQ(welcome.Label1.Caption(), "Welcome To Quillmere");
  EXPECT_EQ(welcome.Label1.ForeColor(), 12582912);
  EXPECT_DOUBLE_EQ(welcome.Label1.FontSize(), 13.5);
  EXPECT_EQ(welcome.Label7.Caption(), "Important Setup Information");
  EXPECT_EQ(welcome.Label7.ForeColor(), 192);
  EXPECT_EQ(welcome.Command1.Caption(), "&Ok");
  EXPECT_EQ(welcome.Command2.Caption(), "&Regional settings");
  EXPECT_LT(welcome.Command1.Left(), welcome.Command2.Left());

  // Each sentence begins a line of its own where the design began it with a run of blanks.
  const struct {
    // A reference into `welcome`, which therefore has to outlive the table.
    const Label &label;
    QStringList lines;
  } labels[] = {
      {welcome.Label2,
       {"This is the first time you are using Quillmere.",
        "In order for this program to display the correct data for your location, please "
        "enter your location coordinates by selecting:",
        "| Settings | Program Settings | on the menu bar of the main program."}},
      {welcome.Label3,
       {"Testing has revealed that the Regional Settings on some Windows operating system's "
        "are not configured correctly.",
        "Most of the time these settings are correct and do not need to be modified. To ensure "
        "correct operation of Quillmere, click the regional settings button below and check "
        "that the following Regional Settings are correct:"}},
      {welcome.Label4,
       {"1.   Under the Regional Settings Tab:",
        "Check the country settings are correct for your location."}},
      {welcome.Label5,
       {"2.   Under the Time Tab:",
        "Check the Time Separator is not blank and should be the \" : \" symbol.",
        "Check the AM symbol is not blank and should be the \" am \" symbol.",
        "Check the PM symbol is not blank and should be the \" pm \" symbol."}},
      {welcome.Label6,
       {"3.   Under the Date Tab:",
        "Check the Date Separator is not blank and should be the \" / \" symbol."}},
  };
  // The texts are compared as whole lists, so a missing, extra or misplaced line break fails as
  // well as a wrong word. The height check allows 15 twips, one pixel at 96 dots an inch, for
  // rounding between twips and whole pixels.
  for (const auto &l : labels) {
    SCOPED_TRACE(l.label.Name().toStdString());
    EXPECT_EQ(l.label.Caption().split(QLatin1Char('\n')), l.lines);
    // The whole text fits: the label is as tall as its wrapped lines need.
    EXPECT_GE(l.label.Height() + 15,
              pixelsToTwipsY(l.label.label()->heightForWidth(twipsToPixelsX(l.label.Width()))));
  }
}

} // namespace
