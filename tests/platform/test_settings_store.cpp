/*
 * Exercises SettingsStore and FileLock against real files in temporary folders, by saving, reading
 * and deleting settings and then comparing return values, file bytes and folder listings. The
 * fixture gives each test its own folder, one store on a file in it and a list that gathers that
 * store's failure reports. A second store opened on the same path stands for another program, so a
 * value read through it must have come from the file and not from the first store's memory. Tests
 * that need a real second process start a helper program, wait for it and then inspect the folder
 * it leaves.
 */
#include "platform/file_lock.h"
#include "platform/settings_keys.h"
#include "platform/settings_store.h"
#include "tests/support/read_only_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace K = SettingKeys;

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike here. Comparisons against a non-empty snapshot are not affected by that.
QByteArray contentsOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void and leaves just this helper, so after a failed open
// the calling test still runs on. The bytes are sure to be on their way to the file system once
// `file` is destroyed at the end, which is why callers may read the path straight after the call.
void writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A file of exactly `size` bytes that would read well but for its size: latitude 27 and one
// long value.
QByteArray settingsFileOfSize(qsizetype size) {
  // The fixed text is 22 + 10 + 4 = 36 bytes and the closing line break takes one more, so for a
  // size of 100 the value is 63 letters long. The size must be at least 37 for the result to match
  // it.
  QByteArray bytes("[Quillwatch\\Settings]\nlatdeg=27\nbig=");
  bytes += QByteArray(size - bytes.size() - 1, 'x');
  return bytes + '\n';
}

// One call of the failure reporter, kept as it came so that a test can check both the path and the
// wording.
struct Failure {
  QString file;
  QString reason;
};

// The reporter is attached to `store` alone. Stores made by other() or built inside a test add
// nothing to `failures`, so counts of that list speak for `store` and no one else.
class SettingsStoreTest : public ::testing::Test {
protected:
  SettingsStoreTest() {
    // The lambda keeps `this` and appends to `failures`. It is installed in the constructor's
    // body, when all the members have been built, although `failures` is declared after `store`.
    store.setFailureReporter(
        [this](const QString &file, const QString &reason) { failures.append({file, reason}); });
  }
  QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
  // Another program, or a later start of one, opening the same store.
  SettingsStore other() const { return SettingsStore(path()); }
  // Sorted by name so that the result can be compared directly with storeFiles(). Hidden and
  // system entries are listed too, which lets a leftover temporary file show up whatever its name;
  // folders are left out.
  QStringList filesInDir() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
  }
  // What a folder holds after good writes: the file and the lock file that stays beside it.
  static QStringList storeFiles() {
    return {QStringLiteral("settings.ini"), QStringLiteral("settings.ini.lock")};
  }
  // Takes in folders and special files as well, since whatever stood in the file's place can be
  // moved aside, not just a regular file.
  QStringList damagedFiles() const {
    return QDir(dir.path()).entryList({QStringLiteral("settings.ini.damaged-*")},
                                      QDir::AllEntries | QDir::System | QDir::Hidden);
  }

  // Must stay declared before `store`: members are built in order of declaration, and the
  // initializer of `store` calls path(), which reads `dir`. In the reverse order of destruction
  // the folder is removed after the store is gone.
  QTemporaryDir dir;
  SettingsStore store{path()};
  QList<Failure> failures;
};

// Defaults of different types go through SettingValue and come back as text, so 13 gives "13" and
// true gives "True". Nothing has been saved when the loop runs, which leaves the default as the
// one possible source of each answer.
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
    // An application and a section that do not exist must behave just like a missing key.
    EXPECT_EQ(store.GetSetting(QStringLiteral("Nobody"), QStringLiteral("Nowhere"), K::latdeg,
                               c.defaultValue),
              c.expected);
  }

  // An empty text that was saved is a value, not an absence: it has to win over the default "Home"
  // below.
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::currentloc, QString()));
  EXPECT_EQ(store.GetSetting(SharedSettings, K::currentloc, "Home"), QString());
  EXPECT_TRUE(store.GetSetting(SharedSettings, K::currentloc).isEmpty());

  // Switches and whole numbers are stored in the same text forms.
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::moonorth, false));
  ASSERT_TRUE(store.SaveSetting(MainSettings, K::graphstyle, 3));
  // The defaults asked for here, true and 1, differ from the saved false and 3, so a lost value
  // cannot pass for a stored one.
  EXPECT_EQ(other().GetSetting(SharedSettings, K::moonorth, true), QStringLiteral("False"));
  EXPECT_EQ(other().GetSetting(MainSettings, K::graphstyle, 1), QStringLiteral("3"));
}

// Both stores stay open throughout, and each has already read before the other writes. A store
// that kept its first reading without looking at the file again would fail here, in one direction
// or the other.
TEST_F(SettingsStoreTest, WritesOfOneProgramAreWhatTheOtherReads) {
  SettingsStore companion = other();
  // Read while there is no file yet, so the companion must later notice that one has come into
  // being.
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

// A reader that judged by size and modification time alone would return the digit of the round
// before.
TEST_F(SettingsStoreTest, ChangesMadeWithinOneInstantAreAllSeen) {
  SettingsStore reader = other();
  // Values of one length keep the file's size, and the writes land within the file time's
  // grain, so only the content tells them apart.
  for (int n = 0; n < 20; ++n) {
    // Neighbouring rounds differ even at the wrap, where 9 is followed by 0, so a stale answer
    // cannot equal the expected one.
    const QString value = QString::number(n % 10);
    ASSERT_TRUE(store.SaveSetting(MainSettings, K::winstate, value));
    ASSERT_EQ(reader.GetSetting(MainSettings, K::winstate), value) << n;
  }
}

// Backslashes at the start, at the end or doubled add no level to a section name. The value is
// saved once under the plain spelling and must be found under each of the four.
TEST_F(SettingsStoreTest, ATrailingOrDoubledBackslashNamesTheSameSection) {
  ASSERT_TRUE(store.SaveSetting(LocationList, K::nlist, "2"));
  for (const char *section : {"Settings\\Locations", "Settings\\Locations\\",
                              "Settings\\\\Locations\\\\", "\\Settings\\Locations"})
    EXPECT_EQ(store.GetSetting(QStringLiteral("Quillmere"), QString::fromUtf8(section), K::nlist),
              QStringLiteral("2"))
        << section;
}

// With an empty name the entry's section comes down to the section of the list, so a location's
// coordinates end up beside the list's own keys. They must not displace nlist or the place
// entries, and must be readable through LocationList.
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

// A backslash inside a name is not escaped but opens a level: "Lake\North" is a section below
// "Lake". The two hold different values for the same key, 9.5 and 10, which shows a mix-up in
// either direction.
TEST_F(SettingsStoreTest, ABackslashInALocationNameAddressesADeeperSection) {
  ASSERT_TRUE(store.SaveSetting(LocationEntry(QStringLiteral("Lake")), K::gmt, "10"));
  ASSERT_TRUE(store.SaveSetting(LocationEntry(QStringLiteral("Lake\\North")), K::gmt, "9.5"));

  const QString deeper = QStringLiteral("Settings\\Locations\\Lake\\North\\");
  EXPECT_EQ(store.GetSetting(QStringLiteral("Quillmere"), deeper, K::gmt), QStringLiteral("9.5"));
  EXPECT_EQ(store.GetSetting(LocationEntry(QStringLiteral("Lake")), K::gmt), QStringLiteral("10"));

  // Deleting the location as its delete names it, with a trailing backslash.
  EXPECT_TRUE(store.DeleteSetting(LocationEntry(QStringLiteral("Lake\\North\\"))));
  // The default 13 equals neither saved value, so it proves that the deeper key is gone and that
  // the read did not fall back to the section above.
  EXPECT_EQ(store.GetSetting(LocationEntry(QStringLiteral("Lake\\North")), K::gmt, "13"),
            QStringLiteral("13"));
  EXPECT_EQ(store.GetSetting(LocationEntry(QStringLiteral("Lake")), K::gmt), QStringLiteral("10"));
}

// The names are chosen for their common beginning. "Lake\Jetty" lies below "Lake" and must go with
// it, while "Lakeside" merely starts with the same letters and must stay, so the match has to end
// at a backslash or at the end of the name.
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
  // Deleting a location does not tidy the list that mentions it: the count stays 2 and place 1
  // still says "Lake". Keeping the list in step is left to the caller.
  EXPECT_EQ(reader.GetSetting(LocationList, K::nlist), QStringLiteral("2"));
  EXPECT_EQ(reader.GetSetting(LocationList, K::place(1)), QStringLiteral("Lake"));
  EXPECT_EQ(reader.GetSetting(MainSettings, K::graphday), QStringLiteral("15"));
  EXPECT_EQ(reader.GetSetting(SharedSettings, K::latdeg), QStringLiteral("27"));

  // One key: the key goes, its neighbours stay.
  ASSERT_TRUE(store.DeleteSetting(LocationList, K::place(2)));
  // `reader` was opened before this delete and has read since, so it must pick up the change. The
  // default "none" tells a removed key from one stored empty.
  EXPECT_EQ(reader.GetSetting(LocationList, K::place(2), "none"), QStringLiteral("none"));
  EXPECT_EQ(reader.GetSetting(LocationList, K::place(1)), QStringLiteral("Lake"));
}

// A false result has to mean that nothing was there to delete, and the file's bytes must be the
// same afterwards. Since no case changes anything, they share one store and one snapshot and can
// run in any order.
TEST_F(SettingsStoreTest, DeletingWhatDoesNotExistReportsFailureAndChangesNothing) {
  ASSERT_TRUE(store.SaveSetting(LocationEntry(QStringLiteral("Lake")), K::gmt, "10"));
  ASSERT_TRUE(store.SaveSetting(LocationEntry(QStringLiteral("Bay")), K::gmt, "10"));
  // Removes the one key Bay had, which prepares the last case below: deleting that key again must
  // fail.
  ASSERT_TRUE(store.DeleteSetting(LocationEntry(QStringLiteral("Bay")), K::gmt));
  // Taken after the whole setup, because the delete just above is a real change to the file.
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

// Each text serves as part of a section name, as a key and as a value, because the characters that
// could break the file's syntax differ by position: "=" matters in a key, "]" in a section line, a
// line break in all of them. The empty text is in the list too, so an empty key has to work.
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
  // Read after all the names have been written, and through a new store, so a name that overwrote
  // another's entry in the file shows up as well.
  SettingsStore reader = other();
  for (const QString &name : names) {
    // With "missing" as the default, the empty name proves that its empty value was stored and not
    // just absent.
    EXPECT_EQ(reader.GetSetting(LocationEntry(name), name, "missing"), name) << name.toStdString();
    EXPECT_EQ(reader.GetSetting(MainSettings, name, "missing"), name) << name.toStdString();
  }
  // Still plain text: readable letters stay as they are, and every line break in the file is
  // one the store wrote.
  const QString text = QString::fromUtf8(contentsOf(path()));
  EXPECT_TRUE(text.contains(QStringLiteral("Lac Léman, Ærøskøbing, 琵琶湖, 🎣")));
  // One of the names holds a carriage return and a tab, so these two checks show that such
  // characters are written in an escaped form.
  EXPECT_FALSE(text.contains(QLatin1Char('\r')));
  EXPECT_FALSE(text.contains(QLatin1Char('\t')));
}

// Covers layouts that the store must accept as sound even where it would not write them itself.
// Blanks around a value belong to it, so "gmt= 10 " followed by CR LF reads as " 10 " with the
// line end removed.
TEST_F(SettingsStoreTest, AHandEditedFileReadsEveryValueAndIsNotMovedAside) {
  struct Value {
    SettingsArea area;
    const char *key;
    const char *text;
  };
  // Each value listed is checked twice, before and after a save. In the repeated cases the last
  // line wins: latdeg goes from 27 to 33, also when the second section line ends in a backslash.
  struct Case {
    const char *what;
    QByteArray bytes;
    QList<Value> values;
  };
  const SettingsArea lake = LocationEntry(QStringLiteral("Lake"));
  const Case cases[] = {
      {"comments, blank lines and CR LF line ends after a byte-order mark",
       "\xEF\xBB\xBF; edited by hand\r\n\r\n[Quillwatch\\Settings]\r\n"
       "  # another comment\r\nlatdeg=27\r\ngmt= 10 \r\n"
       "[Quillmere\\Settings\\Locations\\Lake]\r\ngmt=9.5\r\n",
       {{SharedSettings, K::latdeg, "27"}, {SharedSettings, K::gmt, " 10 "}, {lake, K::gmt, "9.5"}}},
      // As most editors that write a byte-order mark save the file.
      {"a byte-order mark right before the first section",
       "\xEF\xBB\xBF[Quillwatch\\Settings]\nlatdeg=27\nNorS=S\n[Quillmere\\Settings]\nwinstate=2\n",
       {{SharedSettings, K::latdeg, "27"}, {SharedSettings, K::NorS, "S"},
        {MainSettings, K::winstate, "2"}}},
      // A key changed by adding a line below the old one: the later line is the one meant.
      {"a key written twice in one section",
       "[Quillwatch\\Settings]\nlatdeg=27\nlatmin=5\nlatdeg=33\n",
       {{SharedSettings, K::latdeg, "33"}, {SharedSettings, K::latmin, "5"}}},
      {"a section written twice, the key in both",
       "[Quillwatch\\Settings]\nlatdeg=27\n[Quillmere\\Settings]\nwinstate=2\n"
       "[Quillwatch\\Settings\\]\nlatdeg=33\n",
       {{SharedSettings, K::latdeg, "33"}, {MainSettings, K::winstate, "2"}}},
  };
  for (const Case &c : cases) {
    // A new folder for each case keeps the listing below free of files from the case before.
    QTemporaryDir caseDir;
    const QString file = caseDir.filePath(QStringLiteral("settings.ini"));
    writeFile(file, c.bytes);
    SettingsStore main(file);
    for (const Value &v : c.values)
      EXPECT_EQ(main.GetSetting(v.area, v.key, "missing"), QString::fromUtf8(v.text))
          << c.what << ": " << v.key;

    // The next save keeps every value as read and moves nothing aside.
    ASSERT_TRUE(main.SaveSetting(SharedSettings, K::quillpath, "/opt/quillmere")) << c.what;
    EXPECT_EQ(QDir(caseDir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              storeFiles())
        << c.what;
    // A new store has to read the rewritten file, whereas `main` could answer from what it already
    // holds.
    SettingsStore reader(file);
    for (const Value &v : c.values)
      EXPECT_EQ(reader.GetSetting(v.area, v.key, "missing"), QString::fromUtf8(v.text))
          << c.what << ": " << v.key << " after the save";
  }
}

// Damage anywhere discards the whole file. Several cases contain a well-formed latdeg=27, yet
// reading must give the default -39 and not a partly rescued value.
TEST_F(SettingsStoreTest, ADamagedFileGivesDefaultsAndIsKeptAside) {
  // The binary case names its length because the text starts with a zero byte, at which a plain
  // conversion would stop: 3 + 22 + 10 = 35 bytes.
  const std::pair<const char *, QByteArray> cases[] = {
      {"not UTF-8", QByteArray("[Quillwatch\\Settings]\nlatdeg=\xff\xfe\n")},
      {"binary", QByteArray::fromRawData("\x00\x01\x02[Quillwatch\\Settings]\nlatdeg=27\n", 35)},
      {"line without =", QByteArray("[Quillwatch\\Settings]\nlatdeg 27\n")},
      {"key outside a section", QByteArray("latdeg=27\n[Quillwatch\\Settings]\n")},
      {"unclosed section", QByteArray("[Quillwatch\\Settings\nlatdeg=27\n")},
      {"broken escape", QByteArray("[Quillwatch\\Settings]\nlat%zzdeg=27\n")},
      {"one byte larger than the reader takes", settingsFileOfSize(maxSettingsFileSize + 1)},
  };
  for (const auto &[what, damaged] : cases) {
    QTemporaryDir caseDir;
    const QString file = caseDir.filePath(QStringLiteral("settings.ini"));
    writeFile(file, damaged);
    SettingsStore main(file);
    SettingsStore companion(file);

    EXPECT_EQ(companion.GetSetting(SharedSettings, K::latdeg, -39), QStringLiteral("-39")) << what;
    // Moving the file aside is left to a save. A program that just reads must leave the damaged
    // bytes in place.
    EXPECT_EQ(contentsOf(file), damaged) << what << ": a read changes nothing";

    ASSERT_TRUE(main.SaveSetting(SharedSettings, K::quillpath, "/opt/quillmere")) << what;
    EXPECT_EQ(companion.GetSetting(SharedSettings, K::quillpath), QStringLiteral("/opt/quillmere"))
        << what;
    // Still the default after the save, which shows that the new file was started afresh and took
    // nothing over from the damaged one.
    EXPECT_EQ(companion.GetSetting(SharedSettings, K::latdeg, -39), QStringLiteral("-39")) << what;

    const QStringList kept =
        QDir(caseDir.path()).entryList({QStringLiteral("settings.ini.damaged-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << what;
    // The copy must hold the damaged bytes exactly, so that its owner can still repair it by hand.
    EXPECT_EQ(contentsOf(caseDir.filePath(kept.first())), damaged) << what;
  }
}

// If the second copy took the first one's name, the first damaged file would be lost. Both
// contents are therefore looked for, whichever name each of them has.
TEST_F(SettingsStoreTest, TwoDamagedFilesKeptAsideInOneSecondAreBothKept) {
  const QByteArray first("[Quillwatch\\Settings]\nlatdeg 27\n");
  const QByteArray second("[Quillwatch\\Settings]\nlatdeg 33\n");
  // The copies are named by the second they are moved aside in. Two saves take milliseconds,
  // so begun early in a second they both fall into it; a machine too busy for that tries again.
  for (int attempt = 1;; ++attempt) {
    QTemporaryDir caseDir;
    const QString file = caseDir.filePath(QStringLiteral("settings.ini"));
    SettingsStore main(file);
    // Waits for the first 200 milliseconds of a second, which leaves about 800 for the two saves.
    while (QTime::currentTime().msec() > 200)
      ::usleep(1000);
    writeFile(file, first);
    ASSERT_TRUE(main.SaveSetting(SharedSettings, K::latmin, "1"));
    // Damages the file again while `main` is open, so the second save must look at the file anew
    // instead of relying on what it wrote itself.
    writeFile(file, second);
    ASSERT_TRUE(main.SaveSetting(SharedSettings, K::latmin, "2"));

    const QDir folder(caseDir.path());
    const QStringList kept =
        folder.entryList({QStringLiteral("settings.ini.damaged-*")}, QDir::Files, QDir::Name);
    ASSERT_EQ(kept.size(), 2);
    // Compared as sets, because the order of the names need not tell which file was moved first.
    EXPECT_EQ(QSet<QByteArray>({contentsOf(folder.filePath(kept[0])),
                                contentsOf(folder.filePath(kept[1]))}),
              QSet<QByteArray>({first, second}));
    EXPECT_EQ(SettingsStore(file).GetSetting(SharedSettings, K::latmin), QStringLiteral("2"));
    // The same second's name, told apart by a number.
    if (kept[1].startsWith(kept[0])) break;
    ASSERT_LT(attempt, 5) << "the two saves never fell into one second";
  }
}

// Covers places where neither the file nor its folder can be made. Save and delete must both
// return false, and reading must still give defaults.
TEST_F(SettingsStoreTest, AFailedWriteIsReportedAndLeavesTheStoreReadable) {
  // A folder that cannot be made: its parent is a plain file. (Permissions would not stop a
  // test run with administrator rights.)
  writeFile(dir.filePath(QStringLiteral("blocker")), "x");
  SettingsStore blocked(dir.filePath(QStringLiteral("blocker/Quillmere/settings.ini")));
  EXPECT_FALSE(blocked.SaveSetting(SharedSettings, K::latdeg, "27"));
  EXPECT_FALSE(blocked.DeleteSetting(SharedSettings));
  // Reads through a new store on purpose: a store whose save failed may go on with the unsaved
  // value, as the read-only folder test shows, and would then not tell what is on disk.
  EXPECT_EQ(SettingsStore(blocked.filePath()).GetSetting(SharedSettings, K::latdeg, "0"),
            QStringLiteral("0"));

  // A file name the file system refuses.
  SettingsStore refused(dir.filePath(QString(300, QLatin1Char('s'))));
  EXPECT_FALSE(refused.SaveSetting(SharedSettings, K::latdeg, "27"));
  EXPECT_EQ(SettingsStore(refused.filePath()).GetSetting(SharedSettings, K::latdeg, "0"),
            QStringLiteral("0"));
  // Neither attempt may leave a lock file or a half-written file behind.
  EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("blocker")});
}

// Starts the store's helper program (settings_store_child.cpp) as another program playing
// `role` on the store in `file`.
void startChild(QProcess &child, const QString &file, const QString &role,
                const QStringList &more = {}) {
  // The child's error output appears among the test's own, while its standard output stays
  // readable through `child`; the holder's message and the text shown on a bad exit depend on
  // that.
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The helper receives the role first, then the file, then what the role needs in addition.
  // start() does not wait, so several children can run side by side.
  child.start(QStringLiteral(QUILL_SETTINGS_STORE_CHILD), QStringList{role, file} + more);
}

// Allows five minutes. The exit status is checked before the exit code, since the code means
// nothing after a crash. A failed check here returns to the test, which then carries on.
void expectCleanExit(QProcess &child) {
  ASSERT_TRUE(child.waitForFinished(300000));
  ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

// Each save rewrites a file that the three other programs are changing too. Reading, changing and
// writing must therefore happen as one step under the lock, or a writer would put back an older
// state and drop a neighbour's keys.
TEST_F(SettingsStoreTest, FourProgramsWritingAtOnceKeepEveryValue) {
  constexpr int count = 1000;
  ASSERT_TRUE(store.SaveSetting(MainSettings, K::graphday, "15"));
  QProcess writers[4];
  const QString prefixes[4] = {QStringLiteral("main"), QStringLiteral("companion"),
                               QStringLiteral("third"), QStringLiteral("fourth")};
  // All four are started before the first one is waited for, otherwise they would run one after
  // another and never compete.
  for (int i = 0; i < 4; ++i)
    startChild(writers[i], path(), QStringLiteral("writer"), {prefixes[i], QString::number(count)});
  for (QProcess &writer : writers)
    expectCleanExit(writer);

  SettingsStore reader = other();
  // Counts instead of checking each value, so a failure prints one number and not up to 4000
  // messages. Each prefix owns its keys, such as main0 to main999, and "lost" can equal no number.
  int lost = 0;
  for (const QString &prefix : prefixes)
    for (int n = 0; n < count; ++n)
      if (reader.GetSetting(SharedSettings, prefix + QString::number(n), "lost") !=
          QString::number(n))
        ++lost;
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(reader.GetSetting(MainSettings, K::graphday), QStringLiteral("15"));
  EXPECT_EQ(filesInDir(), storeFiles());
}

// The lock file itself remains on disk after a crash, so its mere presence must not count as a
// held lock.
TEST_F(SettingsStoreTest, AWriterKilledHoldingTheLockHoldsUpNobody) {
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::latdeg, "27"));
  QProcess holder;
  startChild(holder, path(), QStringLiteral("holder"));
  ASSERT_TRUE(holder.waitForStarted());
  // The child prints its line once it has the lock. Killing it before that would test nothing.
  while (!holder.canReadLine())
    ASSERT_TRUE(holder.waitForReadyRead(30000)) << "the child never took the lock";
  ASSERT_EQ(holder.readLine().trimmed(), "holding");
  // Confirms from outside that the lock is really taken. A wait of zero makes this a single try,
  // and as it fails, the probe holds nothing that could delay the save further down.
  FileLock probe(path() + QStringLiteral(".lock"));
  QString reason;
  ASSERT_FALSE(probe.acquire(std::chrono::milliseconds(0), reason)) << "the child holds the lock";
  // On Unix this sends SIGKILL, which gives the child no chance to release or clean up anything.
  // The wait that follows matters, because kill() returns before the process is gone.
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished());

  // The lock went with its holder; the next write waits for nothing and clears the half-written
  // file the holder left behind.
  QElapsedTimer wait;
  wait.start();
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::latmin, "28"));
  EXPECT_LT(wait.elapsed(), 1000);
  EXPECT_EQ(filesInDir(), storeFiles());
  EXPECT_EQ(other().GetSetting(SharedSettings, K::latdeg), QStringLiteral("27"));
  EXPECT_EQ(other().GetSetting(SharedSettings, K::latmin), QStringLiteral("28"));
}

// Two lock objects in one process must exclude each other just as two programs do.
TEST(FileLockTest, AWriterWaitsItsTurnAndGivesUpAfterItsTime) {
  QTemporaryDir dir;
  const QString lockPath = dir.filePath(QStringLiteral("settings.ini.lock"));
  FileLock first(lockPath);
  FileLock second(lockPath);
  QString reason;
  ASSERT_TRUE(first.acquire(std::chrono::seconds(1), reason));

  EXPECT_FALSE(second.acquire(std::chrono::milliseconds(50), reason));
  EXPECT_FALSE(second.held());
  // The limit is worded in whole seconds, so the 50 milliseconds given above appear as 0.
  EXPECT_EQ(reason, QStringLiteral("Another program kept the file busy for more than 0 seconds."));

  // Let go while the second waits: it gets the lock in its turn, not at its time limit.
  std::thread releaser([&] {
    ::usleep(100000);
    first.release();
  });
  QElapsedTimer wait;
  wait.start();
  // A check that does not end the test: leaving here with `releaser` still unjoined would
  // terminate the whole program. The 20-second limit lies far above the 100 milliseconds until the
  // release, so an elapsed time below 10 seconds shows that the release ended the wait.
  EXPECT_TRUE(second.acquire(std::chrono::seconds(20), reason)) << reason.toStdString();
  EXPECT_LT(wait.elapsed(), 10000);
  // Must come before `first` is used again, because until then the other thread may still be
  // working on it.
  releaser.join();
  EXPECT_TRUE(second.held());
  // And a lock given up on is not kept by the wait that was abandoned.
  second.release();
  EXPECT_TRUE(first.acquire(std::chrono::seconds(5), reason));
}

// The child runs out of room partway through a write. The old file has to survive whole, which
// rules out writing over it in place.
TEST_F(SettingsStoreTest, AWriteThatRunsShortKeepsTheOldFile) {
  // A store of 300 keys, about 7 KB, more than the child may write into one file.
  for (int n = 0; n < 300; ++n)
    ASSERT_TRUE(store.SaveSetting(MainSettings, QStringLiteral("key%1").arg(n),
                                  QStringLiteral("value %1").arg(n)));
  const QByteArray before = contentsOf(path());
  // Guards the premise: with a smaller file the child's write could fit, and the test would pass
  // without meeting the limit.
  ASSERT_GT(before.size(), 4096);

  QProcess limited;
  startChild(limited, path(), QStringLiteral("limited"));
  expectCleanExit(limited);

  EXPECT_EQ(contentsOf(path()), before);
  EXPECT_EQ(filesInDir(), storeFiles());
  SettingsStore reader = other();
  // key299 was saved last. latdeg is not saved by this test itself, so a text found for it below
  // would have come from the child.
  EXPECT_EQ(reader.GetSetting(MainSettings, QStringLiteral("key299")), QStringLiteral("value 299"));
  EXPECT_EQ(reader.GetSetting(SharedSettings, K::latdeg, "none"), QStringLiteral("none"));
}

// Opening a FIFO for reading can block until a writer appears, and /dev/zero has no end. A store
// that simply opened the path and read to the end would hang here rather than fail.
TEST_F(SettingsStoreTest, SomethingElseThanAFileInItsPlaceReadsAsDamagedAtOnce) {
  struct Case {
    const char *what;
    std::function<bool(const QString &)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const QString &p) { return ::mkfifo(QFile::encodeName(p), 0600) == 0; }},
      {"a link to /dev/zero",
       [](const QString &p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
      {"a folder", [](const QString &p) { return QDir().mkdir(p); }},
  };
  for (const Case &c : cases) {
    QTemporaryDir caseDir;
    const QString file = caseDir.filePath(QStringLiteral("settings.ini"));
    ASSERT_TRUE(c.make(file)) << c.what;
    SettingsStore main(file);
    EXPECT_EQ(main.GetSetting(SharedSettings, K::latdeg, -39), QStringLiteral("-39")) << c.what;

    // A save moves it aside like any damaged file and starts a new one.
    ASSERT_TRUE(main.SaveSetting(SharedSettings, K::latdeg, "27")) << c.what;
    EXPECT_EQ(SettingsStore(file).GetSetting(SharedSettings, K::latdeg), QStringLiteral("27"))
        << c.what;
    // isFile() follows links, so a link to a regular file would satisfy it. The second condition
    // makes sure that the link itself has been replaced.
    EXPECT_TRUE(QFileInfo(file).isFile() && !QFileInfo(file).isSymLink()) << c.what;
    EXPECT_EQ(QDir(caseDir.path())
                  .entryList({QStringLiteral("settings.ini.damaged-*")},
                             QDir::AllEntries | QDir::System)
                  .size(),
              1)
        << c.what;
  }
}

// Changes that would give a file the reader rejects must be refused before anything is written,
// otherwise the next start would find all settings damaged.
TEST_F(SettingsStoreTest, AChangeTheReaderWouldRefuseIsNotSaved) {
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::latdeg, "27"));
  const QByteArray before = contentsOf(path());

  struct Case {
    const char *what;
    QString application, section, key, value;
  };
  const QString big(5 * 1024 * 1024, QLatin1Char('x'));
  // Half of a surrogate pair is valid inside a QString but has no UTF-8 form, so it could not be
  // stored and read back unchanged.
  const QString lone(1, QChar(0xd800));
  const Case cases[] = {
      {"a 5 MB value", SharedSettings.application, SharedSettings.section, K::custom, big},
      {"a lone surrogate in the value", SharedSettings.application, SharedSettings.section,
       K::custom, QStringLiteral("Lake") + lone},
      {"a lone surrogate in the key", SharedSettings.application, SharedSettings.section,
       QStringLiteral("place") + lone, QStringLiteral("Lake")},
      {"a lone low surrogate in the section", LocationList.application,
       LocationList.section + QChar(0xdc00), K::gmt, QStringLiteral("10")},
  };
  for (const Case &c : cases) {
    // Cleared at the start of each round, so the count of one below belongs to this case. The last
    // case's report also stays available after the loop.
    failures.clear();
    EXPECT_FALSE(store.SaveSetting(c.application, c.section, c.key, c.value)) << c.what;
    EXPECT_EQ(contentsOf(path()), before) << c.what;
    ASSERT_EQ(failures.size(), 1) << c.what;
    EXPECT_EQ(failures[0].file, path());
  }
  // Looks at the report of the last case in the table, so that case has to remain one with a lone
  // surrogate.
  EXPECT_EQ(failures[0].reason,
            QStringLiteral("The name or the value holds a character that is not text."));

  // The store goes on as it was: nothing was moved aside as damaged.
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::latmin, "28"));
  EXPECT_EQ(other().GetSetting(SharedSettings, K::latdeg), QStringLiteral("27"));
  EXPECT_TRUE(damagedFiles().isEmpty());
}

TEST_F(SettingsStoreTest, TheSizeLimitIsTheReadersOwn) {
  // The writer stops at the reader's byte: a change that makes the file exactly as large as
  // the reader takes is kept and reads back; one that makes it one byte larger is refused and
  // leaves the file as it was. (One byte more, written by hand, reads as damaged.)
  const QString big = QStringLiteral("big");
  ASSERT_TRUE(store.SaveSetting(MainSettings, big, "x"));
  // The one letter already saved is replaced, hence the + 1. If the file were 40 bytes, 39 of them
  // would not be the value, and a fill of the limit minus 39 would make it exactly full. This
  // relies on "x" taking one byte and needing no escape.
  const qsizetype fill = maxSettingsFileSize - QFileInfo(path()).size() + 1;
  ASSERT_TRUE(store.SaveSetting(MainSettings, big, QString(fill, QLatin1Char('x'))));
  EXPECT_EQ(QFileInfo(path()).size(), maxSettingsFileSize);
  EXPECT_EQ(other().GetSetting(MainSettings, big).size(), fill);
  const QByteArray atTheLimit = contentsOf(path());

  EXPECT_FALSE(store.SaveSetting(MainSettings, big, QString(fill + 1, QLatin1Char('x'))));
  EXPECT_EQ(contentsOf(path()), atTheLimit);
  // Asks a new store, because the point is what the file still holds after the refusal.
  EXPECT_EQ(other().GetSetting(MainSettings, big).size(), fill);
  EXPECT_TRUE(damagedFiles().isEmpty());
  ASSERT_EQ(failures.size(), 1);
  EXPECT_EQ(failures[0].reason,
            QStringLiteral("The settings would take more than the 4 MB a settings file may hold."));
}

TEST_F(SettingsStoreTest, AReadOnlyFolderIsReportedAndTheProgramGoesOnWithItsChange) {
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::latdeg, "27"));
  const QByteArray before = contentsOf(path());
  {
    // The inner block limits how long the folder is read-only. The save after it depends on the
    // folder being writable again when this object is destroyed.
    ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.readOnly()) GTEST_SKIP() << "this file system cannot make a folder read-only";

    EXPECT_FALSE(store.SaveSetting(SharedSettings, K::latdeg, "30"));
    EXPECT_FALSE(store.SaveSetting(SharedSettings, K::latmin, "15"));
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].file, path());
    EXPECT_TRUE(failures[0].reason.startsWith(QStringLiteral("A new file cannot be made")))
        << failures[0].reason.toStdString();
    EXPECT_EQ(contentsOf(path()), before);
    // This program goes on with the user's values; another reads what the file holds.
    EXPECT_EQ(store.GetSetting(SharedSettings, K::latdeg), QStringLiteral("30"));
    EXPECT_EQ(store.GetSetting(SharedSettings, K::latmin), QStringLiteral("15"));
    EXPECT_EQ(other().GetSetting(SharedSettings, K::latdeg), QStringLiteral("27"));

    // A delete with nothing to delete is no failure to report.
    failures.clear();
    // Must find out that there is nothing to delete before it tries to write, since an attempt in
    // this folder would produce a report.
    EXPECT_FALSE(store.DeleteSetting(MainSettings));
    EXPECT_TRUE(failures.isEmpty());
  }
  // Once the folder takes files again, the next save brings the earlier ones with it.
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::londeg, "150"));
  SettingsStore reader = other();
  EXPECT_EQ(reader.GetSetting(SharedSettings, K::latdeg), QStringLiteral("30"));
  EXPECT_EQ(reader.GetSetting(SharedSettings, K::latmin), QStringLiteral("15"));
  EXPECT_EQ(reader.GetSetting(SharedSettings, K::londeg), QStringLiteral("150"));
}

TEST_F(SettingsStoreTest, ASaveOfWhatTheFileHoldsLeavesTheFileAlone) {
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::latdeg, "27"));
  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::gmt, "10.5"));
  // Identifies the file by inode and change time. A replacement normally brings another inode, and
  // the change time reveals a rewrite in place or a reused number. Seconds are scaled to
  // nanoseconds, so 2 s and 5 ns become 2,000,000,005. The lambda returns a value, so it cannot
  // use an ASSERT.
  const auto fileId = [this] {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    return std::pair(st.st_ino, st.st_ctim.tv_nsec + st.st_ctim.tv_sec * 1'000'000'000LL);
  };
  const auto before = fileId();

  // The main window saves its whole panel at every activation: nothing new, no new file.
  EXPECT_TRUE(store.SaveSetting(SharedSettings, K::latdeg, "27"));
  EXPECT_TRUE(store.SaveSetting(SharedSettings, K::gmt, "10.5"));
  EXPECT_EQ(fileId(), before);
  EXPECT_TRUE(failures.isEmpty());

  // A value the file lacks, or holds otherwise, is written as before.
  EXPECT_TRUE(store.SaveSetting(SharedSettings, K::gmt, "10.50"));
  EXPECT_NE(fileId(), before);
  // An absent key and one stored empty both read as empty without a default, but saving the empty
  // text must still add the key. The default "x" below tells the two apart.
  EXPECT_TRUE(store.SaveSetting(SharedSettings, K::latmin, ""));
  EXPECT_EQ(other().GetSetting(SharedSettings, K::gmt), QStringLiteral("10.50"));
  EXPECT_EQ(other().GetSetting(SharedSettings, K::latmin, "x"), QString());
}

// Putting a new file at the link's own path would turn the link into a plain file and leave its
// target outdated. The save must therefore replace the target, and give it the old file's
// permissions rather than the usual ones for new files.
TEST_F(SettingsStoreTest, ALinkToTheFileStaysALinkAndThePermissionsStay) {
  const QString elsewhere = dir.filePath(QStringLiteral("dotfiles.ini"));
  writeFile(elsewhere, "[Quillwatch\\Settings]\nlatdeg=27\n");
  ASSERT_EQ(::chmod(QFile::encodeName(elsewhere), 0600), 0);
  ASSERT_TRUE(QFile::link(elsewhere, path()));

  ASSERT_TRUE(store.SaveSetting(SharedSettings, K::latmin, "28"));
  EXPECT_TRUE(QFileInfo(path()).isSymLink());
  EXPECT_TRUE(contentsOf(elsewhere).contains("latmin=28"));
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(elsewhere), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SettingsStorePlace, TheConfigurationFolderFollowsTheBaseDirectoryRules) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  // Kept separately because qgetenv returns an empty array both for an unset variable and for an
  // empty one, and these are restored differently.
  const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  const QString home = QDir::homePath() + QStringLiteral("/.config/Quillmere/settings.ini");
  // An absolute path is used as given. An empty or relative one counts as not set and leads to
  // .config in the home folder.
  const std::pair<const char *, QString> cases[] = {
      {"/srv/config", QStringLiteral("/srv/config/Quillmere/settings.ini")},
      {"", home},
      {"relative/config", home},
      {"./config", home},
  };
  for (const auto &[value, expected] : cases) {
    qputenv("XDG_CONFIG_HOME", value);
    EXPECT_EQ(SettingsStore::defaultFilePath(), expected) << value;
  }
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsStore::defaultFilePath(), home);
  // The environment is shared by all tests in the process, so it is put back. The checks above are
  // EXPECTs, which lets a failure still reach this line; a variable that was not set before simply
  // stays unset.
  if (wasSet) qputenv("XDG_CONFIG_HOME", saved);
}

} // namespace
