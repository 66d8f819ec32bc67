/*
 * Drives the journal window through its buttons and boxes and checks three things against each
 * other: what the boxes show, which messages were recorded, and which bytes lie in the journal
 * folder. A test usually puts its entry files in place first, then loads the window, because
 * loading reads the current entry. Some steps call a handler directly; those that send keys and
 * clicks first show and activate the window. Blank entries take month 6 and year 2024 from the
 * fixture's fixed clock. To prove that values come from the file and not from the boxes, tests
 * close the window and open it again.
 */
#include "journal/form3_fixture.h"
#include "tests/support/controls_input.h"
#include "tests/support/full_disk.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace quillmere {
namespace {

using JournalWindow = Form3Fixture;

// What the user pastes into the box, as Ctrl+V puts it in.
void paste(Control &box, const QString &text) {
  // The clipboard is shared by the whole application, so each call replaces what an earlier one
  // left there.
  QGuiApplication::clipboard()->setText(text);
  box.SetFocus();
  pressKey(box, Qt::Key_V, Qt::ControlModifier);
}

// Opens the journal, active as the user sees it, and types the trip's day.
void openAndTypeDay(Form3 &f, const QString &day) {
  f.Load();
  // A failed ASSERT leaves only this helper, and the calling test goes on. Keys go to the active
  // window, hence the activation before the typing.
  ASSERT_TRUE(showAndActivate(f));
  f.Text1.SetFocus();
  typeText(f.Text1, day);
}

// True only when all four controls are visible. A false result says that at least one is hidden,
// not that all of them are.
bool moonShown(Form3 &f) {
  return f.Pictures1.Visible() && f.Pictures10.Visible() && f.Text12.Visible() &&
         f.Label16.Visible();
}

TEST_F(JournalWindow, EmptyJournalOpensOnBlankEntryOne) {
  form().Load();
  // The window is not shown in this test, so its activation is reported by hand. That is what puts
  // the focus on Command3, which is checked below.
  ActivationTracker::formActivated(form());
  EXPECT_EQ(form().Text8.Text(), QStringLiteral("1"));
  EXPECT_EQ(form().entno, 1);
  // The flag is set while the window stands on a new entry that has no file yet. It is what the
  // later tests watch to see whether Next may go on.
  EXPECT_TRUE(form().flag);
  EXPECT_EQ(form().Text1.Text(), QString());
  // The month and year of the fixture's clock, 15 June 2024, are filled in; the day is left for
  // the user.
  EXPECT_EQ(form().Text13.Text(), QStringLiteral("6"));
  EXPECT_EQ(form().Text14.Text(), QStringLiteral("2024"));
  EXPECT_FALSE(moonShown(form()));
  EXPECT_EQ(form().ActiveControl(), &form().Command3);
  EXPECT_TRUE(messages().isEmpty());
  // Opening writes nothing.
  EXPECT_FALSE(QDir(journalPath()).exists());
}

TEST_F(JournalWindow, StepsThroughThreeEntriesToABlankFourth) {
  store(1, trip("25", "3", "1999"));
  store(2, trip("7", "4", "2001"));
  store(3, trip("12", "8", "2010", QStringLiteral("third")));
  Form3 &f = form();
  f.Load();
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("25"));
  EXPECT_TRUE(moonShown(f));
  EXPECT_FALSE(f.flag);

  // Two steps, from entry 1 past entry 2 to entry 3.
  f.Command5.onClick();
  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("3"));
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("third"));
  EXPECT_EQ(f.listdate, solunar::dateFromCivil(2010, 8, 12));

  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("4"));
  // There is no file for number 4, so the step ends on a blank entry and the boxes must not keep
  // anything of entry 3.
  EXPECT_TRUE(f.flag);
  EXPECT_EQ(f.Text1.Text(), QString());
  EXPECT_EQ(f.Text200.Text(), QString());
  EXPECT_EQ(f.Combo1.Text(), QString());
  EXPECT_FALSE(moonShown(f));
  // Next on a blank new entry does nothing.
  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("4"));

  // Only the day and the notes are set. Month and year are already filled with today's, which is
  // why the file read back below holds month 6.
  f.Text1.setText(QStringLiteral("3"));
  f.Text200.setText(QStringLiteral("fourth"));
  f.Command1.onClick();
  EXPECT_TRUE(messages().isEmpty());
  // The save turned the new entry into a stored one, so Next, which did nothing a moment ago, now
  // leads on to 5.
  EXPECT_FALSE(f.flag);
  const EntryLookup saved = folder().read(4);
  ASSERT_EQ(saved.found, EntryLookup::Complete);
  EXPECT_EQ(saved.entry[EntryField::Day], QStringLiteral("3"));
  EXPECT_EQ(saved.entry[EntryField::Month], QStringLiteral("6"));
  EXPECT_EQ(saved.entry[EntryField::Notes], QStringLiteral("fourth"));
  EXPECT_TRUE(moonShown(f)); // the check before the save showed the moon of 3 June 2024

  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("5"));
  EXPECT_TRUE(f.flag);

  // Back clears the end flag and reads the entry before; on entry 1 it stays on entry 1.
  f.Command4.onClick();
  EXPECT_FALSE(f.flag);
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("fourth"));
  // Five steps back from entry 4 go to 3, 2 and 1, and the last two must change nothing.
  for (int i = 0; i < 5; ++i)
    f.Command4.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("1"));
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("25"));
}

TEST_F(JournalWindow, ClearThenSaveOverwritesTheEntry) {
  store(1, trip("25", "3", "1999"));
  store(2, trip("7", "4", "2001", QStringLiteral("lost")));
  Form3 &f = form();
  f.Load();
  f.Command5.onClick();
  ASSERT_TRUE(moonShown(f));
  // Clearing empties the boxes but keeps the entry number, so the save that follows goes to the
  // same file. The file itself is untouched until then.
  f.Command6.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("2"));
  EXPECT_FALSE(moonShown(f));
  EXPECT_EQ(f.Text13.Text(), QStringLiteral("6"));
  EXPECT_EQ(f.Text14.Text(), QStringLiteral("2024"));
  // An empty day means that no date is checked, so an entry without one is saved without a
  // message.
  f.Command1.onClick();
  EXPECT_TRUE(messages().isEmpty());
  // Every empty field is stored as two double quotes.
  EXPECT_EQ(fileBytes(2), QByteArray("\"Date:\",\"\",\"6\",\"2024\"\r\n"
                                     "\"Notes:\",\"\"\r\n"
                                     "\"Temperature:\",\"\"\r\n"
                                     "\"Trip Time:\",\"\"\r\n"
                                     "\"Tide Type:\",\"\"\r\n"
                                     "\"Wind Strength:\",\"\"\r\n"
                                     "\"Quantity of Fish:\",\"\"\r\n"
                                     "\"Wind:\",\"\"\r\n"
                                     "\"Tide:\",\"\"\r\n"
                                     "\"Catch:\",\"\"\r\n"
                                     "\"G.P.S mark or location:\",\"\"\r\n"
                                     "\"G.P.S mark or location:\",\"\"\r\n"
                                     "\"Best Time:\",\"\"\r\n"));
  // An entry without a day shows no moon display when stepped onto.
  f.Command4.onClick();
  // Back to entry 1, which shows its moon, and on to entry 2 again. This way entry 2 is read from
  // its file, and a moon left over from entry 1 would be noticed.
  f.Command5.onClick();
  EXPECT_EQ(f.Text1.Text(), QString());
  EXPECT_FALSE(moonShown(f));
  EXPECT_EQ(f.Label17.Caption(), QString());
}

TEST_F(JournalWindow, EveryFieldSurvivesASaveAndTheNextOpening) {
  Form3 &f = form();
  f.Load();
  const QString notes = QStringLiteral("Two lines, with commas,\r\nand \u00e9 \u20ac too");
  f.Text1.setText(QStringLiteral("9"));
  f.Text13.setText(QStringLiteral("2"));
  f.Text14.setText(QStringLiteral("2003"));
  f.Text200.setText(notes);
  f.Text3.setText(QStringLiteral("-4"));
  f.Text4.setText(QStringLiteral("3 hours"));
  f.Text5.setText(QStringLiteral("Neap"));
  f.Text6.setText(QStringLiteral("20"));
  f.Text7.setText(QStringLiteral("11"));
  // Chosen by its place in the list, unlike the two boxes below, which get text. The file holds
  // only text, so this comes back as "Variable".
  f.Combo1.setListIndex(9);
  f.Combo2.setText(QStringLiteral("Slack Low"));
  f.Combo3.setText(QStringLiteral("Unforgettable")); // typed, no item of the list
  f.Text9.setText(QStringLiteral("S 33 51.2"));
  f.Text10.setText(QStringLiteral("E 151 12.9"));
  f.Text11.setText(QStringLiteral("10:00am - 11:15am"));
  f.Command1.onClick();
  ASSERT_TRUE(messages().isEmpty());

  // The old window is unloaded and deleted, so whatever the new one shows was read from the file.
  Form3 &g = reopen();
  EXPECT_EQ(g.Text1.Text(), QStringLiteral("9"));
  EXPECT_EQ(g.Text13.Text(), QStringLiteral("2"));
  EXPECT_EQ(g.Text14.Text(), QStringLiteral("2003"));
  EXPECT_EQ(g.Text200.Text(), notes);
  EXPECT_EQ(g.Text3.Text(), QStringLiteral("-4"));
  EXPECT_EQ(g.Text4.Text(), QStringLiteral("3 hours"));
  EXPECT_EQ(g.Text5.Text(), QStringLiteral("Neap"));
  EXPECT_EQ(g.Text6.Text(), QStringLiteral("20"));
  EXPECT_EQ(g.Text7.Text(), QStringLiteral("11"));
  EXPECT_EQ(g.Combo1.Text(), QStringLiteral("Variable"));
  EXPECT_EQ(g.Combo2.Text(), QStringLiteral("Slack Low"));
  EXPECT_EQ(g.Combo3.Text(), QStringLiteral("Unforgettable"));
  // The text matches no item, so none is selected, yet the text is kept.
  EXPECT_EQ(g.Combo3.ListIndex(), -1);
  EXPECT_EQ(g.Text9.Text(), QStringLiteral("S 33 51.2"));
  EXPECT_EQ(g.Text10.Text(), QStringLiteral("E 151 12.9"));
  EXPECT_EQ(g.Text11.Text(), QStringLiteral("10:00am - 11:15am"));
  EXPECT_TRUE(moonShown(g));
  EXPECT_FALSE(g.flag);
}

TEST_F(JournalWindow, TypedCharactersAreStoredAsTyped) {
  Form3 &f = form();
  openAndTypeDay(f, QStringLiteral("25"));
  // No-break spaces, a Shift+Enter line break and an Enter one.
  f.Text200.SetFocus();
  // Qt's toPlainText() turns no-break spaces into plain ones, which would change an entry without
  // a word. The box's text has to keep U+00A0, and the file has to hold it as the single byte
  // 0xA0.
  typeText(f.Text200, QStringLiteral("Off the point\u00a0rocks"));
  pressKey(f.Text200, Qt::Key_Return, Qt::ShiftModifier);
  typeText(f.Text200, QStringLiteral("2\u00a0kg snapper"));
  pressKey(f.Text200, Qt::Key_Return);
  typeText(f.Text200, QStringLiteral("end"));
  f.Text9.SetFocus();
  typeText(f.Text9, QStringLiteral("S\u00a033"));
  f.Combo2.SetFocus();
  typeText(f.Combo2, QStringLiteral("Slack\u00a0Low"));
  ASSERT_TRUE(messages().isEmpty()) << messages().value(0).text.toStdString();
  const QString notes = QStringLiteral("Off the point\u00a0rocks\r\n2\u00a0kg snapper\r\nend");
  // Both kinds of line break come out as the same CR LF, the one the file uses.
  EXPECT_EQ(f.Text200.Text(), notes);
  clickControl(f.Command1);
  ASSERT_TRUE(messages().isEmpty()) << messages().value(0).text.toStdString();
  const QByteArray bytes = fileBytes(1);
  EXPECT_TRUE(bytes.contains("\"Notes:\",\"Off the point\xa0rocks\r\n2\xa0kg snapper\r\nend\"\r\n"))
      << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\"Tide:\",\"Slack\xa0Low\"\r\n"));
  // The literal is split because \xa033 would be read as one escape.
  EXPECT_TRUE(bytes.contains("\"G.P.S mark or location:\",\"S\xa0"
                             "33\"\r\n"));
  Form3 &g = reopen();
  EXPECT_EQ(g.Text200.Text(), notes);
  EXPECT_EQ(g.Text9.Text(), QStringLiteral("S\u00a033"));
  EXPECT_EQ(g.Combo2.Text(), QStringLiteral("Slack\u00a0Low"));
}

TEST_F(JournalWindow, FileHoldingEveryCharacterIsSavedBackByteForByte) {
  // Every byte the values can hold in every field: all but the double quote, and in the
  // notes the line break of the file. The day stays empty, so saving checks no date and the
  // month and year boxes keep their text as read.
  QByteArray every;
  // 253 of the 256 byte values remain, the zero byte and those without a letter in the code page
  // included. The notes become 508 bytes: twice these and the line break between them.
  for (int b = 0; b < 256; ++b)
    if (b != '"' && b != '\r' && b != '\n') every.append(char(b));
  const QByteArray notes = every + "\r\n" + every;
  QByteArray file =
      "\"Date:\",\"\",\"" + every + "\",\"" + every + "\"\r\n\"Notes:\",\"" + notes + "\"\r\n";
  // These eleven lines follow the date and the notes to make the thirteen of a record. The two
  // place labels are the same, so only their order tells the two fields apart.
  for (const char *label :
       {"Temperature:", "Trip Time:", "Tide Type:", "Wind Strength:", "Quantity of Fish:", "Wind:",
        "Tide:", "Catch:", "G.P.S mark or location:", "G.P.S mark or location:", "Best Time:"})
    file += "\"" + QByteArray(label) + "\",\"" + every + "\"\r\n";
  QDir().mkpath(journalPath());
  QFile placed(folder().entryPath(1));
  ASSERT_TRUE(placed.open(QIODevice::WriteOnly));
  placed.write(file);
  placed.close();

  Form3 &f = form();
  f.Load();
  ASSERT_TRUE(showAndActivate(f));
  // The size is passed along because the notes begin with a zero byte, at which a plain C string
  // would already end.
  EXPECT_EQ(f.Text200.Text(), QString::fromStdU16String(decodeSingleByte(
                                  std::string_view(notes.constData(), notes.size()))));
  clickControl(f.Command1);
  ASSERT_TRUE(messages().isEmpty()) << messages().value(0).text.toStdString();
  EXPECT_EQ(fileBytes(1), file);
}

TEST_F(JournalWindow, FileEndingEarlyShowsWhatItHoldsAndNextGoesOn) {
  QDir().mkpath(journalPath());
  QFile cut(folder().entryPath(1));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  // The text stops inside the notes, with no closing quote and no line end. The date line before
  // it is whole, which is enough for the moon to show.
  cut.write("\"Date:\",\"25\",\"3\",\"1999\"\r\n\"Notes:\",\"the file ends he");
  cut.close();
  store(2, trip("7", "4", "2001", QStringLiteral("second")));
  Form3 &f = form();
  f.Load();
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("25"));
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("the file ends he"));
  EXPECT_EQ(f.Combo1.Text(), QString());
  // A file that ends early still counts as a stored entry, so Next leads on to entry 2 and does
  // not stop as it would on a new one.
  EXPECT_FALSE(f.flag);
  EXPECT_TRUE(moonShown(f));
  f.Command5.onClick();
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("second"));
}

TEST_F(JournalWindow, FileEndingBeforeItsMonthAndYearShowsTodaysAsABlankEntryDoes) {
  struct Cut {
    const char *bytes;
    const char *day; // as shown
  };
  // The first three files hold no field, the fourth only a day. In each case the missing month and
  // year are to be filled with today's.
  const Cut cuts[] = {{"", ""}, {"\r\n\r\n", ""}, {"\n", ""}, {"\"Date:\",\"25\"\r\n", "25"}};
  QDir().mkpath(journalPath());
  int number = 0;
  for (const Cut &cut : cuts) {
    // A new QFile for each pass: its destructor closes the file, so the bytes are written out
    // before the window reads them.
    QFile file(folder().entryPath(++number));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cut.bytes);
  }
  Form3 &f = form();
  f.Load();
  ASSERT_TRUE(showAndActivate(f));
  for (number = 1; number <= int(std::size(cuts)); ++number) {
    // Entry 1 is already on screen after the load; each later one is reached by one step.
    if (number > 1) clickControl(f.Command5);
    ASSERT_EQ(f.Text8.Text(), QString::number(number));
    EXPECT_FALSE(f.flag) << number; // the file is there: next goes on past it
    EXPECT_EQ(f.Text1.Text(), QString::fromLatin1(cuts[number - 1].day)) << number;
    EXPECT_EQ(f.Text13.Text(), QStringLiteral("6")) << number;
    EXPECT_EQ(f.Text14.Text(), QStringLiteral("2024")) << number;
  }
  // A day typed into the empty entry saves with today's month and year.
  clickControl(f.Command4);
  // The second of two steps back, from entry 4 to entry 2, whose file holds nothing but line ends.
  clickControl(f.Command4);
  ASSERT_EQ(f.Text8.Text(), QStringLiteral("2"));
  f.Text1.SetFocus();
  typeText(f.Text1, QStringLiteral("3"));
  clickControl(f.Command1);
  EXPECT_TRUE(messages().isEmpty()) << messages().value(0).title.toStdString();
  const EntryLookup saved = folder().read(2);
  // The file that held only line ends has been replaced by a whole record, not added to.
  ASSERT_EQ(saved.found, EntryLookup::Complete);
  EXPECT_EQ(saved.entry[EntryField::Day], QStringLiteral("3"));
  EXPECT_EQ(saved.entry[EntryField::Month], QStringLiteral("6"));
  EXPECT_EQ(saved.entry[EntryField::Year], QStringLiteral("2024"));
}

TEST_F(JournalWindow, HandEditedDateOutsideTheComputedDaysShowsNoMoon) {
  struct Stored {
    const char *day, *month, *year;
    bool moon;
  };
  // The days that show a moon run from 1 January 1901 to 31 December 2200, and both ends are tried
  // together with the day just outside each. The others are a day February lacks, a month past 12
  // and years below that range, one of them with a leading zero.
  const Stored cases[] = {
      {"30", "2", "1999", false}, {"5", "13", "1999", false}, {"25", "3", "99", false},
      {"25", "3", "099", false},  {"25", "3", "0", false},    {"31", "12", "1900", false},
      {"1", "1", "2201", false},  {"1", "1", "1901", true},   {"31", "12", "2200", true},
  };
  store(1, trip("25", "3", "1999"));
  Form3 &f = form();
  f.Load();
  for (const Stored &c : cases) {
    // Entry 2 is replaced on disk while the window is open. The window reads a file when it steps
    // onto the entry, so the new content shows after Back and Next.
    store(2, trip(QString::fromLatin1(c.day), QString::fromLatin1(c.month),
                  QString::fromLatin1(c.year)));
    // From an entry that shows its moon onto the hand-edited one.
    f.Command4.onClick();
    // The moon has to be showing before the step, or its absence afterwards would not prove that
    // the step hides it. On the first pass the window is already on entry 1, and Back leaves it
    // there.
    ASSERT_TRUE(moonShown(f));
    f.Command5.onClick();
    ASSERT_EQ(f.Text8.Text(), QStringLiteral("2"));
    const std::string date = std::string(c.day) + "/" + c.month + "/" + c.year;
    EXPECT_EQ(moonShown(f), c.moon) << date;
    if (!c.moon) {
      EXPECT_EQ(f.Label17.Caption(), QString()) << date;
    }
    // The entry stays on screen as it was stored.
    EXPECT_EQ(f.Text14.Text(), QString::fromLatin1(c.year)) << date;
  }
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(JournalWindow, EntryThatCannotBeStoredIsRefusedBeforeAnythingIsWritten) {
  store(1, trip("25", "3", "1999", QStringLiteral("kept")));
  Form3 &f = form();
  f.Load();
  const QByteArray before = fileBytes(1);
  f.Text200.setText(QStringLiteral("a \"big\" one"));
  f.Command1.onClick();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].text,
            QStringLiteral("The entry was not saved: the Notes field holds a double quote (\"), "
                           "which a journal entry cannot keep. Please remove it or use single "
                           "quotes (') instead, then save again."));
  EXPECT_EQ(messages()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(messages()[0].title, QStringLiteral("Entry Not Saved"));
  EXPECT_EQ(fileBytes(1), before);
  // A refused save leaves the boxes alone, so the user can mend the text and save again.
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("a \"big\" one"));

  // The notes are mended first so that the tide is the only field at fault and the message has to
  // name it.
  f.Text200.setText(QStringLiteral("kept"));
  f.Combo2.setText(QStringLiteral("Rising \u2191"));
  f.Command1.onClick();
  ASSERT_EQ(messages().size(), 2);
  EXPECT_TRUE(messages()[1].text.contains(QStringLiteral("the Tide field holds the character "
                                                         "\"\u2191\" (U+2191)")));
  EXPECT_EQ(fileBytes(1), before);

  // A value past the limit: pasted in front of the four letters of "kept", then one more
  // character typed.
  f.Combo2.setText(QString());
  ASSERT_TRUE(showAndActivate(f));
  // 19996 pasted characters and the four of "kept" fill the box to exactly 20000. The one typed
  // next makes it 20001, the number the message gives.
  paste(f.Text200, QString(maxEntryValueLength - 4, QLatin1Char('n')));
  typeText(f.Text200, QStringLiteral("!"));
  clickControl(f.Command1);
  ASSERT_EQ(messages().size(), 3);
  EXPECT_EQ(messages()[2].text,
            QStringLiteral("The entry was not saved: the Notes field holds 20001 characters, and "
                           "a field of a journal entry can keep at most 20000. Please shorten it, "
                           "then save again."));
  EXPECT_EQ(messages()[2].title, QStringLiteral("Entry Not Saved"));
  EXPECT_EQ(fileBytes(1), before);

  // A hand-made entry whose wind runs far past the limit is shown whole, and not saved.
  EntryValues values;
  valueOf(values, EntryField::Day) = u"7";
  valueOf(values, EntryField::Month) = u"4";
  valueOf(values, EntryField::Year) = u"2001";
  // Twice what a value may hold, but the whole file is only about 40 KB and well below the size
  // limit for files. Reading therefore succeeds, and only the save checks the length of the value.
  valueOf(values, EntryField::Wind) = std::u16string(40000, u'w');
  const QByteArray longWind = QByteArray::fromStdString(formatEntry(values));
  QFile placed(folder().entryPath(2));
  ASSERT_TRUE(placed.open(QIODevice::WriteOnly));
  placed.write(longWind);
  placed.close();
  clickControl(f.Command5);
  EXPECT_EQ(f.Combo1.Text(), QString(40000, QLatin1Char('w')));
  clickControl(f.Command1);
  ASSERT_EQ(messages().size(), 4);
  EXPECT_TRUE(messages()[3].text.startsWith(
      QStringLiteral("The entry was not saved: the Wind field holds 40000 characters")));
  // The refused save must not shorten the file to what would fit.
  EXPECT_EQ(fileBytes(2), longWind);
}

TEST_F(JournalWindow, EntryAtTheLimitIsSavedAndReadBackWhole) {
  Form3 &f = form();
  openAndTypeDay(f, QStringLiteral("25"));
  // Every value as long as a value may be; the notes of lines, each break two characters.
  QString notes;
  // Each round adds 98 letters and a two-character break, so 200 rounds give 20000. The cut below
  // then removes nothing; it keeps the length right should the limit stop being a multiple of 100.
  while (notes.size() < qsizetype(maxEntryValueLength))
    notes += QString(98, QLatin1Char('n')) + QStringLiteral("\r\n");
  notes.truncate(maxEntryValueLength);
  const QString full(maxEntryValueLength, QLatin1Char('v'));
  paste(f.Text200, notes);
  // The eleven boxes besides the notes and the date. The date boxes keep a real date, as a day has
  // been typed and the save checks it. Twelve full values come to about 240,000 bytes, which stays
  // below the 1 MB a file may hold.
  std::vector<Control *> boxes = {&f.Text3,  &f.Text4,  &f.Text5, &f.Text6,  &f.Text7, &f.Combo1,
                                  &f.Combo2, &f.Combo3, &f.Text9, &f.Text10, &f.Text11};
  for (Control *box : boxes)
    paste(*box, full);
  ASSERT_EQ(f.Text200.Text(), notes);
  ASSERT_EQ(f.Text11.Text(), full);
  clickControl(f.Command1);
  ASSERT_TRUE(messages().isEmpty()) << messages().value(0).text.toStdString();

  Form3 &g = reopen();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(g.Text1.Text(), QStringLiteral("25"));
  EXPECT_EQ(g.Text200.Text(), notes);
  for (const QString &value : {g.Text3.Text(), g.Text4.Text(), g.Text5.Text(), g.Text6.Text(),
                               g.Text7.Text(), g.Combo1.Text(), g.Combo2.Text(), g.Combo3.Text(),
                               g.Text9.Text(), g.Text10.Text(), g.Text11.Text()})
    EXPECT_EQ(value, full);
}

TEST_F(JournalWindow, FileTooLargeToReadIsToldAndKeptByteForByteWhenTheEntryIsSaved) {
  // Entry 2 as a save without a limit wrote it: 1.5 million characters of notes. Entry 3 is a
  // folder.
  EntryValues values;
  values[std::size_t(EntryField::Day)] = u"7";
  values[std::size_t(EntryField::Month)] = u"4";
  values[std::size_t(EntryField::Year)] = u"2001";
  // Each of these characters takes one byte in the file, so the notes alone exceed the 1 MB limit.
  values[std::size_t(EntryField::Notes)] = std::u16string(1500000, u'n');
  const QByteArray large = QByteArray::fromStdString(formatEntry(values));
  store(1, trip("25", "3", "1999"));
  QFile placed(folder().entryPath(2));
  ASSERT_TRUE(placed.open(QIODevice::WriteOnly));
  placed.write(large);
  placed.close();
  // A folder under the name of an entry file, to have a second reason for refusing to read.
  ASSERT_TRUE(QDir().mkpath(folder().entryPath(3)));
  store(4, trip("12", "8", "2010", QStringLiteral("fourth")));

  Form3 &f = form();
  f.Load();
  ASSERT_TRUE(showAndActivate(f));
  clickControl(f.Command5);
  ASSERT_EQ(messages().size(), 1);
  const QString path2 = folder().entryPath(2);
  EXPECT_EQ(messages()[0].text,
            QStringLiteral("Entry 2 cannot be read: its file ") + path2 +
                QStringLiteral(" is larger than the 1 MB an entry file may hold.\n\nThe file is "
                               "kept as it is, and entry 2 is shown blank. Saving entry 2 keeps "
                               "the file too: it is first renamed to jour2.dat.unreadable- "
                               "followed by the date and time."));
  EXPECT_EQ(messages()[0].title, QStringLiteral("Entry Not Read"));
  EXPECT_EQ(messages()[0].icon, MessageIcon::Exclamation);
  // The window still moves to the entry it cannot read and shows it blank, with today's month and
  // year, as it does for a new one.
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("2"));
  EXPECT_EQ(f.Text1.Text(), QString());
  EXPECT_EQ(f.Text200.Text(), QString());
  EXPECT_EQ(f.Text13.Text(), QStringLiteral("6"));
  EXPECT_EQ(f.Text14.Text(), QStringLiteral("2024"));
  EXPECT_FALSE(moonShown(f));
  // The entries are there, so next goes on past them.
  clickControl(f.Command5);
  ASSERT_EQ(messages().size(), 2);
  EXPECT_TRUE(messages()[1].text.startsWith(
      QStringLiteral("Entry 3 cannot be read: its file ") + folder().entryPath(3) +
      QStringLiteral(" is a folder or a device, not a file.")))
      << messages()[1].text.toStdString();
  // Entry 4 is readable, so the step onto it adds no message.
  clickControl(f.Command5);
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("fourth"));
  EXPECT_EQ(messages().size(), 2);

  // Back on entry 2 the user writes the trip anew and saves it.
  clickControl(f.Command4);
  clickControl(f.Command4);
  ASSERT_EQ(f.Text8.Text(), QStringLiteral("2"));
  // Both steps back, onto 3 and then onto 2, tell again that the file cannot be read: two messages
  // from before and two new ones.
  ASSERT_EQ(messages().size(), 4);
  f.Text1.SetFocus();
  typeText(f.Text1, QStringLiteral("7"));
  f.Text200.SetFocus();
  typeText(f.Text200, QStringLiteral("written again"));
  clickControl(f.Command1);
  // The save renames the old file without a further message; the user was told of it when the
  // entry was shown.
  EXPECT_EQ(messages().size(), 4);
  EXPECT_EQ(folder().read(2).entry[EntryField::Notes], QStringLiteral("written again"));
  const QFileInfoList aside =
      QDir(journalPath()).entryInfoList({QStringLiteral("jour2.dat.unreadable-*")}, QDir::Files);
  ASSERT_EQ(aside.size(), 1);
  QFile kept(aside[0].filePath());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  // Compared inside EXPECT_TRUE, so a difference is reported without printing one and a half
  // million characters.
  EXPECT_TRUE(kept.readAll() == large);
  // The folder stays where it is until entry 3 is saved.
  EXPECT_TRUE(QFileInfo(folder().entryPath(3)).isDir());
}

TEST_F(JournalWindow, SaveThatCannotBeWrittenIsReportedAndTheEntryStays) {
  // A file where the journal folder should be.
  QFile blocker(journalPath());
  // The load has to cope with a plain file in place of the folder; the failure comes only with the
  // save.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Form3 &f = form();
  f.Load();
  f.Text1.setText(QStringLiteral("25"));
  f.Text13.setText(QStringLiteral("3"));
  f.Text14.setText(QStringLiteral("1999"));
  f.Text200.setText(QStringLiteral("not lost"));
  f.Command1.onClick();
  ASSERT_EQ(messages().size(), 1);
  // A failed write carries the Critical icon, while an entry refused before writing carries
  // Exclamation.
  EXPECT_EQ(messages()[0].icon, MessageIcon::Critical);
  EXPECT_EQ(messages()[0].title, QStringLiteral("Entry Not Saved"));
  EXPECT_TRUE(messages()[0].text.startsWith(QStringLiteral("The entry could not be saved to ") +
                                            folder().entryPath(1)));
  EXPECT_TRUE(f.flag); // still the blank new entry it was
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("not lost"));
}

TEST_F(JournalWindow, FullDiskIsToldInOneSentenceAndTheStoredEntryStays) {
  store(1, trip("25", "3", "1999", QStringLiteral("as it was")));
  const QByteArray before = fileBytes(1);
  Form3 &f = form();
  f.Load();
  f.Text200.setText(QStringLiteral("changed"));
  {
    // The limit holds only inside this block, so the file is read back under normal conditions.
    const FullDisk disk(40);
    ASSERT_TRUE(disk.active());
    f.Command1.onClick();
  }
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].title, QStringLiteral("Entry Not Saved"));
  const QString text = messages()[0].text;
  EXPECT_TRUE(text.contains(folder().entryPath(1))) << text.toStdString();
  // The system's reason stands in brackets inside the sentence, with no full stop of its own.
  EXPECT_FALSE(text.contains(QStringLiteral(".)"))) << text.toStdString();
  EXPECT_EQ(fileBytes(1), before);
  // The boxes keep the changed text although the file kept the old one, so nothing the user wrote
  // is lost.
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("changed"));
}

TEST_F(JournalWindow, RejectedDateIsNotSavedOverAGoodOne) {
  store(1, trip("25", "3", "1999"));
  Form3 &f = form();
  f.Load();
  const QByteArray before = fileBytes(1);
  f.Text1.setText(QStringLiteral("30"));
  // With the stored year this makes 30 February 1999. The date check stops the save before the
  // file is touched.
  f.Text13.setText(QStringLiteral("2"));
  f.Command1.onClick();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].title, QStringLiteral("INVALID DATE"));
  EXPECT_EQ(fileBytes(1), before);
  // Once the date is mended the entry saves.
  f.Text1.setText(QStringLiteral("28"));
  // The month is still 2, so the entry is now 28 February 1999. The message count staying at 1
  // shows that this save raised no objection.
  f.Command1.onClick();
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(folder().read(1).entry[EntryField::Day], QStringLiteral("28"));
}

TEST_F(JournalWindow, NextStopsAtTheLastEntryNumber) {
  store(32766, trip("24", "3", "1999"));
  store(32767, trip("25", "3", "1999"));
  Form3 &f = form();
  // The number is set before the load, which then opens that entry and not entry 1. The entries
  // below it need not exist.
  f.Text8.setText(QStringLiteral("32766"));
  f.Load();
  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("32767"));
  EXPECT_FALSE(f.flag);
  // 32767 is the last number, the largest a signed 16-bit integer can hold. Next stays there and
  // leaves the entry on screen, where going on would show a blank one.
  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("32767"));
  EXPECT_EQ(f.entno, 32767);
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("25"));
}

TEST_F(JournalWindow, CloseAndHelp) {
  Form3 &f = form();
  f.Load();
  f.Command3.onClick();
  ASSERT_EQ(platform.help.shown.size(), 1);
  EXPECT_EQ(platform.help.shown[0],
            (HelpRequest{helpFileIn(platform.program.folder), HelpCommand::Context, 20}));
  f.Command2.onClick();
  EXPECT_FALSE(f.flag);
  // An unloaded window is deleted only when its deferred delete event is handled, as reopen() in
  // the fixture does. Until then it can still be asked about its state.
  EXPECT_TRUE(f.isUnloaded());
  EXPECT_EQ(f.CResize, nullptr);
}

TEST_F(JournalWindow, DateBoxesFollowTheDateOrderAtLoad) {
  // Has to be set before the load, which is when the boxes are placed.
  mainModule().monthfirst = true;
  form().Load();
  // The first place is 645 and the second 1170, with each label 105 further right than its box.
  // With the month first, Text13 and Label21 take the first place and Text1 and Label22 the
  // second.
  EXPECT_EQ(form().Text13.Left(), 645);
  EXPECT_EQ(form().Label21.Left(), 750);
  EXPECT_EQ(form().Text1.Left(), 1170);
  EXPECT_EQ(form().Label22.Left(), 1275);
  // A change while the journal is open waits for its next opening.
  mainModule().monthfirst = false;
  EXPECT_EQ(form().Text1.Left(), 1170);
  Form3 &again = reopen();
  EXPECT_EQ(again.Text1.Left(), 645);
  EXPECT_EQ(again.Label22.Left(), 750);
  EXPECT_EQ(again.Text13.Left(), 1170);
  EXPECT_EQ(again.Label21.Left(), 1275);
  // The year keeps the third place, 525 beyond the second.
  EXPECT_EQ(again.Text14.Left(), 1680);
}

TEST_F(JournalWindow, ToolTipsFollowTheMainWindowsSwitchAtLoad) {
  // The load reads this switch of the main window and gives the controls their tips accordingly.
  mainWindow().mnutextip.setChecked(true);
  form().Load();
  EXPECT_EQ(form().Text10.ToolTipText(), QStringLiteral("Gps longitude or name of location"));
  EXPECT_EQ(form().Command6.ToolTipText(),
            QStringLiteral("Clears current entry data. To clear permanently, click Save entry "
                           "after Clear entry."));
  // Switched off while the journal is open: the tips stay until its next opening.
  mainWindow().mnutextip.setChecked(false);
  EXPECT_FALSE(form().Label1.ToolTipText().isEmpty());
  Form3 &off = reopen();
  EXPECT_EQ(off.Text10.ToolTipText(), QString());
  EXPECT_EQ(off.Label1.ToolTipText(), QString());
}

TEST_F(JournalWindow, MaximisingHidesTheSeparatorLines) {
  Form3 &f = form();
  f.Load();
  f.setWindowState(2);
  // Called by hand after each change of state, so the test does not depend on a resize event
  // arriving. State 2 is maximised and 0 is normal.
  f.Form_Resize();
  EXPECT_FALSE(f.Line1.Visible());
  EXPECT_FALSE(f.Line2.Visible());
  f.setWindowState(0);
  f.Form_Resize();
  EXPECT_TRUE(f.Line1.Visible());
  EXPECT_TRUE(f.Line2.Visible());
}

} // namespace
} // namespace quillmere

namespace quillmere {
namespace {

TEST_F(Form3Fixture, JournalButtonOpensOneJournalThatClosesWithTheMainWindow) {
  Form1 &main = mainWindow();
  main.Load();
  main.Command1.onClick();
  Form3 &journal = form();
  EXPECT_TRUE(journal.Loaded());
  EXPECT_TRUE(journal.Visible());
  EXPECT_EQ(windows().journal.ifOpen(), &journal);
  // A second press only brings the same journal to the front.
  main.Command1.onClick();
  EXPECT_EQ(windows().journal.ifOpen(), &journal);

  // Back from the main window, the focus is on "&Help" again.
  journal.Text1.SetFocus();
  // Reporting the main window as active and then the journal plays the user's way there and back.
  // The focus had been moved to Text1, so finding it on Command3 shows that the activation moved
  // it.
  ActivationTracker::formActivated(main);
  ActivationTracker::formActivated(journal);
  EXPECT_EQ(journal.ActiveControl(), &journal.Command3);

  main.Unload();
  // From here on only the window registry is asked; the reference to the journal is not used after
  // the main window has closed it.
  EXPECT_EQ(windows().journal.ifOpen(), nullptr);
}

} // namespace
} // namespace quillmere

namespace quillmere {
namespace {

TEST_F(Form3Fixture, TabWalksTheFieldsInTheirOrder) {
  Form3 &f = form();
  f.Load();
  // Together with today's month and year this gives 7 June 2024, a date the Enter key accepts.
  f.Text1.setText(QStringLiteral("7"));
  int enter = KeyCodes::Return;
  f.Text1.onKeyPress(enter); // a good date: the moon pictures show and take the focus too
  ASSERT_TRUE(showAndActivate(f));
  ASSERT_EQ(f.ActiveControl(), &f.Command3);
  QStringList walked;
  // 28 is the number of stops in the list below. Command3 has the focus at the start and is the
  // last name there, so the walk goes round exactly once and ends where it began.
  for (int i = 0; i < 28; ++i) {
    pressKey(f, Qt::Key_Tab);
    // The name "none" stands in when nothing has the focus, so a gap shows up in the comparison
    // and not as a null access.
    walked << (f.ActiveControl() ? f.ActiveControl()->Name() : QStringLiteral("none"));
  }
  const QStringList order = {
      QStringLiteral("Text5"),     QStringLiteral("Command4"),   QStringLiteral("Command5"),
      QStringLiteral("Command6"),  QStringLiteral("Text6"),      QStringLiteral("UpDown3"),
      QStringLiteral("Text7"),     QStringLiteral("UpDown4"),    QStringLiteral("Text8"),
      QStringLiteral("Text9"),     QStringLiteral("Text10"),     QStringLiteral("Text11"),
      QStringLiteral("Text12"),    QStringLiteral("Text13"),     QStringLiteral("Text14"),
      QStringLiteral("Text1"),     QStringLiteral("Combo1"),     QStringLiteral("Text200"),
      QStringLiteral("Pictures1"), QStringLiteral("Pictures10"), QStringLiteral("Combo2"),
      QStringLiteral("Text3"),     QStringLiteral("UpDown1"),    QStringLiteral("Text4"),
      QStringLiteral("Combo3"),    QStringLiteral("Command1"),   QStringLiteral("Command2"),
      QStringLiteral("Command3")};
  EXPECT_EQ(walked, order);
  EXPECT_TRUE(messages().isEmpty());
}

} // namespace
} // namespace quillmere

namespace quillmere {
namespace {

// A save refused for a character that an entry file cannot hold names the field the
// character is in, whichever of the fifteen fields that is.
struct RefusedField {
  // Becomes the end of the test's name, where GoogleTest allows no blanks: "TripTime" here, while
  // the message says "Trip Time".
  const char *name;
  const char *box;   // the field's box on the window
  // Can differ from the field's name in the code: WindStrength appears to the user as "Strength".
  const char *field; // the field as the message names it
};

// Form3Fixture is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RefusedSave : public Form3Fixture, public ::testing::WithParamInterface<RefusedField> {};

TEST_P(RefusedSave, TheMessageNamesTheFieldThatHoldsTheCharacter) {
  const RefusedField &c = GetParam();
  store(1, trip("25", "3", "1999", QStringLiteral("kept")));
  Form3 &f = form();
  f.Load();
  const QByteArray before = fileBytes(1);
  Control *box = nullptr;
  for (Control *control : f.controls())
    if (control->Name() == QLatin1String(c.box)) box = control;
  // A misspelt box name in the table stops the test here, before the null pointer is used.
  ASSERT_NE(box, nullptr) << c.box;
  // Text and combo boxes are set through their own types. The pointer cast gives null for a box
  // that is no combo, and the reference cast throws should it be no text box either.
  const auto putText = [&](const QString &text) {
    if (auto *combo = dynamic_cast<ComboBox *>(box))
      combo->setText(text);
    else
      dynamic_cast<TextBox &>(*box).setText(text);
  };
  const auto textOf = [&] {
    if (auto *combo = dynamic_cast<ComboBox *>(box)) return combo->Text();
    return dynamic_cast<TextBox &>(*box).Text();
  };

  // A double quote, and a character the single-byte code page lacks. The saving operation
  // is the one "&Save Entry" ends in; the button's date check would first tidy a character
  // out of the three date boxes.
  for (const QString &character : {QStringLiteral("\""), QStringLiteral("\u2191")}) {
    // The character stands between two digits, as in 1"2, so it is neither at the start nor at the
    // end of the value.
    const QString typed = QStringLiteral("1") + character + QStringLiteral("2");
    putText(typed);
    EXPECT_FALSE(f.saveent());
    // Stops the test if no message came, because last() must not be called on an empty list.
    ASSERT_FALSE(messages().isEmpty());
    const QString said = messages().last().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("The entry was not saved: the %1 field holds ")
                                    .arg(QString::fromLatin1(c.field))))
        << said.toStdString();
    EXPECT_EQ(fileBytes(1), before);
    // The refused text is still in the box exactly as typed. The second pass replaces it, so each
    // save has one bad character only.
    EXPECT_EQ(textOf(), typed);
  }
  // One message for each of the two characters, so a refusal is told once and not repeated.
  EXPECT_EQ(messages().size(), 2);
}

// One test for each of the fifteen fields. A field added to the entry needs its own row here, or
// its name in the message goes unchecked.
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedSave,
    ::testing::Values(RefusedField{"Day", "Text1", "Day"},
                      RefusedField{"Month", "Text13", "Month"},
                      RefusedField{"Year", "Text14", "Year"},
                      RefusedField{"Notes", "Text200", "Notes"},
                      RefusedField{"Temperature", "Text3", "Temperature"},
                      RefusedField{"TripTime", "Text4", "Trip Time"},
                      RefusedField{"TideType", "Text5", "Tide Type"},
                      RefusedField{"WindStrength", "Text6", "Strength"},
                      RefusedField{"FishQuantity", "Text7", "Quantity"},
                      RefusedField{"Wind", "Combo1", "Wind"},
                      RefusedField{"Tide", "Combo2", "Tide"},
                      RefusedField{"Catch", "Combo3", "Catch"},
                      RefusedField{"FirstPlace", "Text9", "first GPS or Place"},
                      RefusedField{"SecondPlace", "Text10", "second GPS or Place"},
                      RefusedField{"BestTime", "Text11", "Best Time"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmere
