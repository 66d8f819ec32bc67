/*
 * Runs the dialog that picks a month, a year and five kinds of daily data, then prints that
 * calendar page. Loading fills the controls from the settings and today's date. A click on
 * "&Print" gathers the location, saves the check boxes, reads the month and year, opens a printer
 * and hands the lot to CalendarPage, in that order. A bad month or year, no printer or a failed
 * print shows a message and leaves the dialog open. Loading and saving share one table that ties
 * each check box to its settings key.
 */
#include "printing/form4.h"

#include "calendar/form1.h"
#include "calendar/main_module.h"
#include "controls/printer_model.h"
#include "platform/icons.h"
#include "platform/settings_keys.h"
#include "platform/stored_values.h"
#include "printing/calendar_page.h"
#include "solunar/dates.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>

#include <array>

namespace quillmere {

namespace {

// The five choices in the order "&Print" stores them, each with its key's default.
struct Choice {
  // A pointer to member names the box without a dialog at hand, so one constant table serves
  // whichever Form4 applies it with this->*.
  CheckBox Form4::*box;
  const char *key;
  int defaultValue;
};
constexpr std::array<Choice, 5> storedOrder = {{
    {&Form4::Check4, SettingKeys::Prediction, 1},
    {&Form4::Check2, SettingKeys::Moonrise, 0},
    {&Form4::Check3, SettingKeys::Majorminor, 1},
    {&Form4::Check1, SettingKeys::Sunrise, 0},
    {&Form4::Check5, SettingKeys::Newfull, 0},
}};

// The busy pointer for as long as the page is being made.
class BusyPointer {
public:
  BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer &) = delete;
  BusyPointer &operator=(const BusyPointer &) = delete;
};

// Geometry in twips.
constexpr double clientWidth = 4680;
constexpr double margin = 240;
constexpr double frameWidth = clientWidth - 2 * margin;
constexpr double rowHeight = 330;
constexpr double buttonWidth = 1560;
constexpr double buttonHeight = 420;

} // namespace

Form4::Form4() : Form(QStringLiteral("Form4")) {
  setCaption(QStringLiteral(" Print Calendar"));
  setIcon(pictureIcon(NamedPicture::QuillmereApp));
  Label1.setCaption(QStringLiteral("Select month and data to be included in the calendar."));
  Frame2.setCaption(QStringLiteral("Month"));
  for (int m = 1; m <= 12; ++m)
    Combo1.AddItem(QString::fromStdString(solunar::monthName(m)));
  UpDown1.setMin(firstYear);
  UpDown1.setMax(lastYear);
  UpDown1.setIncrement(1);
  UpDown1.setBuddy(&Text1);
  Frame1.setCaption(QStringLiteral("Display"));
  Check4.setCaption(QStringLiteral("Fishing &Prediction"));
  Check3.setCaption(QStringLiteral("Major and Minor fishing &times"));
  Check2.setCaption(QStringLiteral("&Moonrise and Moonset"));
  Check1.setCaption(QStringLiteral("&Sunrise and Sunset"));
  Check5.setCaption(QStringLiteral("&Full and New moons"));
  Command1.setCaption(QStringLiteral("&Print"));
  Command2.setCaption(QStringLiteral("&Cancel"));
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  // Comes after the captions, because layOut measures the height of Label1 from its text.
  layOut();
  setSizable(false);
}

void Form4::layOut() {
  // The sentence takes the height its wrapped text needs, whatever font the desktop gives.
  const double labelWidth = frameWidth;
  // Qt answers -1 when a label's height does not depend on its width; the size hint then stands
  // in.
  const int pixels = Label1.label()->heightForWidth(twipsToPixelsX(labelWidth));
  const double labelHeight =
      pixelsToTwipsY(pixels > 0 ? pixels : Label1.label()->sizeHint().height());
  Label1.Move(margin, 180, labelWidth, labelHeight);

  // y is the top of the next block and grows by each block's height plus a gap. With a label 400
  // high, Frame2 starts at 700 and Frame1 at 1660.
  double y = 180 + labelHeight + 120;
  Frame2.Move(margin, y, frameWidth, 840);
  Combo1.Move(180, 330, 2280, 315);
  Text1.Move(2640, 330, 1140, 315);
  UpDown1.Move(3780, 330, 255, 315);
  y += 840 + 120;

  // Top to bottom as shown, which is not the sequence of storedOrder. Five rows from 300 end at
  // 1950, so Frame1 becomes 2070 high.
  CheckBox *const boxes[] = {&Check4, &Check3, &Check2, &Check1, &Check5};
  double row = 300;
  for (CheckBox *box : boxes) {
    box->Move(180, row, frameWidth - 360, rowHeight);
    row += rowHeight;
  }
  Frame1.Move(margin, y, frameWidth, row + 120);
  y += row + 120 + 180;

  Command1.Move(margin, y, buttonWidth, buttonHeight);
  Command2.Move(clientWidth - margin - buttonWidth, y, buttonWidth, buttonHeight);
  setClientSize(clientWidth, y + buttonHeight + 180);
}

void Form4::Form_Load() {
  Combo1.setEnabled(true);
  Text1.setEnabled(true);
  UpDown1.setEnabled(true);
  const SettingsStore &store = mainModule().settings();
  for (const Choice &choice : storedOrder) {
    const QString stored = store.GetSetting(MainSettings.application, MainSettings.section,
                                            QString::fromLatin1(choice.key), choice.defaultValue);
    (this->*choice.box).setValue(storedChoice(stored, 0, 1, choice.defaultValue));
  }
  const QDate today = mainModule().clock().now().date();
  solunar::SolunarState &state = mainModule().state;
  state.monthnum = today.month();
  // Works on the module's shared state, not a copy: monthnum has to be set before the call and
  // monthname read after it. Loading the dialog therefore leaves today's month number in that
  // state.
  state.MonthNameOf();
  Combo1.setText(QString::fromStdString(state.monthname));
  Text1.setText(QString::number(today.year()).rightJustified(4, QLatin1Char('0')));
  // When the clock's year lies outside 1901 to 2500, the text box still shows it and just the
  // spinner is left as it was.
  if (today.year() >= firstYear && today.year() <= lastYear) UpDown1.setValue(today.year());
}

std::optional<Form4::ChosenMonth> Form4::chosenMonth(QString &problem) const {
  const QString name = Combo1.Text().trimmed();
  int month = 0;
  for (int m = 1; m <= 12 && !month; ++m)
    if (name.compare(QString::fromStdString(solunar::monthName(m)), Qt::CaseInsensitive) == 0)
      month = m;
  if (!month) {
    problem = name.isEmpty()
                  ? QStringLiteral("Please choose the month to print from the list.")
                  : QStringLiteral("\"%1\" is not the name of a month. Please choose the month "
                                   "to print from the list.")
                        .arg(name);
    return std::nullopt;
  }
  // Accepts 1000 to 9999, a wider range than the spinner's, and refuses "99" or "0999". Four plain
  // digits also mean that toInt below can neither fail nor overflow.
  static const QRegularExpression fourDigits(QStringLiteral("^[1-9][0-9]{3}$"));
  const QString year = Text1.Text().trimmed();
  if (!fourDigits.match(year).hasMatch()) {
    problem = QStringLiteral("Please enter the year to print as four digits, for example %1.")
                  .arg(mainModule().clock().now().date().year());
    return std::nullopt;
  }
  return ChosenMonth{month, year.toInt()};
}

bool Form4::storeOptions() {
  SettingsStore &store = mainModule().settings();
  bool stored = true;
  // SaveSetting stands to the left of && so that it runs for every choice; with `stored` first,
  // one failure would skip the saves after it.
  for (const Choice &choice : storedOrder)
    stored = store.SaveSetting(MainSettings.application, MainSettings.section,
                               QString::fromLatin1(choice.key),
                               (this->*choice.box).Value() ? "1" : "0") &&
             stored;
  return stored;
}

void Form4::Command1_Click() {
  MainModule &module = mainModule();
  const SettingsStore &store = module.settings();
  PageLocation location;
  const auto shared = [&](const char *key, const char *defaultText) {
    return store.GetSetting(SharedSettings.application, SharedSettings.section,
                            QString::fromLatin1(key), defaultText);
  };
  location.latdeg = shared(SettingKeys::latdeg, "0");
  location.latmin = shared(SettingKeys::latmin, "0");
  location.NorS = shared(SettingKeys::NorS, "N");
  location.londeg = shared(SettingKeys::londeg, "0");
  location.lonmin = shared(SettingKeys::lonmin, "0");
  location.WorE = shared(SettingKeys::WorE, "W");
  // These two are read from the main window's boxes as they stand at the click, not from the
  // settings. Without a main window they keep the values PageLocation starts with.
  if (const Form1 *main = module.windows().findMainWindow()) {
    location.gmt = main->Text17.Text();
    location.zone = main->Text16.Text();
  }

  // A save that fails is told by the store's own notice; the page still prints.
  storeOptions();

  QString problem;
  // The check boxes are saved by now, so a mistyped month does not lose them.
  const std::optional<ChosenMonth> chosen = chosenMonth(problem);
  if (!chosen) {
    module.messages().show(problem, MessageIcon::Exclamation);
    return;
  }
  const QString documentName = QStringLiteral("Quillmere Calendar %1 %2")
                                   .arg(QString::fromStdString(solunar::monthName(chosen->month)))
                                   .arg(chosen->year);
  std::unique_ptr<PrinterBackend> printer;
  if (module.printDestination) printer = module.printDestination->open(documentName, problem);
  if (!printer) {
    module.messages().show(problem.isEmpty() ? QStringLiteral("No printer can be used.") : problem,
                           MessageIcon::Exclamation);
    return;
  }

  // Declared outside the block because it is read after the page and model are gone. The block
  // ends before a message can appear, so the busy pointer is already lifted, and `printer`
  // outlives the model built on it.
  PrintOutcome outcome;
  {
    PrinterModel model(*printer);
    CalendarPage page(module.state, model);
    page.month = chosen->month;
    page.year = chosen->year;
    // The order is prediction, sunrise, moonrise, major and minor, new and full. It matches
    // neither storedOrder nor the screen, so copying either sequence here would print the wrong
    // data.
    page.options = {Check4.Value() == 1, Check1.Value() == 1, Check2.Value() == 1,
                    Check3.Value() == 1, Check5.Value() == 1};
    page.location = location;
    page.website = store.GetSetting(MainSettings.application, MainSettings.section,
                                    QString::fromLatin1(SettingKeys::website), DefaultWebsite);
    const BusyPointer busy;
    outcome = page.print();
  }
  if (!outcome.done) {
    module.messages().show(outcome.problem, MessageIcon::Exclamation);
    return;
  }
  if (!outcome.savedFile.isEmpty())
    module.messages().show(
        QStringLiteral("No printer is set up on this computer, so the calendar has been saved "
                       "as a PDF file:\n%1")
            .arg(QDir::toNativeSeparators(outcome.savedFile)),
        MessageIcon::Information);
  // Keep this last: the window registry deletes the dialog once it closes, so no member may be
  // used afterwards.
  Unload();
}

void Form4::Command2_Click() {
  Unload();
}

} // namespace quillmere
