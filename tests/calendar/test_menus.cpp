// The main window's menu commands without a region of their own: the help topics, the
// regional settings, the mirrored moon pictures and the About box.
#include "form1_fixture.h"

#include "calendar/about_box.h"

#include "platform/settings_keys.h"
#include "solunar/prediction_scale.h"
#include "tests/support/controls_input.h"

#include <QApplication>

using namespace quillmere;

namespace {

namespace Keys = SettingKeys;

// Each test starts with the main window shown and activated for a stored, named place, and then
// drives it through its menu items.
class MenuCommands : public Form1Fixture {
protected:
  void SetUp() override {
    // Stored before the activation, which reads the store: without a location name it puts up a
    // message, and the list of shown messages would no longer be empty where a test expects that.
    store().SaveSetting(SharedSettings, Keys::currentloc, "London");
    store().SaveSetting(SharedSettings, Keys::latdeg, "51");
    store().SaveSetting(SharedSettings, Keys::latmin, "30");
    ASSERT_TRUE(showAndActivate(form()));
  }
  // Counts the visible boxes among Qt's top-level widgets rather than asking windows().aboutBox,
  // so a second box that the holder does not point to is counted too. A hidden box adds nothing.
  int openAboutBoxes() {
    int open = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (auto *about = dynamic_cast<frmAbout *>(widget))
        open += about->isVisible() ? 1 : 0;
    return open;
  }
};

TEST_F(MenuCommands, HelpTopicsOpensTheFinderOfTheHelpFileInTheProgramsFolder) {
  chooseMenuItem(form().mnuhelptopics);
  const HelpRequest finder{platform.program.folder + QStringLiteral("/Quillmere.HLP"),
                           HelpCommand::Finder, 0};
  // Comparing the whole list also proves that one click makes exactly one request.
  EXPECT_EQ(platform.help.shown, QList<HelpRequest>{finder});
}

TEST_F(MenuCommands, RegionalSettingsStartsTheDesktopsToolWhereThereIsOne) {
  // The desktop is named, but its tool is not yet listed as installed, so the first click must
  // start nothing.
  platform.launcher.desktops = {QStringLiteral("GNOME")};
  chooseMenuItem(form().mnuregional);
  EXPECT_TRUE(platform.launcher.started.isEmpty());

  platform.launcher.installed = {QStringLiteral("gnome-control-center")};
  chooseMenuItem(form().mnuregional);
  const RecordingProcessLauncher::Start panel{QStringLiteral("/usr/bin/gnome-control-center"),
                                              {QStringLiteral("region")}};
  // The list holds the second click's start alone, with the full path of the tool and "region" as
  // its only argument.
  EXPECT_EQ(platform.launcher.started, QList<RecordingProcessLauncher::Start>{panel});
  // This covers both clicks: the one that found no tool stays silent as well.
  EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(MenuCommands, ReverseMoonImageSwitchesThePictureSetAndStoresIt) {
  Form1 &f = form();
  const struct {
    int day, month, year;
    bool newOrFull;
  } cases[] = {{15, 6, 2024, false}, {6, 6, 2024, true}, {22, 6, 2024, true}, {20, 1, 2025, false}};
  for (const auto &c : cases) {
    showDate(c.day, c.month, c.year);
    f.datechanged();
    const int normal = f.Image3.PictureNumber();
    // Pictures 100 and 106 are their own mirror images. A date of the wrong phase ends the test
    // here, before the comparison below relies on the flag: 22 June 2024, a full moon, must give
    // 106.
    ASSERT_EQ(normal == 100 || normal == 106, c.newOrFull) << c.day << "/" << c.month;

    chooseMenuItem(f.mnurevmoon);
    EXPECT_FALSE(state().moonorth);
    EXPECT_EQ(store().GetSetting(SharedSettings, Keys::moonorth), "False");
    EXPECT_EQ(f.Image3.PictureNumber(), solunar::mirroredMoonIcon(normal));
    EXPECT_EQ(f.Image3.PictureNumber() == normal, c.newOrFull) << c.day << "/" << c.month;
    // Still the displayed date: the boxes and the day's values stand.
    EXPECT_EQ(f.Text1.Text(), QString::number(c.day));

    // The second click restores the normal set, which the next case needs: its first click expects
    // to switch to "False".
    chooseMenuItem(f.mnurevmoon);
    EXPECT_TRUE(state().moonorth);
    EXPECT_EQ(store().GetSetting(SharedSettings, Keys::moonorth), "True");
    EXPECT_EQ(f.Image3.PictureNumber(), normal);
  }

  // The next activation reads the stored choice back.
  chooseMenuItem(f.mnurevmoon);
  // After an odd number of clicks the store holds "False". An activation that fell back to the
  // default, True, would fail here.
  f.Activateform();
  EXPECT_FALSE(state().moonorth);
}

TEST_F(MenuCommands, AboutShowsTheTitleAndTheVersionOfTheRunningProgram) {
  const struct {
    int major, minor, revision;
    const char *version;
  } cases[] = {{2, 1, 3, "Version 2.1.3"}, {2, 0, 0, "Version 2.0.0"}, {10, 12, 2024, "Version 10.12.2024"}};
  for (const auto &c : cases) {
    // Set before the click, so that the box opened by it shows this case's numbers.
    module().services.program.major = c.major;
    module().services.program.minor = c.minor;
    module().services.program.revision = c.revision;
    chooseMenuItem(form().mnuabout);
    frmAbout *about = windows().aboutBox.ifOpen();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->lblVersion.Caption(), c.version);
    EXPECT_EQ(about->lblTitle.Caption(), "Quillmere");
    EXPECT_EQ(about->Caption(), "About Quillmere");
    EXPECT_EQ(about->Label1.Caption(), "Quillmere calculates the best time to go fishing.");
    EXPECT_TRUE(about->lblTitle.FontBold());
    EXPECT_TRUE(about->Image1.hasPicture());
    EXPECT_FALSE(about->Sizable());
    // No owner and no modality: the main window goes on working.
    EXPECT_EQ(about->parentWidget(), nullptr);
    EXPECT_EQ(about->windowModality(), Qt::NonModal);
    // Closing the box empties the holder, so the next case opens a new box instead of finding this
    // one with the earlier version.
    clickControl(about->cmdOK);
    EXPECT_EQ(windows().aboutBox.ifOpen(), nullptr);
  }
}

TEST_F(MenuCommands, EnterAndEscapeCloseTheAboutBoxLikeOk) {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    chooseMenuItem(form().mnuabout);
    frmAbout *about = windows().aboutBox.ifOpen();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(showAndActivate(*about));
    // One button holds both roles, which is how Return and Escape come to the same end as a click
    // on OK.
    EXPECT_EQ(about->defaultButton(), &about->cmdOK);
    EXPECT_EQ(about->cancelButton(), &about->cmdOK);
    pressKey(*about, key);
    EXPECT_EQ(windows().aboutBox.ifOpen(), nullptr) << key;
    // The holder is empty right after the key; the widgets are counted once pending events have
    // run.
    QApplication::processEvents();
    EXPECT_EQ(openAboutBoxes(), 0) << key;
  }
}

TEST_F(MenuCommands, AboutWhileTheBoxIsOpenOpensNoSecondBox) {
  chooseMenuItem(form().mnuabout);
  frmAbout *first = windows().aboutBox.ifOpen();
  ASSERT_NE(first, nullptr);
  showAndActivate(form());
  chooseMenuItem(form().mnuabout);
  // The same pointer and a count of one together rule out both a replacement and an extra box.
  EXPECT_EQ(windows().aboutBox.ifOpen(), first);
  EXPECT_EQ(openAboutBoxes(), 1);

  // Once closed, the next "&About" loads a box afresh.
  first->Unload();
  QApplication::processEvents();
  // Only the revision changes, so 2.0.0 becomes "Version 2.0.7"; a box kept from before would
  // still show the old number.
  module().services.program.revision = 7;
  chooseMenuItem(form().mnuabout);
  ASSERT_NE(windows().aboutBox.ifOpen(), nullptr);
  EXPECT_EQ(windows().aboutBox.ifOpen()->lblVersion.Caption(), "Version 2.0.7");
  EXPECT_EQ(openAboutBoxes(), 1);

  // The end of the program takes an open box with it.
  windows().closeAll();
  // No events are processed in between: the box must be gone from view by the time closeAll
  // returns.
  EXPECT_EQ(openAboutBoxes(), 0);
}

} // namespace
