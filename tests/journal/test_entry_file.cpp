/*
 * Checks how a journal entry becomes file text and comes back, then how the folder stores one
 * numbered file per entry. The format tests stay in memory and mostly start from sampleValues(),
 * changing a field or cutting the text before they parse or check it. The folder tests work below
 * a temporary directory made anew for each test, in a "journal" folder that is not there until a
 * save or the test makes it. The failure tests mostly share one order: save a good entry, keep its
 * bytes, provoke the failure, then compare the file with those bytes.
 */
#include "journal/entry_file.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace quillmere {
namespace {

// Ten of the fifteen fields are filled and the rest stay empty; the format test relies on the
// empty trip time. The notes carry commas and a line break, and the first place a degree sign, so
// that quoting and the single-byte encoding are both exercised.
EntryValues sampleValues() {
  EntryValues v;
  valueOf(v, EntryField::Day) = u"25";
  valueOf(v, EntryField::Month) = u"3";
  valueOf(v, EntryField::Year) = u"1999";
  valueOf(v, EntryField::Notes) = u"Off the point, by the wreck,\r\nsecond drift, at dusk";
  valueOf(v, EntryField::Temperature) = u"14";
  valueOf(v, EntryField::Wind) = u"North East";
  valueOf(v, EntryField::Tide) = u"Rising 2/3";
  valueOf(v, EntryField::Catch) = u"Good";
  valueOf(v, EntryField::FirstPlace) = u"S 33\u00b051'";
  valueOf(v, EntryField::BestTime) = u"10:00am - 11:15am";
  return v;
}

// The view points into the array and copies nothing, so the array has to outlive it. A temporary
// passed in lasts to the end of the full expression, which is enough inside one EXPECT_EQ.
std::string_view bytesOf(const QByteArray &a) {
  return {a.constData(), std::size_t(a.size())};
}

// Fifteen fields make thirteen lines because day, month and year share the first one.
TEST(EntryFormat, WritesThirteenQuotedLinesWithCrLf) {
  const std::string text = formatEntry(sampleValues());
  // The date line is 25 characters: 7 for the quoted label, 4, 3 and 6 for the quoted values, 3
  // commas and the two of the line end.
  EXPECT_EQ(text.substr(0, 25), "\"Date:\",\"25\",\"3\",\"1999\"\r\n");
  EXPECT_NE(text.find("\r\n\"Trip Time:\",\"\"\r\n"), std::string::npos); // an empty field
  EXPECT_NE(text.find("\"Notes:\",\"Off the point, by the wreck,\r\nsecond drift, at dusk\"\r\n"),
            std::string::npos);
  // The literal is split after \xb0 because a hex escape takes in every hex digit that follows;
  // the 5 and 1 would become part of it. The two place lines have the same label, so the search
  // takes in both to pin their order.
  EXPECT_NE(text.find("\"G.P.S mark or location:\",\"S 33\xb0"
                      "51'\"\r\n"
                      "\"G.P.S mark or location:\",\"\"\r\n\"Best Time:\""),
            std::string::npos);
  // 13 line ends plus the one inside the notes.
  std::size_t lineEnds = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    ++lineEnds;
  EXPECT_EQ(lineEnds, 14u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(EntryFormat, ReadsBackWhatItWrote) {
  EntryValues values = sampleValues();
  valueOf(values, EntryField::TideType) = u"Spring \u20ac \u00e9t\u00e9"; // Windows-1252 letters
  const ParsedEntry parsed = parseEntry(formatEntry(values));
  EXPECT_EQ(parsed.read, EntryRead::Complete);
  EXPECT_EQ(parsed.values, values);
  // The euro sign is the one byte the code page gives it.
  EXPECT_NE(formatEntry(values).find("Spring \x80 \xe9t\xe9"), std::string::npos);
}

TEST(EntryFormat, ReadsHandEditedFilesAsWellAsItCan) {
  // Unquoted values with blanks around them, junk after a closing quote, a blank line, and
  // LF alone as line end.
  const std::string text = "Date:, 7 ,3,1999\n"
                           "\"Notes:\",\"two, words\"junk\r\n"
                           "\r\n"
                           "Temperature:,12\r"
                           "\"Trip Time:\",\"3 hours\"\r\n";
  // The blanks around 7 are dropped, the comma inside the quoted notes does not split them, and
  // the lone CR after 12 ends its line just as LF and CR LF do. Six fields are found, so the
  // record counts as Partial, and a field that was not reached reads as empty.
  const ParsedEntry parsed = parseEntry(text);
  EXPECT_EQ(parsed.read, EntryRead::Partial);
  EXPECT_EQ(valueOf(parsed.values, EntryField::Day), u"7");
  EXPECT_EQ(valueOf(parsed.values, EntryField::Year), u"1999");
  EXPECT_EQ(valueOf(parsed.values, EntryField::Notes), u"two, words");
  EXPECT_EQ(valueOf(parsed.values, EntryField::Temperature), u"12");
  EXPECT_EQ(valueOf(parsed.values, EntryField::TripTime), u"3 hours");
  EXPECT_EQ(valueOf(parsed.values, EntryField::BestTime), u"");
}

TEST(EntryFormat, FileEndingEarlyOrHoldingMoreThanOneRecord) {
  const std::string one = formatEntry(sampleValues());
  // Cut inside the notes: the quote never closes, the notes keep what there is.
  const ParsedEntry cut = parseEntry(one.substr(0, 48));
  // 48 characters are the 25 of the date line, 9 for the notes label with its comma, the opening
  // quote and the 13 of "Off the point".
  EXPECT_EQ(cut.read, EntryRead::Partial);
  EXPECT_EQ(valueOf(cut.values, EntryField::Month), u"3");
  EXPECT_EQ(valueOf(cut.values, EntryField::Notes), u"Off the point");
  EXPECT_EQ(valueOf(cut.values, EntryField::Wind), u"");
  EXPECT_EQ(cut.fieldsRead, 4u); // the date and the notes begun

  for (const std::string_view empty : {"", "\r\n\r\n", "  \n"}) {
    EXPECT_EQ(parseEntry(empty).read, EntryRead::Partial);
    EXPECT_EQ(parseEntry(empty).fieldsRead, 0u);
  }

  EntryValues second = sampleValues();
  valueOf(second, EntryField::Day) = u"26";
  const ParsedEntry two = parseEntry(one + formatEntry(second) + "\"Date:\",\"1\"");
  EXPECT_EQ(two.read, EntryRead::Complete);
  EXPECT_EQ(two.values, second); // the last complete record; the torn one after it is dropped
  EXPECT_EQ(two.fieldsRead, std::size_t(entryFieldCount));
}

TEST(EntryFormat, FindsValuesAFileCannotHold) {
  EntryValues values = sampleValues();
  EXPECT_EQ(findEntryProblem(values), std::nullopt);
  valueOf(values, EntryField::Notes) = u"the \"big\" one";
  EXPECT_EQ(findEntryProblem(values),
            (EntryProblem{EntryField::Notes, EntryProblem::Character, U'"'}));
  values = sampleValues();
  valueOf(values, EntryField::Tide) = u"Rising \U0001F41F";
  // The fish takes two UTF-16 units, but the problem names it as one code point, not as half of a
  // surrogate pair.
  EXPECT_EQ(findEntryProblem(values),
            (EntryProblem{EntryField::Tide, EntryProblem::Character, U'\U0001F41F'}));
  valueOf(values, EntryField::Day) = u"\u4e03";
  // The tide still holds the fish here, so two fields are at fault and the day is the one
  // reported.
  EXPECT_EQ(findEntryProblem(values),
            (EntryProblem{EntryField::Day, EntryProblem::Character, U'\u4e03'}));

  // A value may be as long as the limit, not longer; the length is found before the letters.
  values = sampleValues();
  valueOf(values, EntryField::BestTime) = std::u16string(maxEntryValueLength, u'x');
  EXPECT_EQ(findEntryProblem(values), std::nullopt);
  valueOf(values, EntryField::Catch) = std::u16string(maxEntryValueLength, u'"') + u"!";
  // The catch is the limit in double quotes plus one more character. Each quote would be a problem
  // by itself, yet the length is reported, with 0 in place of a character. The best time, exactly
  // at the limit, passes.
  EXPECT_EQ(findEntryProblem(values),
            (EntryProblem{EntryField::Catch, EntryProblem::TooLong, 0, maxEntryValueLength + 1}));
}

TEST(EntryFormat, EveryByteDecodesAndEncodesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all.push_back(static_cast<char>(b));
  // Windows-1252 gives no letter to a few bytes, 0x81 among them. They must still decode to
  // something that encodes back to the same byte, or loading and saving a file would change it.
  const std::u16string text = decodeSingleByte(all);
  ASSERT_EQ(text.size(), 256u);
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(encodeSingleByte(text[b]), static_cast<char>(b)) << b;
  EXPECT_EQ(encodeSingleByte(U'\u0100'), std::nullopt);
}

class JournalFolderTest : public ::testing::Test {
protected:
  // Declared before the folder, whose path is built from it: members are initialised in the order
  // of their declaration.
  QTemporaryDir temp;
  JournalFolder folder{temp.path() + QStringLiteral("/journal")};

  static JournalEntry sample() {
    JournalEntry entry;
    const EntryValues v = sampleValues();
    for (std::size_t i = 0; i < v.size(); ++i)
      entry.values[i] = QString::fromStdU16String(v[i]);
    return entry;
  }
  // A file that cannot be opened gives an empty array, the same as an empty file. Tests that
  // compare before and after therefore assert first that the save succeeded.
  QByteArray fileBytes(int number) const {
    QFile file(folder.entryPath(number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(JournalFolderTest, SavesAndReadsEntries) {
  EXPECT_EQ(folder.entryPath(7), temp.path() + QStringLiteral("/journal/jour7.dat"));
  // The folder itself does not exist yet; that too reads as a missing entry, not as an error.
  EXPECT_EQ(folder.read(1).found, EntryLookup::Missing);
  const EntrySave saved = folder.save(12, sample());
  ASSERT_TRUE(saved.ok()) << saved.reason.toStdString();
  EXPECT_EQ(saved.path, folder.entryPath(12));
  const EntryLookup lookup = folder.read(12);
  EXPECT_EQ(lookup.found, EntryLookup::Complete);
  EXPECT_EQ(lookup.entry, sample());
  // Nothing but the entry is left in the folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("jour12.dat")});
}

TEST_F(JournalFolderTest, ReplacedFileKeepsNoLeftoverLines) {
  JournalEntry entry = sample();
  // These notes are 506 characters, far longer than the sample's, so writing over the old file
  // without cutting it would leave a tail behind the shorter entry.
  entry[EntryField::Notes] = QString(500, QLatin1Char('x')) + QStringLiteral("\r\nmore");
  ASSERT_TRUE(folder.save(2, entry).ok());
  const JournalEntry shorter = sample();
  ASSERT_TRUE(folder.save(2, shorter).ok());
  const std::string expected = formatEntry(sampleValues());
  EXPECT_EQ(bytesOf(fileBytes(2)), expected);
}

TEST_F(JournalFolderTest, RefusedEntryWritesNothing) {
  ASSERT_TRUE(folder.save(3, sample()).ok());
  const QByteArray before = fileBytes(3);
  JournalEntry quoted = sample();
  quoted[EntryField::BestTime] = QStringLiteral("6\" of water");
  const EntrySave refused = folder.save(3, quoted);
  EXPECT_EQ(refused.result, EntrySave::Refused);
  EXPECT_EQ(refused.problem, (EntryProblem{EntryField::BestTime, EntryProblem::Character, U'"'}));
  EXPECT_EQ(fileBytes(3), before);
}

TEST_F(JournalFolderTest, FolderThatCannotBeMadeIsReported) {
  // A file where the folder should be: the folder cannot be made.
  QFile blocker(folder.path());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const EntrySave blocked = folder.save(1, sample());
  EXPECT_EQ(blocked.result, EntrySave::NotWritten);
  EXPECT_FALSE(blocked.reason.isEmpty());
  EXPECT_EQ(blocked.path, folder.entryPath(1));
}

TEST_F(JournalFolderTest, ReadOnlyFolderIsReportedAndTheOldFileStays) {
  // Permission bits do not hold root back, so the save would succeed and the test would prove
  // nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ASSERT_TRUE(folder.save(1, sample()).ok());
  const QByteArray before = fileBytes(1);
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0500), 0);
  JournalEntry changed = sample();
  changed[EntryField::Day] = QStringLiteral("26");
  // The outcome is kept and the folder's mode put back before anything is checked, so a failed
  // check cannot leave a folder that the temporary directory is unable to clear.
  const EntrySave readOnly = folder.save(1, changed);
  ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
  EXPECT_EQ(readOnly.result, EntrySave::NotWritten);
  EXPECT_EQ(fileBytes(1), before);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("jour1.dat")});
}

TEST_F(JournalFolderTest, ADiskThatFillsUpIsReportedAndTheOldFileStays) {
  ASSERT_TRUE(folder.save(1, sample()).ok());
  const QByteArray before = fileBytes(1);
  JournalEntry changed = sample();
  changed[EntryField::Notes] = QStringLiteral("Two more off the rocks");
  // Declared outside the block so that the checks run after the disk limit has ended.
  EntrySave full;
  {
    // Room for the first bytes of the new file only: the rest fails as the file is finished.
    const FullDisk disk(40);
    ASSERT_TRUE(disk.active());
    full = folder.save(1, changed);
  }
  EXPECT_EQ(full.result, EntrySave::NotWritten);
  EXPECT_FALSE(full.reason.isEmpty());
  EXPECT_EQ(fileBytes(1), before);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("jour1.dat")});
}

TEST_F(JournalFolderTest, SpecialOrHugeFilesAreNotReadAndASaveKeepsThem) {
  ASSERT_TRUE(folder.save(1, sample()).ok());
  const QByteArray fifo = QFile::encodeName(folder.entryPath(2));
  // Opening a FIFO to read normally waits for a writer, and /dev/zero never ends. A read that did
  // not look at the kind of file first would hang on entry 2 or run on without end on entry 3.
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.entryPath(3)));
  // A hand-made file far past the cap: a whole record followed by megabytes of notes.
  QFile huge(folder.entryPath(4));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  huge.write(QByteArray::fromStdString(formatEntry(sampleValues())));
  huge.write(QByteArray(3 * maxEntryFileBytes, 'x'));
  huge.close();
  ASSERT_TRUE(QDir().mkpath(folder.entryPath(5)));

  // Each is read at once, without waiting on the FIFO or reading the device.
  const std::pair<int, FileRefusal> refused[] = {{2, FileRefusal::NotAFile},
                                                 {3, FileRefusal::NotAFile},
                                                 {4, FileRefusal::TooLarge},
                                                 {5, FileRefusal::NotAFile}};
  for (const auto &[number, why] : refused) {
    const EntryLookup lookup = folder.read(number);
    EXPECT_EQ(lookup.found, EntryLookup::Unreadable) << number;
    EXPECT_EQ(lookup.refusal, why) << number;
  }
  if (::geteuid() != 0) {
    ASSERT_TRUE(folder.save(6, sample()).ok());
    ASSERT_EQ(::chmod(QFile::encodeName(folder.entryPath(6)).constData(), 0), 0);
    EXPECT_EQ(folder.read(6).found, EntryLookup::Unreadable);
    EXPECT_EQ(folder.read(6).refusal, FileRefusal::Unreadable);
  }

  // A save of each number moves what stood there aside and writes a real entry.
  const QByteArray hugeBytes = fileBytes(4);
  for (const auto &[number, why] : refused) {
    ASSERT_TRUE(folder.save(number, sample()).ok()) << number;
    EXPECT_EQ(folder.read(number).entry, sample()) << number;
    // The star stands for the ending that the save adds to the name. QDir::System is needed
    // because a listing otherwise leaves out FIFOs and links to devices, and entries 2 and 3 would
    // seem to have vanished.
    const QStringList aside =
        QDir(folder.path())
            .entryList({QStringLiteral("jour%1.dat.unreadable-*").arg(number)},
                       QDir::AllEntries | QDir::System);
    EXPECT_EQ(aside.size(), 1) << number;
  }
  QFile kept(QDir(folder.path())
                 .entryInfoList({QStringLiteral("jour4.dat.unreadable-*")}, QDir::Files)
                 .value(0)
                 .filePath());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), hugeBytes);
  // The link itself was renamed; it was neither followed nor replaced by a copy of what it points
  // to.
  EXPECT_TRUE(QFileInfo(QDir(folder.path())
                            .entryInfoList({QStringLiteral("jour3.dat.unreadable-*")}, QDir::System)
                            .value(0)
                            .filePath())
                  .isSymLink());
}

TEST(JournalFolderPath, FollowsTheUsersDataFolder) {
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  const QString home = QDir::homePath();
  qputenv("XDG_DATA_HOME", "/srv/data/");
  EXPECT_EQ(JournalFolder::defaultPath(), QStringLiteral("/srv/data/Quillmere/journal"));
  // The XDG rules allow absolute paths only, so a relative value counts as if the variable were
  // not set.
  qputenv("XDG_DATA_HOME", "relative/data");
  EXPECT_EQ(JournalFolder::defaultPath(), home + QStringLiteral("/.local/share/Quillmere/journal"));
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(JournalFolder::defaultPath(), home + QStringLiteral("/.local/share/Quillmere/journal"));
  // The variable belongs to the whole process, so a value it had before is put back for later
  // tests; otherwise it stays unset.
  if (!saved.isNull()) qputenv("XDG_DATA_HOME", saved);
}

} // namespace
} // namespace quillmere
