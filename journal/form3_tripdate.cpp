// Form3's trip date: the check of the three date boxes with its messages, and the moon
// display of the trip date, computed with the program's solunar state in journal mode so
// that the new-moon or full-moon caption lands in this window.
#include "journal/form3.h"

#include "calendar/main_module.h"
#include "journal/trip_date.h"

namespace quillmere {
namespace {

// The three paragraphs of the no-such-date message, joined by a carriage return alone.
const QString noSuchDateText = QStringLiteral(
    "The date you have selected is not a valid date. For example, if you enter 30/2/1999 or "
    "2/30/1999 this error will occur as Febuary does not have 30 days.\r"
    "This error may also be a result of incorrect Windows regional settings. Refer to "
    "readme.txt file for details.\r"
    "To display the regional settings, select Settings | Control Panel | Regional Settings in "
    "the Windows Start menu.");

const QString twoDigitYearText = QStringLiteral(
    "Two digit year format is acceptable, but to avoid any possible errors, we suggest you use "
    "the four digit format. The four digit format will now be implemented to your date. The "
    "century used will be that of your current computer date.");

// A whole month number 1 to 12 in a stored month text, nothing otherwise.
std::optional<int> storedMonth(const QString &text) {
  bool ok = false;
  const int month = text.trimmed().toInt(&ok);
  // Blanks around the number are trimmed, so " 3 " gives 3, while "13", "March", "2.5" and an
  // empty text give nothing.
  if (!ok || month < 1 || month > 12) return std::nullopt;
  return month;
}

} // namespace

// True means the date was accepted and the moon display now shows it; false means a message was
// shown and neither listdate nor the solunar state was touched. The outcome is looked at twice:
// first for an empty box, then, once the tidied texts are in the boxes, for values that make no
// date.
bool Form3::dateentered() {
  MessageBoxService &messages = mainModule().messages();
  const int todayYear = mainModule().clock().now().date().year();
  const TripDateCheck check = checkTripDate(Text1.Text().toStdString(), Text13.Text().toStdString(),
                                            Text14.Text().toStdString(), todayYear);

  // For "Day" the message reads "No value was entered for the Day. Please re-enter the day.", the
  // second mention in lower case.
  const auto missing = [&](TextBox &box, const char *what, const char *title) {
    messages.show(QStringLiteral("No value was entered for the %1. Please re-enter the %2.")
                      .arg(QString::fromLatin1(what), QString::fromLatin1(what).toLower()),
                  MessageIcon::Exclamation, MessageButtons::Ok, QString::fromLatin1(title));
    box.SetFocus();
    return false;
  };
  switch (check.outcome) {
  case TripDateCheck::NoDay:
    return missing(Text1, "Day", "No Day Specified");
  case TripDateCheck::NoMonth:
    return missing(Text13, "Month", "No Month Specified");
  case TripDateCheck::NoYear:
    return missing(Text14, "Year", "No Year Specified");
  default:
    break;
  }

  // This must stay below the empty-box cases: their check stops before any text is tidied, so
  // writing the texts back there would wipe what was typed in the other boxes. A value out of
  // range comes back as "" and empties its box here.
  Text1.setText(QString::fromStdString(check.dayText));
  Text13.setText(QString::fromStdString(check.monthText));
  if (check.twoDigitYear) messages.show(twoDigitYearText, MessageIcon::Information);
  Text14.setText(QString::fromStdString(check.yearText));

  const auto invalid = [&](const char *text, const char *title) {
    messages.show(QString::fromLatin1(text), MessageIcon::Critical, MessageButtons::Ok,
                  QString::fromLatin1(title));
    return false;
  };
  switch (check.outcome) {
  case TripDateCheck::DayAndMonthOutside:
    Text1.SetFocus();
    Text13.SetFocus();
    return invalid("Invalid date. Please re-enter the Day and Month.", "INVALID DAY & MONTH");
  case TripDateCheck::DayOutside:
    Text1.SetFocus();
    return invalid("Invalid date. Please re-enter the Day.", "INVALID DAY");
  case TripDateCheck::MonthOutside:
    Text13.SetFocus();
    return invalid("Invalid date. Please re-enter the Month.", "INVALID MONTH");
  case TripDateCheck::NoSuchDate:
    messages.show(noSuchDateText, MessageIcon::Critical, MessageButtons::Ok,
                  QStringLiteral("INVALID DATE"));
    return false;
  default:
    break;
  }

  // monthnum has to be set before MonthNameOf, which works from the state and takes no argument.
  solunar::SolunarState &state = mainModule().state;
  state.monthnum = check.month;
  state.MonthNameOf();
  listdate = check.date;
  // Moonfish puts back the workdate it finds, so setting it here leaves the program on the trip
  // date afterwards. showStoredDate does not set it, and there the earlier workdate survives.
  state.workdate = listdate;
  Moonfish();
  return true;
}

// Unlike dateentered, this shows no message and leaves the boxes as they are. When the texts name
// no usable day, listdate keeps its former value.
void Form3::showStoredDate() {
  // A file edited by hand may hold anything in its date: what names no day shows no moon.
  std::optional<solunar::Date> date;
  if (const auto month = storedMonth(Text13.Text())) {
    solunar::SolunarState &state = mainModule().state;
    state.monthnum = *month;
    state.MonthNameOf();
    // With the month written as a name, the text cannot be read in the wrong order, as 5/3/1999
    // could be.
    const QString text = Text1.Text() + QLatin1Char('/') + QString::fromStdString(state.monthname) +
                         QLatin1Char('/') + Text14.Text();
    date = solunar::dateFromText(text.toStdString());
  }
  // A year the date check never lets through ("99" read as the year 99) names a day the
  // program does not compute.
  if (date) {
    const int year = solunar::civilFromDate(*date).year;
    if (year < solunar::firstComputedYear || year > solunar::lastComputedYear) date.reset();
  }
  if (!date) {
    emptyMoonDisplay();
    return;
  }
  listdate = *date;
  Moonfish();
}

// Computes and shows the moon for listdate, which the caller sets first. The solunar state is
// shared with the rest of the program, so it is borrowed: journal mode goes on and workdate is
// replaced for the calculation, and both are set back at the end.
void Form3::Moonfish() {
  solunar::SolunarState &state = mainModule().state;
  state.journalmode = true;
  savedworkdate = state.workdate;
  state.phaseTablesFor(listdate);
  state.workdate = listdate;
  state.calcmoon();

  const solunar::SolunarDay &day = state.results;
  Pictures1.setVisible(true);
  Pictures10.setVisible(true);
  Pictures1.setPictureNumber(day.phaseicon);
  Pictures1.setBackColor(ButtonFaceColor);
  bool ok = false;
  const int color = QString::fromStdString(day.predictcolor).toInt(&ok);
  // The colour arrives as text; if it is no whole number, the picture keeps the back colour it
  // had.
  if (ok) Pictures10.setBackColor(color);
  Label16.setVisible(true);
  Label17.setCaption(QString::fromStdString(day.predictword));
  Label16.setCaption(QStringLiteral("Age"));
  Text12.setVisible(true);
  Text12.setText(QString::number(day.moonage));

  // A return added above this point would leave the shared state in journal mode and on the trip
  // date.
  state.journalmode = false;
  state.workdate = savedworkdate;
}

// Label17 is not hidden, so clearing its caption is what blanks it. Label14 is cleared too,
// although Moonfish does not write it directly: its text comes through the display route set up in
// the constructor.
void Form3::emptyMoonDisplay() {
  for (Control *hidden :
       std::initializer_list<Control *>{&Pictures1, &Pictures10, &Text12, &Label16})
    hidden->setVisible(false);
  for (Label *label : {&Label14, &Label16, &Label17})
    label->setCaption(QString());
}

void Form3::dateBox_KeyPress(int &KeyAscii) {
  if (KeyAscii != KeyCodes::Return) return;
  // The focus moves on before the check, because dateentered may send it back to a faulty box; in
  // the other order this line would take it away again.
  Command4.SetFocus();
  dateentered();
}

} // namespace quillmere
