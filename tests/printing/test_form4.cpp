// The print dialog: what it opens with, what "&Print" stores and prints, what it refuses.
#include "calendar/form1.h"
#include "printing/form4.h"
#include "tests/quillmere/quillmere_fixture.h"
#include "tests/support/controls_input.h"
#include "tests/support/recording_printer.h"

#include "platform/settings_keys.h"
#include "solunar/display.h"
#include "solunar/recording_display.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>

#include <map>

using quillmere::Form4;

namespace {

// Runs the print dialog against a recording destination, so a test can press "&Print" and then
// look at the pages, names and messages that came of it. The dialog comes from the program's own
// window holder, as it does for a user, which lets dialogOpen() tell whether a button closed it.
// Choices go in and out through the settings store, so storeOption() has to be called before
// Load() to have an effect.
class PrintDialog : public QuillmereFixture<Form4> {
protected:
  // The destination is hooked up in the body rather than in the initializer list: members are
  // constructed after the base class, so its address points to a finished object by then.
  explicit PrintDialog(const QDateTime &now = defaultTestMoment())
      : QuillmereFixture([]() -> Form4 & { return quillmere::windows().printDialog.get(); }, now) {
    module().printDestination = &destination;
  }

  // A key that was not written reads as an empty string, which is how the tests tell "stored
  // nothing" from a stored "0".
  QString stored(const char *key) {
    return store().GetSetting(MainSettings.application, MainSettings.section,
                              QString::fromLatin1(key));
  }
  // Writes to the same application and section that stored() reads, the place where the dialog
  // keeps its choices.
  void storeOption(const char *key, const QString &value) {
    store().SaveSetting(MainSettings.application, MainSettings.section, QString::fromLatin1(key),
                        value);
  }
  // The ticks top to bottom.
  std::vector<int> ticks() { return ticksOf(form()); }
  // Takes the dialog as an argument because form() goes on naming the first one after it has
  // closed; a dialog opened later has to be passed in. The order is prediction, major and minor
  // times, moonrise, sunrise, full and new moons, which is not the order of the control numbers.
  static std::vector<int> ticksOf(Form4 &f) {
    return {f.Check4.Value(), f.Check3.Value(), f.Check2.Value(), f.Check1.Value(),
            f.Check5.Value()};
  }
  // Takes the values in the order ticks() returns them. There are five boxes, so more than five
  // values would run past the array; with fewer, the boxes left over keep their ticks.
  void setTicks(std::initializer_list<int> values) {
    Form4 &f = form();
    CheckBox *const boxes[] = {&f.Check4, &f.Check3, &f.Check2, &f.Check1, &f.Check5};
    int i = 0;
    for (int v : values)
      boxes[i++]->setValue(v);
  }
  // ifOpen() gives null when no dialog is open, whereas get() would open one and make the answer
  // true by asking.
  bool dialogOpen() { return quillmere::windows().printDialog.ifOpen() != nullptr; }

  RecordingPrintDestination destination;
};

// The texts of each day's cell on a printed page, by day: what follows the day number up to
// the next day's number or the legends. The blank that begins a first-column cell and the
// lines under each week are left out.
std::map<int, QList<PrintOp>> cellsOf(const RecordingPrinter &page) {
  // A day number is a text of its own with one blank before it: " 6" gives 6 and " 19" gives 19.
  static const QRegularExpression number(QStringLiteral("^ (\\d{1,2})$"));
  static const QRegularExpression weekLine(QStringLiteral("^ *_+$"));
  std::map<int, QList<PrintOp>> cells;
  // Zero means that no day number has been met yet, so the heading texts above the first week go
  // into no cell.
  int day = 0;
  for (const PrintOp &op : page.texts()) {
    // Without this stop the legend's texts would be added to the last day of the month.
    if (op.text == QStringLiteral("     Fishing Prediction Legend:")) break;
    // Texts at 20 points either open a new cell or are skipped; none of them counts as a line of a
    // cell.
    if (op.fontSize == 20) {
      if (const auto m = number.match(op.text); m.hasMatch()) {
        day = m.captured(1).toInt();
        // Indexing the map creates the entry, so a day with no lines still counts. With the moon
        // option alone most days are empty, yet the page must show 30 cells in June.
        cells[day];
      }
      continue;
    }
    if (day > 0 && !weekLine.match(op.text).hasMatch()) cells[day] << op;
  }
  return cells;
}

// The fixture's default moment lies in June 2024, which is where the expected month and year come
// from.
TEST_F(PrintDialog, OpensWithItsTextsTodaysMonthAndTheDefaultChoices) {
  Form4 &f = form();
  f.Load();
  EXPECT_EQ(f.Caption(), QStringLiteral(" Print Calendar"));
  EXPECT_FALSE(f.Sizable());
  EXPECT_EQ(f.Label1.Caption(),
            QStringLiteral("Select month and data to be included in the calendar."));
  EXPECT_EQ(f.Frame2.Caption(), QStringLiteral("Month"));
  EXPECT_EQ(f.Frame1.Caption(), QStringLiteral("Display"));
  EXPECT_EQ(f.Check4.Caption(), QStringLiteral("Fishing &Prediction"));
  EXPECT_EQ(f.Check3.Caption(), QStringLiteral("Major and Minor fishing &times"));
  EXPECT_EQ(f.Check2.Caption(), QStringLiteral("&Moonrise and Moonset"));
  EXPECT_EQ(f.Check1.Caption(), QStringLiteral("&Sunrise and Sunset"));
  EXPECT_EQ(f.Check5.Caption(), QStringLiteral("&Full and New moons"));
  EXPECT_EQ(f.Command1.Caption(), QStringLiteral("&Print"));
  EXPECT_EQ(f.Command2.Caption(), QStringLiteral("&Cancel"));
  // Stops the test here if the list is short, since entries 0 and 11 are read next.
  ASSERT_EQ(f.Combo1.ListCount(), 12);
  EXPECT_EQ(f.Combo1.List(0), QStringLiteral("January"));
  EXPECT_EQ(f.Combo1.List(11), QStringLiteral("December"));
  // The month can be typed as well as chosen, which is why the dialog has to check the name when
  // printing.
  EXPECT_TRUE(f.Combo1.isEditable());
  EXPECT_EQ(f.Combo1.Text(), QStringLiteral("June"));
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("2024"));
  EXPECT_TRUE(f.Combo1.Enabled() && f.Text1.Enabled() && f.UpDown1.Enabled());
  // With an empty store the fishing prediction and the major and minor times are ticked and the
  // other three are not.
  EXPECT_EQ(ticks(), (std::vector<int>{1, 1, 0, 0, 0}));
  // Opening stores nothing.
  EXPECT_TRUE(stored(SettingKeys::Prediction).isEmpty());
}

// A caption wider than its control would be cut off on screen. The size hint is the width the
// widget wants for its text in the current font.
TEST_F(PrintDialog, EveryTextFitsItsControl) {
  Form4 &f = form();
  f.Load();
  for (Control *c : f.controls()) {
    QWidget *w = c->widget();
    // Check boxes and push buttons are both QAbstractButton, so this covers the captions of both;
    // edit boxes and other widgets are passed over because their hint does not follow their text.
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)) {
      EXPECT_LE(w->sizeHint().width(), w->width()) << c->Name().toStdString();
    }
  }
}

// The stored values mix usable and unusable ones. "0" clears the prediction, which is ticked by
// default; "7" is no tick value, so the times keep their default 1; "1" ticks moonrise; "yes"
// leaves sunrise at its default 0; " 1 " counts as 1 in spite of its blanks, as the full and new
// moons are unticked by default.
TEST_F(PrintDialog, StoredChoicesAreShownAndUnusableOnesGiveTheDefault) {
  storeOption(SettingKeys::Prediction, QStringLiteral("0"));
  storeOption(SettingKeys::Majorminor, QStringLiteral("7"));
  storeOption(SettingKeys::Moonrise, QStringLiteral("1"));
  storeOption(SettingKeys::Sunrise, QStringLiteral("yes"));
  storeOption(SettingKeys::Newfull, QStringLiteral(" 1 "));
  form().Load();
  EXPECT_EQ(ticks(), (std::vector<int>{0, 1, 1, 0, 1}));
}

// The limits 1901 and 2500 belong to the spinner, not to the year box: a click at an end changes
// nothing, but 2600 typed by hand is printed.
TEST_F(PrintDialog, TheYearSpinnerStopsAtItsEndsButATypedYearPrints) {
  Form4 &f = form();
  f.Load();
  EXPECT_EQ(f.UpDown1.Min(), 1901);
  EXPECT_EQ(f.UpDown1.Max(), 2500);
  f.Text1.setText(QStringLiteral("2500"));
  // The spinner counts on from what stands in the year box, so setting the text is enough to bring
  // it to its end.
  clickUp(f.UpDown1);
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("2500"));
  f.Text1.setText(QStringLiteral("1901"));
  clickDown(f.UpDown1);
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("1901"));
  clickUp(f.UpDown1);
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("1902"));
  f.Text1.setText(QStringLiteral("2600"));
  f.Command1_Click();
  // The name handed to the destination carries month and year, so it shows which page was asked
  // for without looking at the page.
  ASSERT_EQ(destination.names.size(), 1);
  EXPECT_EQ(destination.names[0], QStringLiteral("Quillmere Calendar June 2600"));
}

TEST_F(PrintDialog, PrintStoresTheChoicesPrintsThePageAndCloses) {
  Form4 &f = form();
  f.Show();
  // Prediction, moonrise and moons differ from their defaults here, while the times and sunrise
  // equal theirs. The checks below therefore also show that a choice is written when it matches
  // the default.
  setTicks({0, 1, 1, 0, 1});
  // Blanks around the name and its case do not matter: "  march " is taken as March, and the
  // heading prints the name in its proper form.
  f.Combo1.setText(QStringLiteral("  march "));
  f.Text1.setText(QStringLiteral("2025"));
  f.Command1_Click();
  EXPECT_EQ(stored(SettingKeys::Prediction), QStringLiteral("0"));
  EXPECT_EQ(stored(SettingKeys::Majorminor), QStringLiteral("1"));
  EXPECT_EQ(stored(SettingKeys::Moonrise), QStringLiteral("1"));
  EXPECT_EQ(stored(SettingKeys::Sunrise), QStringLiteral("0"));
  EXPECT_EQ(stored(SettingKeys::Newfull), QStringLiteral("1"));
  ASSERT_EQ(destination.printers.size(), 1u);
  const RecordingPrinter &page = destination.last();
  // The document has to be ended exactly once: without the end the page would not be finished.
  EXPECT_EQ(page.endCalls, 1);
  EXPECT_NE(page.findText(QStringLiteral("  March 2025")), nullptr);
  EXPECT_EQ(page.findText(QStringLiteral(" ***")), nullptr); // no stars asked for
  EXPECT_NE(page.findText(QStringLiteral("New Moon")), nullptr);
  // A page that went to a printer needs no message; one saved as a file does, as
  // APageSavedAsPdfNamesItsFile shows.
  EXPECT_TRUE(platform.messages.shown.isEmpty());
  EXPECT_FALSE(dialogOpen());
}

TEST_F(PrintDialog, CancelStoresNothingAndTheNextOpeningShowsTheStoredChoices) {
  form().Load();
  // The reverse of the default in each of the five boxes, so a choice that slipped through the
  // cancel would show whichever box it came from.
  setTicks({0, 0, 1, 1, 1});
  form().Command2_Click();
  EXPECT_FALSE(dialogOpen());
  EXPECT_TRUE(stored(SettingKeys::Prediction).isEmpty());
  EXPECT_TRUE(destination.names.isEmpty());
  // Cancel closed the first dialog, so get() opens a new one, which reads the store afresh.
  Form4 &again = quillmere::windows().printDialog.get();
  // Were this still the first dialog, the ticks below would say nothing about what a new opening
  // shows.
  ASSERT_NE(&again, &form());
  again.Load();
  EXPECT_EQ(ticksOf(again), (std::vector<int>{1, 1, 0, 0, 0}));
}

// Choosing the command again must bring back the dialog that is open. Loading it a second time
// would put back June, 2024 and an unticked Check5, so all three are changed before the second
// choice.
TEST_F(PrintDialog, TheMenuCommandOpensItOnceAndKeepsWhatTheUserChanged) {
  quillmere::Form1 &main = quillmere::windows().mainWindow();
  chooseMenuItem(main.mnuprintcal);
  Form4 *open = quillmere::windows().printDialog.ifOpen();
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->isVisible());
  // Without a parent the dialog is a top-level window of its own instead of lying inside the main
  // window.
  EXPECT_FALSE(open->parentWidget());
  open->Combo1.setText(QStringLiteral("August"));
  open->Text1.setText(QStringLiteral("2031"));
  open->Check5.setValue(1);
  chooseMenuItem(main.mnuprintcal);
  EXPECT_EQ(quillmere::windows().printDialog.ifOpen(), open);
  EXPECT_EQ(open->Combo1.Text(), QStringLiteral("August"));
  EXPECT_EQ(open->Text1.Text(), QStringLiteral("2031"));
  EXPECT_EQ(open->Check5.Value(), 1);
}

// One thing typed into the month and year boxes that must not print, with the part of the message
// the user must see.
struct Refusal {
  const char *name;
  const char *month;
  const char *year;
  // Only a fragment is compared, so the wording around it may change without touching the table.
  const char *says;
};

// PrintDialog is an ordinary fixture, so the parameter is added through WithParamInterface instead
// of TestWithParam.
class RefusedMonth : public PrintDialog, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedMonth, NoPageIsStartedAndTheMessageSaysWhatToCorrect) {
  const Refusal &r = GetParam();
  Form4 &f = form();
  f.Show();
  // Unticked by default, so the "1" found in the store afterwards can only come from this press of
  // "&Print".
  f.Check5.setValue(1);
  f.Combo1.setText(QString::fromLatin1(r.month));
  f.Text1.setText(QString::fromLatin1(r.year));
  f.Command1_Click();
  EXPECT_TRUE(destination.names.isEmpty());
  // One message even though a row might be wrong in more than one way; the size also has to be
  // certain before entry 0 is read.
  ASSERT_EQ(platform.messages.shown.size(), 1);
  EXPECT_TRUE(platform.messages.shown[0].text.contains(QString::fromLatin1(r.says)))
      << platform.messages.shown[0].text.toStdString();
  EXPECT_EQ(platform.messages.shown[0].icon, MessageIcon::Exclamation);
  // The choices were stored all the same, and the dialog stays for the correction.
  EXPECT_EQ(stored(SettingKeys::Newfull), QStringLiteral("1"));
  EXPECT_TRUE(dialogOpen());
}

// A month must be given by its full name, so "Mar" is refused, and an empty box gets a message of
// its own. For the year four characters are not enough: "0999" and "0000" are refused like "25"
// and "20250". The name of a row becomes part of the test's name, so it may hold only letters,
// digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RefusedMonth,
    ::testing::Values(Refusal{"NoMonthName", "Smarch", "2025", "\"Smarch\" is not the name"},
                      Refusal{"ShortMonthName", "Mar", "2025", "not the name of a month"},
                      Refusal{"EmptyMonth", "", "2025", "choose the month"},
                      Refusal{"EmptyYear", "March", "", "four digits"},
                      Refusal{"TwoDigitYear", "March", "25", "four digits"},
                      Refusal{"FiveDigitYear", "March", "20250", "four digits"},
                      Refusal{"WordForYear", "March", "next", "four digits"},
                      Refusal{"FractionYear", "March", "2025.5", "four digits"},
                      Refusal{"LeadingZeroYear", "March", "0999", "four digits"},
                      Refusal{"YearZero", "March", "0000", "four digits"}),
    [](const auto &info) { return std::string(info.param.name); });

// The list entry reads "December", but the box shows " December" when the dialog opens in that
// month. The blank must not make the name unknown, and it reaches the page: the heading puts two
// blanks before the month, so this one has three where March has two.
TEST_F(PrintDialog, DecemberKeepsItsLeadingBlankAndPrints) {
  // A dialog opened in December.
  platform.clock.set(QDateTime(QDate(2024, 12, 3), QTime(9, 0)));
  // The clock has to be set before Load(), which takes the month to show from it.
  Form4 &f = form();
  f.Load();
  EXPECT_EQ(f.Combo1.Text(), QStringLiteral(" December"));
  f.Command1_Click();
  ASSERT_EQ(destination.printers.size(), 1u);
  EXPECT_NE(destination.last().findText(QStringLiteral("   December 2024")), nullptr);
}

// The destination refuses before a page exists. Its own text reaches the user unchanged, and the
// dialog stays open so that the choices are not lost.
TEST_F(PrintDialog, WithoutAPrinterOrFolderTheUserIsToldAndNothingPrints) {
  destination.available = false;
  destination.problem = QStringLiteral("No printer is set up on this computer, and so on.");
  form().Show();
  form().Command1_Click();
  EXPECT_TRUE(destination.printers.empty());
  ASSERT_EQ(platform.messages.shown.size(), 1);
  EXPECT_EQ(platform.messages.shown[0].text, destination.problem);
  EXPECT_TRUE(dialogOpen());
}

// Unlike a missing printer, the page is opened here and fails when the document ends. The three
// parts of the outcome are whether it was done, the saved file and the problem; with the first
// false, the problem is shown and the dialog stays.
TEST_F(PrintDialog, APageThatFailsIsNotReportedAsPrinted) {
  destination.outcome = {false, {}, QStringLiteral("The printer \"Desk\" did not take the calendar.")};
  form().Show();
  form().Command1_Click();
  ASSERT_EQ(platform.messages.shown.size(), 1);
  EXPECT_EQ(platform.messages.shown[0].text, destination.outcome.problem);
  EXPECT_TRUE(dialogOpen());
}

// Success with a file name is the case where a finished print is reported, since the user has to
// learn where the page went. The icon is Information, against Exclamation for a refusal.
TEST_F(PrintDialog, APageSavedAsPdfNamesItsFile) {
  destination.outcome = {true, QStringLiteral("/home/angler/Documents/Quillmere Calendar June 2024.pdf"), {}};
  form().Show();
  form().Command1_Click();
  ASSERT_EQ(platform.messages.shown.size(), 1);
  EXPECT_TRUE(platform.messages.shown[0].text.contains(destination.outcome.savedFile));
  EXPECT_EQ(platform.messages.shown[0].icon, MessageIcon::Information);
  EXPECT_FALSE(dialogOpen());
}

// Goes through the real destination instead of the recorder, down to a file on disk.
TEST_F(PrintDialog, WithoutAPrinterThePagePrintsToAPdfInTheDocumentsFolder) {
  QTemporaryDir home;
  // The folder does not exist yet, so printing has to create it.
  const QString documents = home.filePath(QStringLiteral("Documents"));
  SystemPrintDestination computer(documents, false);
  // Replaces the recorder set by the fixture. The object is local, which is enough because the
  // page is finished before Command1_Click() returns.
  module().printDestination = &computer;
  form().Show();
  form().Command1_Click();
  const QString file = documents + QStringLiteral("/Quillmere Calendar June 2024.pdf");
  ASSERT_EQ(platform.messages.shown.size(), 1);
  EXPECT_TRUE(platform.messages.shown[0].text.contains(file))
      << platform.messages.shown[0].text.toStdString();
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // The first five bytes of a PDF file, enough to tell a written page from an empty file.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_FALSE(dialogOpen());
}

TEST_F(PrintDialog, ThePointerIsBusyWhileThePagePrints) {
  bool busy = false;
  // The printer does not exist until "&Print" opens it, so the hook on its end can only be
  // attached from the hook on opening.
  destination.onOpen = [&](RecordingPrinter &printer) {
    printer.onEnd = [&] {
      // Read while the document is ending; by the time the click returns the pointer has been put
      // back. Qt gives null when no override is set, hence the check before shape().
      const QCursor *cursor = QGuiApplication::overrideCursor();
      busy = cursor && cursor->shape() == Qt::WaitCursor;
    };
  };
  form().Show();
  form().Command1_Click();
  EXPECT_TRUE(busy);
  // A wait cursor left on the stack would keep the whole program looking busy after the page is
  // done.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The location line has two sources: latitude and longitude come from the store, the hours and the
// zone from the main window's Text17 and Text16. With nothing stored the place reads 0. 0' N and
// 0. 0' W.
TEST_F(PrintDialog, LocationLineFromTheStoreAndThePanelsBoxes) {
  quillmere::Form1 &main = quillmere::windows().mainWindow();
  main.Text17.setText(QStringLiteral("10"));
  main.Text16.setText(QStringLiteral("AUS Eastern Standard Time"));
  form().Show();
  form().Command1_Click();
  ASSERT_EQ(destination.printers.size(), 1u);
  EXPECT_NE(destination.last().findText(
                QStringLiteral("Location: Lat: 0. 0' N   Lon: 0. 0' W  Gmt: 10 hrs  AUS Eastern "
                               "Standard Time")),
            nullptr);
  // A place whose every part differs from the others: each comes from its own key.
  const std::pair<const char *, const char *> place[] = {
      {SettingKeys::latdeg, "27"}, {SettingKeys::latmin, "28"}, {SettingKeys::NorS, "S"},
      {SettingKeys::londeg, "153"}, {SettingKeys::lonmin, "2"}, {SettingKeys::WorE, "E"}};
  for (const auto &[key, value] : place)
    store().SaveSetting(SharedSettings, QString::fromLatin1(key), value);
  // The first print closed its dialog, so a new one has to be opened for each further page. The
  // two main window boxes are not touched in between, so the hours and zone stay the same.
  Form4 &second = quillmere::windows().printDialog.get();
  second.Show();
  second.Command1_Click();
  ASSERT_EQ(destination.printers.size(), 2u);
  EXPECT_NE(destination.last().findText(
                QStringLiteral("Location: Lat: 27. 28' S   Lon: 153. 2' E  Gmt: 10 hrs  AUS "
                               "Eastern Standard Time")),
            nullptr);
  // The credit line names the program's site unless another address is stored.
  const QRegularExpression credit(
      QStringLiteral("^This document was created with Quillmere, available from https://"));
  bool found = false;
  // Matches only the start of the line, so the page may name whatever address is built in, as long
  // as it begins with https.
  for (const PrintOp &op : destination.last().texts())
    found = found || credit.match(op.text).hasMatch();
  EXPECT_TRUE(found);
  storeOption(SettingKeys::website, QStringLiteral("https://example.org/fish"));
  Form4 &again = quillmere::windows().printDialog.get();
  again.Show();
  again.Command1_Click();
  EXPECT_NE(destination.last().findText(QStringLiteral(
                "This document was created with Quillmere, available from https://example.org/fish")),
            nullptr);
}

// Printing works the days out on the main window's own state, so its boxes end up with the last
// day of the printed month. The expected texts come from a second state with a display that
// records them, not from fixed times.
TEST_F(PrintDialog, TheMainWindowsBoxesShowTheLastPrintedDayAfterwards) {
  quillmere::Form1 &main = quillmere::windows().mainWindow();
  solunar::SolunarState &s = state();
  s.place = {51.5, 0, 0, 0};
  form().Show();
  // The four options that work out times are ticked, so that all of the boxes compared below are
  // written.
  setTicks({1, 1, 1, 1, 0});
  form().Combo1.setText(QStringLiteral("April"));
  form().Text1.setText(QStringLiteral("2025"));
  form().Command1_Click();
  // The last day worked out on a state of its own, in the order a cell works it out.
  solunar::testing::RecordingDisplay boxes;
  // Flavor and AM/PM symbols are those of the main state, because the texts are compared character
  // by character.
  solunar::SolunarState lastDay(solunar::Flavor::Main, s.amSymbol(), s.pmSymbol());
  lastDay.setDisplay(&boxes);
  lastDay.place = s.place;
  // The day is held twice, as a date and as text, and both have to name the 30th before anything
  // is worked out.
  lastDay.workdate = solunar::dateFromCivil(2025, 4, 30);
  lastDay.datetext = "30-4-2025";
  lastDay.calcmoontime();
  lastDay.calcmoon();
  lastDay.Sunriseset();
  lastDay.moonriseset();
  lastDay.majorminor();
  using solunar::DisplayRole;
  const struct {
    DisplayRole role;
    TextBox &box;
  } shown[] = {{DisplayRole::SunriseBox, main.Text2(2)},   {DisplayRole::SunsetBox, main.Text32(2)},
               {DisplayRole::MoonriseBox, main.Text21(1)}, {DisplayRole::MoonsetBox, main.Text39(1)},
               {DisplayRole::MajorAboveBox, main.Text4(1)}, {DisplayRole::MinorBelowBox, main.Text8}};
  // Two blank texts would compare equal, so each box must first hold something.
  for (const auto &[role, box] : shown) {
    EXPECT_FALSE(box.Text().isEmpty());
    EXPECT_EQ(box.Text().toStdString(), boxes.text(role)) << static_cast<int>(role);
  }
  // The state itself is left on the last printed day, written as day, month and year without
  // leading zeros.
  EXPECT_EQ(s.datetext, "30-4-2025");
}

// One box ticked alone: what every cell of the page then carries besides its day number.
struct OptionAlone {
  const char *name;
  // A pointer to a member, because the table of cases is built before any dialog exists; f.*c.box
  // picks the box out of the test's dialog.
  CheckBox Form4::*box;
  QStringList lines; // the kinds of text every cell carries, in printing order
  bool moons;        // the days of new and full moon carry their disc, label and time
};

// The kind of a text in a cell: the stars, a data line by its start, a moon label or time.
QString kindOf(const PrintOp &op) {
  // Two digits, a colon, two digits and a blank at the start, as in "05:38 AM".
  static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d "));
  // Stars are told by their size because their number changes from day to day.
  if (op.fontSize == 22) return QStringLiteral("stars");
  const std::pair<const char *, const char *> lines[] = {
      {"S  Rise: ", "sun"}, {"M  Rise: ", "moonrise"}, {"Maj: ", "major"}, {"Min: ", "minor"}};
  for (const auto &[start, kind] : lines)
    if (op.text.startsWith(QString::fromLatin1(start))) return QString::fromLatin1(kind);
  if (op.text == QStringLiteral("New Moon") || op.text == QStringLiteral("Full Moon"))
    return QStringLiteral("moon");
  if (time.match(op.text).hasMatch()) return QStringLiteral("time");
  // An unknown text is returned as it is, so it makes the comparison fail and can be read in the
  // failure message.
  return op.text;
}

class OneOptionTicked : public PrintDialog, public ::testing::WithParamInterface<OptionAlone> {};

// Ticks one box with a real click and looks at each cell of June, so that a line belonging to
// another option, or a missing one, is found on whichever day it occurs.
TEST_P(OneOptionTicked, EveryCellCarriesItsLinesAndNoOthers) {
  const OptionAlone &c = GetParam();
  Form4 &f = form();
  f.Show();
  // Two boxes are ticked by default, and a click on one of those would untick it. From all clear,
  // one click gives exactly one tick.
  setTicks({0, 0, 0, 0, 0});
  clickControl(f.*c.box);
  ASSERT_EQ((f.*c.box).Value(), 1);
  clickControl(f.Command1);
  ASSERT_EQ(destination.printers.size(), 1u);
  const RecordingPrinter &page = destination.last();

  // June 2024: new moon on the 6th, full moon on the 22nd.
  const auto cells = cellsOf(page);
  // A cell for each day of June, including the empty ones.
  ASSERT_EQ(cells.size(), 30u);
  int moonDays = 0;
  for (const auto &[day, texts] : cells) {
    QStringList kinds;
    for (const PrintOp &op : texts)
      kinds << kindOf(op);
    QStringList expected = c.lines;
    // With the moon option the 6th must read "moon,time" and the 5th nothing; with the other
    // options these two days are like the rest.
    if (c.moons && (day == 6 || day == 22)) {
      expected << QStringLiteral("moon") << QStringLiteral("time");
      ++moonDays;
    }
    EXPECT_EQ(kinds.join(QLatin1Char(',')).toStdString(),
              expected.join(QLatin1Char(',')).toStdString())
        << "day " << day;
  }
  // Two discs with the moon option and none with the others, as moonDays stays 0 there.
  EXPECT_EQ(page.discs().size(), moonDays);
}

// Rise and set share one text, so the sun and moonrise options give one kind each, while the times
// option gives two lines, major before minor.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OneOptionTicked,
    ::testing::Values(
        OptionAlone{"FishingPrediction", &Form4::Check4, {QStringLiteral("stars")}, false},
        OptionAlone{"MajorAndMinorTimes", &Form4::Check3,
                    {QStringLiteral("major"), QStringLiteral("minor")}, false},
        OptionAlone{"MoonriseAndMoonset", &Form4::Check2, {QStringLiteral("moonrise")}, false},
        OptionAlone{"SunriseAndSunset", &Form4::Check1, {QStringLiteral("sun")}, false},
        OptionAlone{"FullAndNewMoons", &Form4::Check5, {}, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrintDialog, ADaysPeriodLinesShowTheMainWindowsPeriodBoxesInTheirOrder) {
  // Sydney, stored as the settings panel stores it; the main window shows today, 20 June.
  platform.clock.set(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
  const std::pair<const char *, const char *> place[] = {
      {SettingKeys::currentloc, "Sydney"}, {SettingKeys::latdeg, "33"}, {SettingKeys::latmin, "52"},
      {SettingKeys::NorS, "S"},           {SettingKeys::londeg, "151"}, {SettingKeys::lonmin, "12"},
      {SettingKeys::WorE, "E"},           {SettingKeys::gmt, "10"}};
  for (const auto &[key, value] : place)
    store().SaveSetting(SharedSettings, QString::fromLatin1(key), value);
  quillmere::Form1 &main = quillmere::windows().mainWindow();
  // The main window reads the place from the store here, so the keys have to be written first.
  main.Load();
  main.Activateform();
  ASSERT_TRUE(platform.messages.shown.isEmpty());
  // Read before printing, because printing leaves the last day of the month in these boxes. The
  // printed line has to join them in this order: Text4(1) then Text5, and Text7 then Text8.
  const QString majors = QStringLiteral("Maj: %1 Maj: %2").arg(main.Text4(1).Text(), main.Text5.Text());
  const QString minors = QStringLiteral("Min: %1 Min: %2").arg(main.Text7.Text(), main.Text8.Text());
  // Four times of the day, none of them set aside.
  static const QRegularExpression fourTimes(
      QStringLiteral("^(Maj|Min): \\d\\d:\\d\\d [AP]M (Maj|Min): \\d\\d:\\d\\d [AP]M$"));
  // Blank boxes would build a line that might match a blank cell; requiring real times makes the
  // comparison below mean something.
  ASSERT_TRUE(fourTimes.match(majors).hasMatch()) << majors.toStdString();
  ASSERT_TRUE(fourTimes.match(minors).hasMatch()) << minors.toStdString();

  form().Show();
  // With the times alone the cell of the 20th holds two texts, majors first, so they can be taken
  // by position.
  setTicks({0, 1, 0, 0, 0});
  clickControl(form().Command1);
  ASSERT_EQ(destination.printers.size(), 1u);
  const QList<PrintOp> cell = cellsOf(destination.last()).at(20);
  ASSERT_EQ(cell.size(), 2);
  EXPECT_EQ(cell[0].text, majors);
  EXPECT_EQ(cell[1].text, minors);
}

} // namespace
