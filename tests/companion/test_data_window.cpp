// The data window after the start-up: its icon boxes, buttons, tray menu, caption and
// closing.
#include "companion_fixture.h"

#include "tests/support/controls_input.h"

#include <QMenu>

namespace {

using namespace quillwatch;
namespace Key = SettingKeys;

// Works the data window after a start-up: its icon boxes, buttons, tray menu and frame, with the
// tray, the program launcher and the clock replaced by recorders and a fixed time. The moon icon
// belongs to the data window and the prediction icon to the alarm window, yet both open the one
// menu held here. Whether an icon is left decides if closing the frame hides the window or ends
// the companion. Tests that need a fresh companion call restart, which keeps the stored settings.
class DataWindow : public CompanionFixture {
protected:
  QMenu *trayMenu() { return st().mnuOptions.menu(); }
  // Hides the menu so that the next visibility check starts from a closed one.
  void closeMenu() { trayMenu()->hide(); }
};

TEST_F(DataWindow, HideIsThereOnlyWhileAnIconIsSwitchedOn) {
  store({{Key::showmoon, "0"}, {Key::showfish, "0"}, {Key::runalarm, "True"}, {Key::daytype, "0"}});
  startOn(QDate(2024, 6, 18));
  EXPECT_FALSE(st().cmd(1).Enabled());
  // Check1 drives showfish and cEnable drives showmoon. Hide follows the two together: it stays
  // enabled when one box is cleared while the other is ticked, and goes off with the last.
  st().Check1.setValue(1);
  EXPECT_TRUE(st().cmd(1).Enabled());
  EXPECT_EQ(stored(Key::showfish), "1");
  st().cEnable.setValue(1);
  st().Check1.setValue(0);
  EXPECT_TRUE(st().cmd(1).Enabled());
  EXPECT_EQ(stored(Key::showfish), "0");
  st().cEnable.setValue(0);
  EXPECT_FALSE(st().cmd(1).Enabled());
  EXPECT_EQ(stored(Key::showmoon), "0");
}

TEST_F(DataWindow, EachBoxRemovesOnlyItsOwnIcon) {
  start();
  // Nothing was stored, so both icons are on at the start. Clearing the moon box has to leave the
  // icon owned by the alarm window, and the other box the reverse.
  st().cEnable.setValue(0);
  ASSERT_EQ(tray.shown.size(), 1);
  EXPECT_EQ(tray.shown[0].hWnd, &alarm());
  st().cEnable.setValue(1);
  st().Check1.setValue(0);
  ASSERT_EQ(tray.shown.size(), 1);
  EXPECT_EQ(tray.shown[0].hWnd, &st());
}

TEST_F(DataWindow, OnlyTheRightButtonGoingDownOverAnIconOpensTheMenu) {
  start();
  for (int message :
       {NotifyMouse::MouseMove, NotifyMouse::LeftButtonDown, NotifyMouse::LeftButtonUp,
        NotifyMouse::RightButtonUp, NotifyMouse::LeftButtonDoubleClick}) {
    // Both owners are tried, since their icons report to different windows but share the menu.
    tray.mouse(&st(), message);
    tray.mouse(&alarm(), message);
    EXPECT_FALSE(trayMenu()->isVisible()) << message;
  }
  tray.mouse(&st(), NotifyMouse::RightButtonDown);
  EXPECT_TRUE(trayMenu()->isVisible());
  closeMenu();
}

TEST_F(DataWindow, TheMenuDefaultFollowsTheDataWindowFromEitherIcon) {
  store({{Key::runalarm, "True"}, {Key::daytype, "3"}});
  start();
  ASSERT_TRUE(alarmShown());
  ASSERT_FALSE(st().isVisible());
  // Hidden data window: "Show Data" enabled and in bold, also from the alarm window's icon.
  for (const NotifyIconOwner *owner :
       {static_cast<NotifyIconOwner *>(&st()), static_cast<NotifyIconOwner *>(&alarm())}) {
    tray.mouse(owner, NotifyMouse::RightButtonDown);
    EXPECT_EQ(trayMenu()->defaultAction(), st().mOpts(0).action());
    EXPECT_TRUE(st().mOpts(0).Enabled());
    closeMenu();
  }
  // Once the data window is visible, "Show Data" has nothing to do: it is disabled and the default
  // moves to item 2, "Run Quillmere".
  st().mOpts_Click(0);
  EXPECT_TRUE(st().isVisible());
  tray.mouse(&alarm(), NotifyMouse::RightButtonDown);
  EXPECT_EQ(trayMenu()->defaultAction(), st().mOpts(2).action());
  EXPECT_FALSE(st().mOpts(0).Enabled());
  closeMenu();
}

TEST_F(DataWindow, TheMenuHoldsItsItemsAndNeverShowsAsABar) {
  start();
  EXPECT_FALSE(st().mnuOptions.Visible());
  QStringList captions;
  for (QAction *action : trayMenu()->actions())
    captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
  // The numbers given to mOpts_Click are not positions in this list. "End Icons" stands at
  // position 4 counted from zero, but its number is 5.
  EXPECT_EQ(captions,
            QStringList({"Show Data", "Run Quillmere", "About Quillwatch", "-", "End Icons"}));
}

TEST_F(DataWindow, EndIconsRemovesBothIconsAndEnds) {
  for (bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu);
    restart();
    start();
    ASSERT_EQ(tray.shown.size(), 2);
    if (fromMenu)
      st().mOpts_Click(5);
    else
      clickControl(st().cmd(0));
    EXPECT_TRUE(tray.shown.isEmpty());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(st().isVisible());
  }
}

TEST_F(DataWindow, ClosingByTheFrameHidesWhileAnIconIsShownAndEndsOtherwise) {
  start();
  st().close();
  EXPECT_FALSE(st().isVisible());
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(tray.shown.size(), 2);

  // One icon left, either of the two: the window only hides, and the companion runs on with
  // that icon, whose menu brings the window back.
  const struct {
    const char *name;
    // A pointer to the box to clear, so that one loop body serves both cases. Clearing Check1
    // leaves the moon icon, clearing cEnable the prediction icon.
    CheckBox ST::*untick;
    bool moonStays;
  } oneIcon[] = {{"the moon phase icon alone", &ST::Check1, true},
                 {"the fishing prediction icon alone", &ST::cEnable, false}};
  for (const auto &c : oneIcon) {
    SCOPED_TRACE(c.name);
    restart();
    // Both switches are written again because clearing a box in the pass before stored "0" for it,
    // and restart keeps the store.
    store({{Key::showmoon, "1"}, {Key::showfish, "1"}});
    start();
    ASSERT_TRUE(st().isVisible());
    (st().*c.untick).setValue(0);
    st().close();
    EXPECT_FALSE(st().isVisible());
    EXPECT_EQ(ends, 0);
    const NotifyIconOwner *owner = c.moonStays ? static_cast<NotifyIconOwner *>(&st())
                                               : static_cast<NotifyIconOwner *>(&alarm());
    EXPECT_EQ(tray.shown.size(), 1);
    // Guards the index below: with no icon left, the failed count is reported and the pass goes
    // on.
    if (tray.shown.size() == 1) {
      EXPECT_EQ(tray.shown[0].hWnd, owner);
    }
    tray.mouse(owner, NotifyMouse::RightButtonDown);
    EXPECT_TRUE(trayMenu()->isVisible());
    closeMenu();
    st().mOpts_Click(0);
    EXPECT_TRUE(st().isVisible());
  }

  // Both boxes unticked: the companion ends, also while the alarm window is open.
  st().Show();
  // The last pass left Check1 ticked, so both boxes are cleared here. No icon remains, and an open
  // alarm window must not keep the companion running.
  st().cEnable.setValue(0);
  st().Check1.setValue(0);
  alarm().Show();
  st().close();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(alarm().isVisible());
}

TEST_F(DataWindow, RunQuillmereStartsTheMainProgramFromItsStoredFolder) {
  // The space in the folder has to reach the launcher inside the program path, with no arguments
  // split off.
  store({{Key::quillpath, "/opt/quill mere"}});
  start();
  ASSERT_TRUE(st().isVisible());
  clickControl(st().Command1);
  EXPECT_FALSE(st().isVisible());
  // The button hid the window, so it is shown again to prove that the menu item starts the program
  // without hiding it.
  st().Show();
  st().mOpts_Click(2);
  EXPECT_TRUE(st().isVisible());
  const RecordingProcessLauncher::Start expected{"/opt/quill mere/Quillmere2", {}};
  EXPECT_EQ(platform.launcher.started, QList({expected, expected}));
}

TEST_F(DataWindow, AProgramThatCannotStartOrAFolderThatIsNoneChangesNothing) {
  platform.launcher.startSucceeds = false;
  start();
  st().Command1_Click();
  EXPECT_FALSE(st().isVisible());
  // The recorder counts the attempt even though it fails. The count must still be 1 at the end,
  // which shows that the later clicks don't reach the launcher at all.
  EXPECT_EQ(platform.launcher.started.size(), 1);
  EXPECT_TRUE(platform.messages.shown.isEmpty());
  EXPECT_EQ(ends, 0);

  store({{Key::quillpath, ""}});
  module().quillpath = QString();
  st().mOpts_Click(2);
  // Set on the running module, as the folder was already taken over at the start. A relative path
  // is refused before a start is tried.
  module().quillpath = QStringLiteral("relative/folder");
  st().mOpts_Click(2);
  EXPECT_EQ(platform.launcher.started.size(), 1);
}

TEST_F(DataWindow, WithoutAStoredFolderTheMainProgramIsLookedForBesideTheCompanion) {
  start();
  st().mOpts_Click(2);
  ASSERT_EQ(platform.launcher.started.size(), 1);
  EXPECT_EQ(platform.launcher.started[0].program,
            platform.program.folder + QStringLiteral("/Quillmere2"));
}

TEST_F(DataWindow, TheCaptionShowsTheDateOfEachActivation) {
  start();
  ActivationTracker::formActivated(st());
  // Formats with the system's own locale, so the expected caption holds on machines with other
  // date styles.
  const auto shortDate = [](const QDate &day) {
    return QLocale::system().toString(day, QLocale::ShortFormat);
  };
  EXPECT_EQ(st().Caption(), shortDate(QDate(2024, 6, 19)) + " Moon & Fish Data");
  // Past midnight: the new date above the values of the start day.
  platform.clock.set(QDateTime(QDate(2024, 6, 20), QTime(0, 5)));
  // The alarm window is activated in between, so that the data window gets a new activation and
  // not a repeat of the first.
  ActivationTracker::formActivated(alarm());
  ActivationTracker::formActivated(st());
  EXPECT_EQ(st().Caption(), shortDate(QDate(2024, 6, 20)) + " Moon & Fish Data");
  // The moon's age stays at the 12 days worked out at the start, since activation renews the
  // caption and not the data.
  EXPECT_EQ(st().Text9.Text(), "12");
}

TEST_F(DataWindow, TheStartChoiceIsStoredAtEveryChange) {
  start();
  // The stored value is read right after each change, with no closing or hiding in between, so
  // saving can't be put off until the window goes.
  st().Check2.setValue(0);
  EXPECT_EQ(stored(Key::displayform), "0");
  st().Check2.setValue(1);
  EXPECT_EQ(stored(Key::displayform), "1");
}

} // namespace
