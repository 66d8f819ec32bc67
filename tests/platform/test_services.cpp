#include "platform/regional.h"
#include "tests/support/test_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Start = RecordingProcessLauncher::Start;

TEST(OpenRegionalSettings, StartsTheDesktopsOwnToolAndIgnoresAFailedStart) {
  const Start gnome{QStringLiteral("/usr/bin/gnome-control-center"), {QStringLiteral("region")}};
  const Start plasma{QStringLiteral("/usr/bin/systemsettings"),
                     {QStringLiteral("kcm_regionalsettings")}};
  struct Case {
    const char *what;
    QSet<QString> installed;
    QStringList desktops;
    QList<Start> expected;
  };
  // With both tools installed, the desktop names alone decide which one starts.
  const QSet<QString> both{QStringLiteral("gnome-control-center"),
                           QStringLiteral("systemsettings")};
  // In the third case "ubuntu" matches no tool, so the search goes on to "GNOME" and picks its
  // tool. In the fourth the GNOME tool is missing, and the installed one is taken instead.
  const Case cases[] = {
      {"no tool installed: nothing starts", {}, {QStringLiteral("GNOME")}, {}},
      {"the desktop's own tool", both, {QStringLiteral("KDE")}, {plasma}},
      {"a desktop list names it later",
       both,
       {QStringLiteral("ubuntu"), QStringLiteral("GNOME")},
       {gnome}},
      {"another desktop's tool when the own one is missing",
       {QStringLiteral("systemsettings")},
       {QStringLiteral("GNOME")},
       {plasma}},
      {"no desktop named", {QStringLiteral("gnome-control-center")}, {}, {gnome}},
  };
  for (const Case &c : cases) {
    // The expected list is the same for both outcomes: a start that fails is still recorded, and
    // no second tool is tried after it.
    for (const bool startSucceeds : {true, false}) {
      RecordingProcessLauncher launcher;
      launcher.installed = c.installed;
      launcher.desktops = c.desktops;
      launcher.startSucceeds = startSucceeds;
      openRegionalSettings(launcher);
      EXPECT_EQ(launcher.started, c.expected) << c.what;
    }
  }
}

// Waits until `done` holds or `milliseconds` have passed; returns whether it holds.
template <class Condition> bool waitUntil(Condition done, int milliseconds = 10000) {
  QDeadlineTimer deadline(milliseconds);
  // The condition is tested before the deadline, so one that already holds succeeds even with no
  // time left. The loop sleeps without running Qt's event loop, so the condition must not depend
  // on timers or signals of this thread.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
  return true;
}

TEST(ProcessLauncher, ShellCharactersReachTheProgramAsPlainText) {
  QTemporaryDir dir;
  const QString d = dir.path();
  // A blank in the path would make a shell split the names differently, and the count of four
  // files described below would no longer hold.
  ASSERT_FALSE(d.contains(QLatin1Char(' ')));
  QtProcessLauncher launcher;
  // Through a shell this would touch one, two, x and three; without one, touch gets four
  // plain file names. Either way four files appear, so the wait ends as soon as they do.
  ASSERT_TRUE(launcher.startDetached(
      QStringLiteral("touch"), {d + QStringLiteral("/one;touch"), d + QStringLiteral("/two"),
                                d + QStringLiteral("/x$(touch"), d + QStringLiteral("/three)")}));

  // Reads the folder anew at each call and sorts by name, which makes the joined text below
  // predictable.
  const auto files = [&] { return QDir(d).entryList(QDir::Files, QDir::Name); };
  ASSERT_TRUE(waitUntil([&] { return files().size() >= 4; }))
      << files().join(QLatin1Char('|')).toStdString();
  // A shell would have left one|three|two|x, also four files, so the names and not the count prove
  // the point.
  EXPECT_EQ(files().join(QLatin1Char('|')).toStdString(), "one;touch|three)|two|x$(touch");
}

TEST(MessageBoxService, ABoxWithoutItsOwnTitleCarriesTheProgramsTitle) {
  RecordingMessageBox boxes(QStringLiteral("Quillwatch"));
  // Only the text is given here; the first expected request below shows what the other arguments
  // default to.
  boxes.show(QStringLiteral("Resize Error"));
  boxes.show(QStringLiteral("Please use only Numeric characters in these boxes. "),
             MessageIcon::Critical, MessageButtons::Ok, QStringLiteral(" Invalid Characters Used"));
  EXPECT_EQ(boxes.shown, (QList<MessageBoxRequest>{
                             {QStringLiteral("Resize Error"), MessageIcon::None, MessageButtons::Ok,
                              QStringLiteral("Quillwatch")},
                             {QStringLiteral("Please use only Numeric characters in these boxes. "),
                              MessageIcon::Critical, MessageButtons::Ok,
                              QStringLiteral(" Invalid Characters Used")}}));
}

TEST(MessageBoxService, TheRecorderAnswersAsScriptedThenWithTheFirstButton) {
  RecordingMessageBox boxes;
  // One scripted answer serves the first box only. The next two get the first button of their set,
  // Yes and then Retry.
  boxes.scripted = {MessageAnswer::No};
  EXPECT_EQ(boxes.show(QStringLiteral("?"), MessageIcon::Question, MessageButtons::YesNo),
            MessageAnswer::No);
  EXPECT_EQ(boxes.show(QStringLiteral("?"), MessageIcon::Question, MessageButtons::YesNo),
            MessageAnswer::Yes);
  EXPECT_EQ(boxes.show(QStringLiteral("?"), MessageIcon::None, MessageButtons::RetryCancel),
            MessageAnswer::Retry);
  EXPECT_EQ(boxes.shown.size(), 3);
}

TEST(MessageBoxService, TheQtBoxShowsEachLineAndReturnsThePressedButton) {
  QtMessageBoxService boxes(QStringLiteral("Quillmere"));
  QString shownText;
  QString shownTitle;
  QStringList buttons;
  // Press "No" once the box is up; the box runs its own event loop meanwhile. A box without
  // that button is closed as it is, and any box still up at the deadline is closed too, so
  // that a fault fails the test at once instead of leaving it waiting on the box.
  QTimer answer;
  // The show call further down blocks until the box closes, so the answer has to come from a timer
  // that is started before it.
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // No message box is up yet; the timer keeps running and looks again 10 ms later.
    if (!box) return;
    // Stopped before the click, so a later tick cannot collect the button texts twice.
    answer.stop();
    shownText = box->text();
    shownTitle = box->windowTitle();
    for (QAbstractButton *button : box->buttons())
      buttons.append(button->text());
    if (QAbstractButton *no = box->button(QMessageBox::No))
      no->click();
    else
      box->reject();
  });
  answer.start();
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [] {
    ADD_FAILURE() << "the box was not answered in time";
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (auto *box = qobject_cast<QMessageBox *>(widget)) box->reject();
  });
  deadline.start(10000);

  const MessageAnswer pressed = boxes.show(QStringLiteral("first\r\nsecond\rthird"),
                                           MessageIcon::Question, MessageButtons::YesNoCancel);
  // The answer must be the button pressed, not the first or the default one: Yes and Cancel were
  // on offer too.
  EXPECT_EQ(pressed, MessageAnswer::No);
  // A carriage return with a line feed counts as one line break and a lone carriage return as
  // another, so three lines come out with no empty one between them.
  EXPECT_EQ(shownText, QStringLiteral("first\nsecond\nthird"));
  EXPECT_EQ(shownTitle, QStringLiteral("Quillmere"));
  EXPECT_EQ(buttons.size(), 3);
}

TEST(ClockSymbols, TheRegionsOwnUnlessTooLongForTheTimeBoxes) {
  const struct {
    const char *locale, *am, *pm;
  } cases[] = {
      {"en_US", "AM", "PM"},
      {"es_ES", "a.\u00a0m.", "p.\u00a0m."}, // with a no-break space
      {"ja_JP", "\u5348\u524d", "\u5348\u5f8c"},
      // "da manhã" and "da tarde" would push the hour out of every box.
      {"pt_PT", "AM", "PM"},
      {"C", "AM", "PM"},
  };
  for (const auto &c : cases) {
    // The locale is passed in, so the result does not hang on the region set on the machine
    // running the test.
    const ClockSymbols symbols = clockSymbolsOf(QLocale(QString::fromLatin1(c.locale)));
    EXPECT_EQ(symbols.am, c.am) << c.locale;
    EXPECT_EQ(symbols.pm, c.pm) << c.locale;
  }
}

TEST(Clock, GivesNowAndTodayAsSerialDates) {
  FixedClock clock(QDateTime(QDate(2024, 6, 15), QTime(18, 0)));
  // 15 June 2024 is day 45458 counted from 30 December 1899.
  EXPECT_DOUBLE_EQ(clock.today(), 45458.0);
  // 18:00 is 18/24 of a day, hence the .75 that today() leaves off.
  EXPECT_DOUBLE_EQ(clock.nowSerial(), 45458.75);
  // Day zero itself: 06:00 is 6/24, so the serial is the fraction alone.
  clock.set(QDateTime(QDate(1899, 12, 30), QTime(6, 0)));
  EXPECT_DOUBLE_EQ(clock.nowSerial(), 0.25);
}

TEST(TestPlatform, KeepsItsStoreAndProgramFolderInItsOwnTemporaryFolder) {
  TestPlatform platform(QStringLiteral("Quillwatch"));
  const PlatformServices services = platform.services();
  // The save comes first because the file's existence is checked below.
  ASSERT_TRUE(services.settings->SaveSetting(SharedSettings, QStringLiteral("quillpath"),
                                             services.program.folder));
  EXPECT_TRUE(services.settings->filePath().startsWith(platform.folder.path()));
  EXPECT_TRUE(QFile::exists(services.settings->filePath()));
  EXPECT_TRUE(QDir(services.program.folder).exists());
  services.messages->show(QStringLiteral("x"));
  EXPECT_EQ(platform.messages.shown.at(0).title, QStringLiteral("Quillwatch"));
}

TEST(SaveFailureNotice, TellsOfAFailedSaveOncePerActionWithTheFileAndTheReason) {
  TestPlatform platform;
  // The store's folder cannot be made: a plain file stands at its name.
  QFile blocker(platform.folder.filePath(QStringLiteral("config")));
  // Opening for writing creates the file, which then occupies the name the store needs for its
  // folder.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SettingsStore &store = *platform.services().settings;

  // One action saving three values: one box.
  for (const char *key : {"latdeg", "latmin", "londeg"})
    EXPECT_FALSE(store.SaveSetting(SharedSettings, QString::fromLatin1(key), "1"));
  // The three saves ran without a return to the event loop, so they count as one action. The check
  // must stop the test on failure, as the first box is read next.
  ASSERT_EQ(platform.messages.shown.size(), 1);
  const MessageBoxRequest &box = platform.messages.shown[0];
  EXPECT_EQ(box.text,
            QStringLiteral("Your change could not be saved in the settings file\n%1\n\n"
                           "The folder %2 cannot be made.\n\n"
                           "The program goes on with what you see, but the change "
                           "will not be there the next time it starts.")
                .arg(store.filePath(), platform.folder.filePath(QStringLiteral("config"))));
  EXPECT_EQ(box.icon, MessageIcon::Exclamation);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.title, MainProgramTitle);

  // Back in the event loop the action is over; the next one that fails is told again.
  QCoreApplication::processEvents();
  // False here means there was nothing to delete, so the return value alone does not tell a caller
  // that something went wrong.
  EXPECT_FALSE(store.DeleteSetting(MainSettings));
  EXPECT_EQ(platform.messages.shown.size(), 1) << "a delete with nothing to delete is no failure";
  // No events have run since the delete, so this save belongs to the same action. That its box
  // still appears shows that the delete did not use up the action's one notice.
  EXPECT_FALSE(store.SaveSetting(SharedSettings, QStringLiteral("latdeg"), "2"));
  EXPECT_EQ(platform.messages.shown.size(), 2);
}

} // namespace
