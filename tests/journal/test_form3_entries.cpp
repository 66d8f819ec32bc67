#include "journal/form3_fixture.h"
#include "tests/support/controls_input.h"
#include "tests/support/full_disk.h"

#include <QDir>

namespace quillmere {
namespace {

using JournalWindow = Form3Fixture;

bool moonShown(Form3 &f) {
  return f.Pictures1.Visible() && f.Pictures10.Visible() && f.Text12.Visible() &&
         f.Label16.Visible();
}

TEST_F(JournalWindow, EmptyJournalOpensOnBlankEntryOne) {
  form().Load();
  ActivationTracker::formActivated(form());
  EXPECT_EQ(form().Text8.Text(), QStringLiteral("1"));
  EXPECT_EQ(form().entno, 1);
  EXPECT_TRUE(form().flag);
  EXPECT_EQ(form().Text1.Text(), QString());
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

  f.Command5.onClick();
  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("3"));
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("third"));
  EXPECT_EQ(f.listdate, solunar::dateFromCivil(2010, 8, 12));

  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("4"));
  EXPECT_TRUE(f.flag);
  EXPECT_EQ(f.Text1.Text(), QString());
  EXPECT_EQ(f.Text200.Text(), QString());
  EXPECT_EQ(f.Combo1.Text(), QString());
  EXPECT_FALSE(moonShown(f));
  // Next on a blank new entry does nothing.
  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("4"));

  f.Text1.setText(QStringLiteral("3"));
  f.Text200.setText(QStringLiteral("fourth"));
  f.Command1.onClick();
  EXPECT_TRUE(messages().isEmpty());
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
  f.Command6.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("2"));
  EXPECT_FALSE(moonShown(f));
  EXPECT_EQ(f.Text13.Text(), QStringLiteral("6"));
  EXPECT_EQ(f.Text14.Text(), QStringLiteral("2024"));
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
  f.Combo1.setListIndex(9);
  f.Combo2.setText(QStringLiteral("Slack Low"));
  f.Combo3.setText(QStringLiteral("Unforgettable")); // typed, no item of the list
  f.Text9.setText(QStringLiteral("S 33 51.2"));
  f.Text10.setText(QStringLiteral("E 151 12.9"));
  f.Text11.setText(QStringLiteral("10:00am - 11:15am"));
  f.Command1.onClick();
  ASSERT_TRUE(messages().isEmpty());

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
  EXPECT_EQ(g.Combo3.ListIndex(), -1);
  EXPECT_EQ(g.Text9.Text(), QStringLiteral("S 33 51.2"));
  EXPECT_EQ(g.Text10.Text(), QStringLiteral("E 151 12.9"));
  EXPECT_EQ(g.Text11.Text(), QStringLiteral("10:00am - 11:15am"));
  EXPECT_TRUE(moonShown(g));
  EXPECT_FALSE(g.flag);
}

TEST_F(JournalWindow, FileEndingEarlyShowsWhatItHoldsAndNextGoesOn) {
  QDir().mkpath(journalPath());
  QFile cut(folder().entryPath(1));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write("\"Date:\",\"25\",\"3\",\"1999\"\r\n\"Notes:\",\"the file ends he");
  cut.close();
  store(2, trip("7", "4", "2001", QStringLiteral("second")));
  Form3 &f = form();
  f.Load();
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("25"));
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("the file ends he"));
  EXPECT_EQ(f.Combo1.Text(), QString());
  EXPECT_FALSE(f.flag);
  EXPECT_TRUE(moonShown(f));
  f.Command5.onClick();
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("second"));
}

TEST_F(JournalWindow, HandEditedDateThatNamesNoDayShowsNoMoon) {
  store(1, trip("25", "3", "1999"));
  store(2, trip("30", "2", "1999"));
  store(3, trip("5", "13", "1999"));
  Form3 &f = form();
  f.Load();
  ASSERT_TRUE(moonShown(f));
  for (int entry = 2; entry <= 3; ++entry) {
    f.Command5.onClick();
    EXPECT_EQ(f.Text8.Text(), QString::number(entry));
    EXPECT_FALSE(moonShown(f)) << entry;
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
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("a \"big\" one"));

  f.Text200.setText(QStringLiteral("kept"));
  f.Combo2.setText(QStringLiteral("Rising \u2191"));
  f.Command1.onClick();
  ASSERT_EQ(messages().size(), 2);
  EXPECT_TRUE(messages()[1].text.contains(QStringLiteral("the Tide field holds the character "
                                                         "\"\u2191\" (U+2191)")));
  EXPECT_EQ(fileBytes(1), before);
}

TEST_F(JournalWindow, SaveThatCannotBeWrittenIsReportedAndTheEntryStays) {
  // A file where the journal folder should be.
  QFile blocker(journalPath());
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
  EXPECT_EQ(f.Text200.Text(), QStringLiteral("changed"));
}

TEST_F(JournalWindow, RejectedDateIsNotSavedOverAGoodOne) {
  store(1, trip("25", "3", "1999"));
  Form3 &f = form();
  f.Load();
  const QByteArray before = fileBytes(1);
  f.Text1.setText(QStringLiteral("30"));
  f.Text13.setText(QStringLiteral("2"));
  f.Command1.onClick();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].title, QStringLiteral("INVALID DATE"));
  EXPECT_EQ(fileBytes(1), before);
  // Once the date is mended the entry saves.
  f.Text1.setText(QStringLiteral("28"));
  f.Command1.onClick();
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(folder().read(1).entry[EntryField::Day], QStringLiteral("28"));
}

TEST_F(JournalWindow, NextStopsAtTheLastEntryNumber) {
  store(32766, trip("24", "3", "1999"));
  store(32767, trip("25", "3", "1999"));
  Form3 &f = form();
  f.Text8.setText(QStringLiteral("32766"));
  f.Load();
  f.Command5.onClick();
  EXPECT_EQ(f.Text8.Text(), QStringLiteral("32767"));
  EXPECT_FALSE(f.flag);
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
  EXPECT_TRUE(f.isUnloaded());
  EXPECT_EQ(f.CResize, nullptr);
}

TEST_F(JournalWindow, DateBoxesFollowTheDateOrderAtLoad) {
  mainModule().monthfirst = true;
  form().Load();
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
  EXPECT_EQ(again.Text14.Left(), 1680);
}

TEST_F(JournalWindow, ToolTipsFollowTheMainWindowsSwitchAtLoad) {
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
  ActivationTracker::formActivated(main);
  ActivationTracker::formActivated(journal);
  EXPECT_EQ(journal.ActiveControl(), &journal.Command3);

  main.Unload();
  EXPECT_EQ(windows().journal.ifOpen(), nullptr);
}

} // namespace
} // namespace quillmere

namespace quillmere {
namespace {

TEST_F(Form3Fixture, TabWalksTheFieldsInTheirOrder) {
  Form3 &f = form();
  f.Load();
  f.Text1.setText(QStringLiteral("7"));
  int enter = KeyCodes::Return;
  f.Text1.onKeyPress(enter); // a good date: the moon pictures show and take the focus too
  ASSERT_TRUE(showAndActivate(f));
  ASSERT_EQ(f.ActiveControl(), &f.Command3);
  QStringList walked;
  for (int i = 0; i < 28; ++i) {
    pressKey(f, Qt::Key_Tab);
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
  const char *name;
  const char *box;   // the field's box on the window
  const char *field; // the field as the message names it
};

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
  ASSERT_NE(box, nullptr) << c.box;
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
    const QString typed = QStringLiteral("1") + character + QStringLiteral("2");
    putText(typed);
    EXPECT_FALSE(f.saveent());
    ASSERT_FALSE(messages().isEmpty());
    const QString said = messages().last().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("The entry was not saved: the %1 field holds ")
                                    .arg(QString::fromLatin1(c.field))))
        << said.toStdString();
    EXPECT_EQ(fileBytes(1), before);
    EXPECT_EQ(textOf(), typed);
  }
  EXPECT_EQ(messages().size(), 2);
}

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
