// The main window when its settings cannot be saved: the user hears of it once per action,
// and the window goes on with what the user chose.
#include "form1_fixture.h"

#include "platform/controls_input.h"
#include "platform/settings_keys.h"
#include "support/read_only_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray contentsOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using FailedSaveTest = Form1Fixture;

TEST_F(FailedSaveTest, EachActionThatCannotBeSavedIsToldOnceAndTheWindowKeepsTheChange) {
  showDate(21, 3, 1999);
  ASSERT_TRUE(store().SaveSetting(SharedSettings, SettingKeys::latdeg, "27"));
  const QByteArray before = contentsOf(store().filePath());
  ReadOnlyFolder readOnly(QFileInfo(store().filePath()).absolutePath());
  if (!readOnly.readOnly()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  const QList<MessageBoxRequest> &shown = platform.messages.shown;

  // Apply saves the panel's sixteen values, then the refresh saves them again: one box.
  Form1 &f = form();
  f.settings();
  f.Combo3.setText(QStringLiteral("Lake"));
  f.Text30.setText(QStringLiteral("39"));
  f.Text20.setText(QStringLiteral("30"));
  f.Text40.setText(QStringLiteral("S"));
  f.Text15.setText(QStringLiteral("150"));
  f.Text14.setText(QStringLiteral("0"));
  f.Text13.setText(QStringLiteral("E"));
  chooseMenuItem(f.mnualarm);
  clickControl(f.Command2);
  ASSERT_EQ(shown.size(), 1);
  const QString expectedStart =
      QStringLiteral("Your change could not be saved in the settings file\n%1\n\nA new file "
                     "cannot be made in its folder: ")
          .arg(store().filePath());
  EXPECT_TRUE(shown[0].text.startsWith(expectedStart)) << shown[0].text.toStdString();
  EXPECT_EQ(shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(contentsOf(store().filePath()), before);

  // The refresh worked from the new place, and the panel still shows it.
  EXPECT_EQ(f.Combo3.Text(), "Lake");
  EXPECT_EQ(f.Text30.Text(), "39");
  EXPECT_DOUBLE_EQ(state().place.latitude, -39.5);
  EXPECT_DOUBLE_EQ(state().place.longitude, 150);

  // Every later action that saves is told again, each once.
  struct Action {
    const char *what;
    std::function<void()> run;
  };
  const Action actions[] = {
      {"date order", [&] { chooseMenuItem(f.mnudaterep); }},
      {"tool tips", [&] { chooseMenuItem(f.mnutextip); }},
  };
  for (const Action &action : actions) {
    const qsizetype boxes = shown.size();
    QCoreApplication::processEvents();
    action.run();
    EXPECT_EQ(shown.size(), boxes + 1) << action.what;
  }
  EXPECT_EQ(contentsOf(store().filePath()), before);
}

} // namespace
