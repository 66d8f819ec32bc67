#include "platform/settings_keys.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace K = SettingKeys;

QByteArray contentsOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

class SettingsStoreTest : public ::testing::Test {
protected:
  QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
  // Another program, or a later start of one, opening the same store.
  SettingsStore other() const { return SettingsStore(path()); }
  QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir dir;
  SettingsStore store{path()};
};

TEST_F(SettingsStoreTest, MissingValuesGiveTheDefaultsTextAndStoredTextsWin) {
  struct Case {
    SettingValue defaultValue;
    QString expected;
  };
  const Case cases[] = {
      {QStringLiteral("N"), QStringLiteral("N")},
      {"c:\\program files\\Quillmere", QStringLiteral("c:\\program files\\Quillmere")},
      {0, QStringLiteral("0")},
      {13, QStringLiteral("13")},
      {-39, QStringLiteral("-39")},
      {12615680, QStringLiteral("12615680")},
      {true, QStringLiteral("True")},
      {false, QStringLiteral("False")},
      {{}, QString()},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(store.GetSetting(SharedSettings, K::latdeg, c.defaultValue), c.expected);
    EXPECT_EQ(store.GetSetting(QStringLiteral("Nobody"), QStringLiteral("Nowhere"), K::latdeg,
                               c.defaultValue),
              c.expected);
  }

  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::currentloc, QString()));
  EXPECT_EQ(store.GetSetting(SharedSettings, K::currentloc, "Home"), QString());
  EXPECT_TRUE(store.GetSetting(SharedSettings, K::currentloc).isEmpty());

  // Switches and whole numbers are stored in the same text forms.
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::moonorth, false));
  ASSERT_TRUE(store.SaveSetting(MainSettings, K::graphstyle, 3));
  EXPECT_EQ(other().GetSetting(SharedSettings, K::moonorth, true), QStringLiteral("False"));
  EXPECT_EQ(other().GetSetting(MainSettings, K::graphstyle, 1), QStringLiteral("3"));
}

TEST_F(SettingsStoreTest, WritesOfOneProgramAreWhatTheOtherReads) {
  SettingsStore companion = other();
  EXPECT_EQ(companion.GetSetting(SharedSettings, K::showfish, "1"), QStringLiteral("1"));

  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::showfish, "0"));
  EXPECT_EQ(companion.GetSetting(SharedSettings, K::showfish, "1"), QStringLiteral("0"));

  ASSERT_TRUE(companion.SaveSetting(SharedSettings, K::runalarm, "True"));
  ASSERT_TRUE(companion.SaveSetting(SharedSettings, K::showfish, "1"));
  EXPECT_EQ(store.GetSetting(SharedSettings, K::runalarm, "False"), QStringLiteral("True"));
  EXPECT_EQ(store.GetSetting(SharedSettings, K::showfish, "1"), QStringLiteral("1"));

  // Same application name, another section: no crosstalk, and the other application's
  // "Settings" is a section of its own.
  EXPECT_EQ(store.GetSetting(MainSettings, K::showfish), QString());
}

TEST_F(SettingsStoreTest, ChangesMadeWithinOneInstantAreAllSeen) {
  SettingsStore reader = other();
  // Values of one length keep the file's size, and the writes land within the file time's
  // grain, so only the content tells them apart.
  for (int n = 0; n < 20; ++n) {
    const QString value = QString::number(n % 10);
    ASSERT_TRUE(store.SaveSetting(MainSettings, K::winstate, value));
    ASSERT_EQ(reader.GetSetting(MainSettings, K::winstate), value) << n;
  }
}

TEST_F(SettingsStoreTest, ATrailingOrDoubledBackslashNamesTheSameSection) {
  ASSERT_TRUE(store.SaveSetting(LocationList, K::nlist, "2"));
  for (const char *section : {"Settings\\Locations", "Settings\\Locations\\",
                              "Settings\\\\Locations\\\\", "\\Settings\\Locations"})
    EXPECT_EQ(store.GetSetting(QStringLiteral("Quillmere"), QString::fromUtf8(section), K::nlist),
              QStringLiteral("2"))
        << section;
}

TEST_F(SettingsStoreTest, AnEmptyLocationNameAddressesTheLocationListItself) {
  ASSERT_TRUE(store.SaveSetting(LocationList, K::nlist, "1"));
  ASSERT_TRUE(store.SaveSetting(LocationList, K::place(1), "Lake"));

  const SettingsArea unnamed = LocationEntry(QString());
  const std::pair<const char *, const char *> values[] = {
      {K::latdeg, "27"}, {K::londeg, "153"}, {K::latmin, "28"}, {K::lonmin, "1"},
      {K::gmt, "10"},    {K::NorS, "S"},     {K::WorE, "E"}};
  for (const auto &[key, value] : values)
    ASSERT_TRUE(store.SaveSetting(unnamed, key, value));

  SettingsStore reader = other();
  EXPECT_EQ(reader.GetSetting(LocationList, K::nlist), QStringLiteral("1"));
  EXPECT_EQ(reader.GetSetting(LocationList, K::place(1)), QStringLiteral("Lake"));
  for (const auto &[key, value] : values)
    EXPECT_EQ(reader.GetSetting(LocationList, key), QString::fromUtf8(value)) << key;
}

TEST_F(SettingsStoreTest, ABackslashInALocationNameAddressesADeeperSection) {
  ASSERT_TRUE(store.SaveSetting(LocationEntry(QStringLiteral("Lake")), K::gmt, "10"));
  ASSERT_TRUE(store.SaveSetting(LocationEntry(QStringLiteral("Lake\\North")), K::gmt, "9.5"));

  const QString deeper = QStringLiteral("Settings\\Locations\\Lake\\North\\");
  EXPECT_EQ(store.GetSetting(QStringLiteral("Quillmere"), deeper, K::gmt), QStringLiteral("9.5"));
  EXPECT_EQ(store.GetSetting(LocationEntry(QStringLiteral("Lake")), K::gmt), QStringLiteral("10"));

  // Deleting the location as its delete names it, with a trailing backslash.
  EXPECT_TRUE(store.DeleteSetting(LocationEntry(QStringLiteral("Lake\\North\\"))));
  EXPECT_EQ(store.GetSetting(LocationEntry(QStringLiteral("Lake\\North")), K::gmt, "13"),
            QStringLiteral("13"));
  EXPECT_EQ(store.GetSetting(LocationEntry(QStringLiteral("Lake")), K::gmt), QStringLiteral("10"));
}

TEST_F(SettingsStoreTest, DeletingASectionTakesItsKeysAndSectionsBelowAndNothingElse) {
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::latdeg, "27"));
  ASSERT_TRUE(store.SaveSetting(MainSettings, K::graphday, "15"));
  ASSERT_TRUE(store.SaveSetting(LocationList, K::nlist, "2"));
  ASSERT_TRUE(store.SaveSetting(LocationList, K::place(1), "Lake"));
  ASSERT_TRUE(store.SaveSetting(LocationList, K::place(2), "Lakeside"));
  for (const char *name : {"Lake", "Lake\\Jetty", "Lakeside"})
    for (const char *key : {K::latdeg, K::gmt})
      ASSERT_TRUE(store.SaveSetting(LocationEntry(QString::fromUtf8(name)), key, name));

  ASSERT_TRUE(store.DeleteSetting(LocationEntry(QStringLiteral("Lake\\"))));

  SettingsStore reader = other();
  for (const char *gone : {"Lake", "Lake\\Jetty"})
    for (const char *key : {K::latdeg, K::gmt})
      EXPECT_EQ(reader.GetSetting(LocationEntry(QString::fromUtf8(gone)), key), QString()) << gone;
  EXPECT_EQ(reader.GetSetting(LocationEntry(QStringLiteral("Lakeside")), K::gmt),
            QStringLiteral("Lakeside"));
  EXPECT_EQ(reader.GetSetting(LocationList, K::nlist), QStringLiteral("2"));
  EXPECT_EQ(reader.GetSetting(LocationList, K::place(1)), QStringLiteral("Lake"));
  EXPECT_EQ(reader.GetSetting(MainSettings, K::graphday), QStringLiteral("15"));
  EXPECT_EQ(reader.GetSetting(SharedSettings, K::latdeg), QStringLiteral("27"));

  // One key: the key goes, its neighbours stay.
  ASSERT_TRUE(store.DeleteSetting(LocationList, K::place(2)));
  EXPECT_EQ(reader.GetSetting(LocationList, K::place(2), "none"), QStringLiteral("none"));
  EXPECT_EQ(reader.GetSetting(LocationList, K::place(1)), QStringLiteral("Lake"));
}

TEST_F(SettingsStoreTest, DeletingWhatDoesNotExistReportsFailureAndChangesNothing) {
  ASSERT_TRUE(store.SaveSetting(LocationEntry(QStringLiteral("Lake")), K::gmt, "10"));
  ASSERT_TRUE(store.SaveSetting(LocationEntry(QStringLiteral("Bay")), K::gmt, "10"));
  ASSERT_TRUE(store.DeleteSetting(LocationEntry(QStringLiteral("Bay")), K::gmt));
  const QByteArray before = contentsOf(path());

  struct Case {
    const char *what;
    std::function<bool()> remove;
  };
  const Case cases[] = {
      {"unknown application",
       [&] { return store.DeleteSetting(QStringLiteral("Nobody"), QStringLiteral("Settings")); }},
      {"never saved location", [&] { return store.DeleteSetting(LocationEntry("Reef\\")); }},
      {"a name that only begins like a saved one",
       [&] { return store.DeleteSetting(LocationEntry("La")); }},
      {"key in a missing section",
       [&] { return store.DeleteSetting(LocationEntry("Reef"), K::gmt); }},
      {"missing key", [&] { return store.DeleteSetting(LocationEntry("Lake"), K::latdeg); }},
      {"key deleted before", [&] { return store.DeleteSetting(LocationEntry("Bay"), K::gmt); }},
  };
  for (const Case &c : cases) {
    EXPECT_FALSE(c.remove()) << c.what;
    EXPECT_EQ(contentsOf(path()), before) << c.what;
  }
  // A store with no file at all has nothing to delete either.
  SettingsStore empty(dir.filePath(QStringLiteral("none/settings.ini")));
  EXPECT_FALSE(empty.DeleteSetting(MainSettings));
  EXPECT_FALSE(QFile::exists(empty.filePath()));
}

TEST_F(SettingsStoreTest, AnyNameAndValueSurviveARoundTrip) {
  const QString names[] = {
      QString(),
      QStringLiteral("="),
      QStringLiteral("a=b=c"),
      QStringLiteral("; not a comment"),
      QStringLiteral("# nor this"),
      QStringLiteral("[Quillmere\\Settings]"),
      QStringLiteral("]["),
      QStringLiteral("back\\slash\\"),
      QStringLiteral("/slash/, comma,"),
      QStringLiteral("\"double\" and 'single' quotes"),
      QStringLiteral("100%25 %% %"),
      QStringLiteral("line\nbreak\r\nand\rreturn\ttab"),
      QStringLiteral("  blanks around  "),
      QStringLiteral(" "),
      QStringLiteral("Lac Léman, Ærøskøbing, 琵琶湖, 🎣"),
      QStringLiteral(" December"),
  };
  for (const QString &name : names) {
    ASSERT_TRUE(store.SaveSetting(LocationEntry(name), name, name)) << name.toStdString();
    ASSERT_TRUE(store.SaveSetting(MainSettings, name, name)) << name.toStdString();
  }
  SettingsStore reader = other();
  for (const QString &name : names) {
    EXPECT_EQ(reader.GetSetting(LocationEntry(name), name, "missing"), name) << name.toStdString();
    EXPECT_EQ(reader.GetSetting(MainSettings, name, "missing"), name) << name.toStdString();
  }
  // Still plain text: readable letters stay as they are, and every line break in the file is
  // one the store wrote.
  const QString text = QString::fromUtf8(contentsOf(path()));
  EXPECT_TRUE(text.contains(QStringLiteral("Lac Léman, Ærøskøbing, 琵琶湖, 🎣")));
  EXPECT_FALSE(text.contains(QLatin1Char('\r')));
  EXPECT_FALSE(text.contains(QLatin1Char('\t')));
}

TEST_F(SettingsStoreTest, AHandEditedFileWithCommentsAndCrLfLineEndsReads) {
  writeFile(path(), "\xEF\xBB\xBF; edited by hand\r\n\r\n[Quillwatch\\Settings]\r\n"
                    "  # another comment\r\nlatdeg=27\r\ngmt= 10 \r\n"
                    "[Quillmere\\Settings\\Locations\\Lake]\r\ngmt=9.5\r\n");
  EXPECT_EQ(store.GetSetting(SharedSettings, K::latdeg), QStringLiteral("27"));
  EXPECT_EQ(store.GetSetting(SharedSettings, K::gmt), QStringLiteral(" 10 "));
  EXPECT_EQ(store.GetSetting(LocationEntry(QStringLiteral("Lake")), K::gmt), QStringLiteral("9.5"));
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::latmin, "5"));
  EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("settings.ini")});
  EXPECT_EQ(other().GetSetting(SharedSettings, K::latdeg), QStringLiteral("27"));
}

TEST_F(SettingsStoreTest, ADamagedFileGivesDefaultsAndIsKeptAside) {
  const std::pair<const char *, QByteArray> cases[] = {
      {"not UTF-8", QByteArray("[Quillwatch\\Settings]\nlatdeg=\xff\xfe\n")},
      {"binary", QByteArray::fromRawData("\x00\x01\x02[Quillwatch\\Settings]\nlatdeg=27\n", 35)},
      {"line without =", QByteArray("[Quillwatch\\Settings]\nlatdeg 27\n")},
      {"key outside a section", QByteArray("latdeg=27\n[Quillwatch\\Settings]\n")},
      {"unclosed section", QByteArray("[Quillwatch\\Settings\nlatdeg=27\n")},
      {"broken escape", QByteArray("[Quillwatch\\Settings]\nlat%zzdeg=27\n")},
  };
  for (const auto &[what, damaged] : cases) {
    QTemporaryDir caseDir;
    const QString file = caseDir.filePath(QStringLiteral("settings.ini"));
    writeFile(file, damaged);
    SettingsStore main(file);
    SettingsStore companion(file);

    EXPECT_EQ(companion.GetSetting(SharedSettings, K::latdeg, -39), QStringLiteral("-39")) << what;
    EXPECT_EQ(contentsOf(file), damaged) << what << ": a read changes nothing";

    ASSERT_TRUE(main.SaveSetting(SharedSettings, K::quillpath, "/opt/quillmere")) << what;
    EXPECT_EQ(companion.GetSetting(SharedSettings, K::quillpath), QStringLiteral("/opt/quillmere"))
        << what;
    EXPECT_EQ(companion.GetSetting(SharedSettings, K::latdeg, -39), QStringLiteral("-39")) << what;

    const QStringList kept =
        QDir(caseDir.path()).entryList({QStringLiteral("settings.ini.damaged-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << what;
    EXPECT_EQ(contentsOf(caseDir.filePath(kept.first())), damaged) << what;
  }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedAndLeavesTheStoreReadable) {
  // A folder that cannot be made: its parent is a plain file. (Permissions would not stop a
  // test run with administrator rights.)
  writeFile(dir.filePath(QStringLiteral("blocker")), "x");
  SettingsStore blocked(dir.filePath(QStringLiteral("blocker/Quillmere/settings.ini")));
  EXPECT_FALSE(blocked.SaveSetting(SharedSettings, K::latdeg, "27"));
  EXPECT_FALSE(blocked.DeleteSetting(SharedSettings));
  EXPECT_EQ(blocked.GetSetting(SharedSettings, K::latdeg, "0"), QStringLiteral("0"));

  // A file name the file system refuses.
  SettingsStore refused(dir.filePath(QString(300, QLatin1Char('s'))));
  EXPECT_FALSE(refused.SaveSetting(SharedSettings, K::latdeg, "27"));
  EXPECT_EQ(refused.GetSetting(SharedSettings, K::latdeg, "0"), QStringLiteral("0"));
  EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("blocker")});
}

// Runs only as the child of the test below, in a process of its own: writes its own keys.
TEST(SettingsStoreWriterProcess, WritesItsKeys) {
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString file = env.value(QStringLiteral("QUILL_TEST_STORE_FILE"));
  const QString prefix = env.value(QStringLiteral("QUILL_TEST_STORE_PREFIX"));
  if (file.isEmpty()) GTEST_SKIP() << "runs only as a child of the two-process store test";
  SettingsStore store(file);
  const int count = env.value(QStringLiteral("QUILL_TEST_STORE_COUNT")).toInt();
  for (int n = 0; n < count; ++n) {
    ASSERT_TRUE(store.SaveSetting(SharedSettings, prefix + QString::number(n), n));
    ASSERT_TRUE(store.SaveSetting(SharedSettings, prefix + QStringLiteral("last"), n));
  }
}

TEST_F(SettingsStoreTest, TwoProgramsWritingAtOnceKeepEveryValue) {
  constexpr int count = 60;
  ASSERT_TRUE(store.SaveSetting(MainSettings, K::graphday, "15"));
  QProcess writers[2];
  const QString prefixes[2] = {QStringLiteral("main"), QStringLiteral("companion")};
  for (int i = 0; i < 2; ++i) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILL_TEST_STORE_FILE"), path());
    env.insert(QStringLiteral("QUILL_TEST_STORE_PREFIX"), prefixes[i]);
    env.insert(QStringLiteral("QUILL_TEST_STORE_COUNT"), QString::number(count));
    writers[i].setProcessEnvironment(env);
    writers[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writers[i].start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=SettingsStoreWriterProcess.WritesItsKeys")});
  }
  for (QProcess &writer : writers) {
    ASSERT_TRUE(writer.waitForFinished(120000));
    ASSERT_EQ(writer.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardOutput().toStdString();
  }

  SettingsStore reader = other();
  for (const QString &prefix : prefixes) {
    for (int n = 0; n < count; ++n)
      EXPECT_EQ(reader.GetSetting(SharedSettings, prefix + QString::number(n), "lost"),
                QString::number(n))
          << prefix.toStdString() << n;
    EXPECT_EQ(reader.GetSetting(SharedSettings, prefix + QStringLiteral("last")),
              QString::number(count - 1));
  }
  EXPECT_EQ(reader.GetSetting(MainSettings, K::graphday), QStringLiteral("15"));
  EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("settings.ini")});
}

} // namespace
