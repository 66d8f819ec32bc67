// Form1's date navigation: the day box with its spinner and keys, the month list, the year
// box with its spinner, "&Today" and a double click on a chart day. Every change ends in
// datechanged, and the handler that started it then shows the displayed date's distance.
// Nothing is stored on this road.
//
// Writing the month list runs its click handling and writing the year box its change
// handling, as a user's choice would. So a roll across a year end runs datechanged again
// from inside itself through the year box; each run rebuilds datetext, workdate and the
// results from the boxes, so the outermost run ends consistent with what the boxes show.
#include "calendar/form1.h"

#include "calendar/main_module.h"

#include <QScopedValueRollback>
#include <QStringList>

#include <algorithm>

namespace quillmere {

using solunar::Date;

namespace {

using solunar::firstComputedYear;
using solunar::lastComputedYear;

solunar::SolunarState &solunarState() {
  return mainModule().state;
}

} // namespace

void Form1::wireDateNavigation() {
  UpDown1.onChange = [this] { UpDown1_Change(); };
  Text1.onKeyDown = [this](int &KeyCode, int Shift) { Text1_KeyDown(KeyCode, Shift); };
  Text1.onKeyPress = [this](int &KeyAscii) { Text1_KeyPress(KeyAscii); };
  Combo1.onClick = [this] { Combo1_Click(); };
  Combo1.onLostFocus = [this] { Combo1_LostFocus(); };
  Text10.onChange = [this] { Text10_Change(); };
  Text10.onGotFocus = [this] { Text10_GotFocus(); };
  Text10.onKeyPress = [this](int &KeyAscii) { Text10_KeyPress(KeyAscii); };
  Command7.onClick = [this] { Command7_Click(); };
  chart().onPointActivated = [this](int point) {
    int Cancel = 0;
    MSChart1_PointActivated(0, 1, point, 0, Cancel);
  };
}

QString Form1::shownDateText() const {
  return Text1.Text() + QLatin1Char(' ') + Combo1.Text() + QLatin1Char(' ') + Text10.Text();
}

void Form1::showDistance() {
  solunar::SolunarState &state = solunarState();
  if (const auto shown = solunar::dateFromText(state.datetext)) state.workdate = *shown;
  state.lundist();
}

int Form1::shownYear() const {
  // Held first, so that no text in the box can overflow a whole number; a year outside the
  // range is clamped in the box by the roll that follows.
  const double year =
      std::clamp(leadingNumber(Text10.Text()), double(firstComputedYear), double(lastComputedYear));
  return static_cast<int>(year);
}

void Form1::phaseTablesForShownYear() {
  // Only the month and the year count: a day the month lacks is rolled afterwards.
  solunarState().phaseTablesFor(
      solunar::dateFromCivil(shownYear(), std::max(Combo1.ListIndex(), 0) + 1, 1));
}

void Form1::rollDateBoxes() {
  solunar::SolunarState &state = solunarState();
  const auto clampYear = [this] {
    const double year = leadingNumber(Text10.Text());
    if (year > lastComputedYear)
      Text10.setText(QString::number(lastComputedYear));
    else if (year < firstComputedYear)
      Text10.setText(QString::number(firstComputedYear));
  };
  // The month list is written as a user's choice: its text, then its position.
  const auto chooseMonth = [this](int position) {
    Combo1.setText(Combo1.List(position));
    Combo1.setListIndex(position);
  };

  clampYear();

  // Day 0 (an empty box too) is the last day of the month before.
  bool thirtyFirstTried = false;
  if (leadingNumber(Text1.Text()) == 0) {
    const int before = Combo1.ListIndex() - 1;
    if (before == -1) {
      Text1.setText(QStringLiteral("31"));
      clampYear();
      chooseMonth(11);
      Text10.setText(QString::number(shownYear() - 1));
    } else if (before == 1) {
      chooseMonth(1);
      Text1.setText(solunar::isLeapYear(shownYear()) ? QStringLiteral("29") : QStringLiteral("28"));
    } else {
      chooseMonth(before);
      Text1.setText(QStringLiteral("31"));
      thirtyFirstTried = true;
    }
  }

  for (;;) {
    // A roll across the end of the range comes back into it, as the year box's own change
    // handling does after a step; the full refresh rolls with that handling quiet.
    clampYear();
    chart().setRowCount(graphday);
    state.datetext = shownDateText().toStdString();
    if (const auto day = solunar::dateFromText(state.datetext)) {
      state.workdate = *day;
      return;
    }
    if (thirtyFirstTried) {
      thirtyFirstTried = false;
      Text1.setText(QStringLiteral("30"));
      continue;
    }
    // A day past the month's end, or text that is no day: the 1st of the next month.
    const int next = Combo1.ListIndex() + 1;
    Text1.setText(QStringLiteral("1"));
    if (next == 12) {
      clampYear();
      chooseMonth(0);
      Text10.setText(QString::number(shownYear() + 1));
    } else {
      chooseMonth(next);
    }
  }
}

void Form1::computeShownDay() {
  solunar::SolunarState &state = solunarState();
  state.datetext = shownDateText().toStdString();
  const auto shown = solunar::dateFromText(state.datetext);
  if (shown) state.workdate = *shown;
  state.calcmoon();

  const solunar::SolunarDay &day = state.results;
  Image3.setPictureNumber(day.phaseicon);
  predictionTip();
  Picture2.setBackColor(QString::fromStdString(day.predictcolor).toInt());
  Text9.setText(QString::number(day.moonage));

  if (shown) state.workdate = *shown;
  state.Sunriseset();
}

void Form1::showDateMarks(Date shown) {
  const solunar::CivilDate civil = solunar::civilFromDate(shown);
  Command7.setVisible(shown != mainModule().clock().today());

  const bool markDay = civil.day == 21 || civil.day == 22;
  if (markDay && (civil.month == 3 || civil.month == 9)) {
    Label19.setCaption(QStringLiteral("Equinox"));
    Label19.setVisible(true);
  } else if (markDay && (civil.month == 6 || civil.month == 12)) {
    Label19.setCaption(QStringLiteral("Solstice"));
    Label19.setVisible(true);
  } else {
    Label19.setVisible(false);
  }

  myweekday = solunar::weekday(shown);
  weakday();
}

void Form1::datechanged() {
  solunar::SolunarState &state = solunarState();
  rollDateBoxes();
  const Date shown = state.workdate;
  showDateMarks(shown);

  // The chart reads the tables computed before this step.
  fillChart(graphday);
  // A day served by the tables of another year than its own has them put in force here,
  // whatever the step found; any other day keeps the tables in force, which the month list,
  // the year box and the refresh compute for it.
  if (solunar::phaseTablesYear(shown) != solunar::civilFromDate(shown).year)
    state.phaseTablesFor(shown);

  computeShownDay();
  state.workdate = shown;
  state.majorminor();
}

void Form1::UpDown1_Change() {
  UpDown1.SetFocus();
  datechanged();
  showDistance();
}

void Form1::Text1_KeyDown(int &KeyCode, int) {
  if (KeyCode != KeyCodes::Up && KeyCode != KeyCodes::Down) return;
  const double step = KeyCode == KeyCodes::Up ? 1 : -1;
  Text1.setText(QString::number(leadingNumber(Text1.Text()) + step, 'g', 15));
  datechanged();
  showDistance();
}

void Form1::Text1_KeyPress(int &KeyAscii) {
  if (KeyAscii != KeyCodes::Return) return;
  UpDown1.SetFocus();
  datechanged();
  showDistance();
}

void Form1::Combo1_Click() {
  if (startflag) return;
  phaseTablesForShownYear();
  if (!Combo1.ChosenByUser()) {
    // The program's own write: the date step that made it carries on by itself. Moving on
    // makes a focused list lose the focus, whose handling recomputes the date.
    UpDown1.SetFocus();
    return;
  }
  // The user's choice runs the date step here, once, whichever way it came: the list need
  // not have held the focus (a wheel turn over a window that is not active), and the focus
  // moving on from it must not run the step a second time.
  {
    const QScopedValueRollback choosing(choosingMonth_, true);
    UpDown1.SetFocus();
  }
  datechanged();
  showDistance();
}

void Form1::Combo1_LostFocus() {
  if (choosingMonth_) return;
  phaseTablesForShownYear();
  datechanged();
  showDistance();
}

void Form1::Text10_Change() {
  if (startflag) return;
  if (errorflag) {
    // The change that a key press in the year box caused.
    errorflag = false;
    return;
  }
  phaseTablesForShownYear();
  datechanged();
  showDistance();
}

// The year box never keeps the focus: typing goes to the day box, the year to its spinner.
void Form1::Text10_GotFocus() {
  Text1.SetFocus();
}

void Form1::Text10_KeyPress(int &) {
  UpDown2.SetFocus();
  errorflag = true;
}

void Form1::Command7_Click() {
  const solunar::CivilDate today = solunar::civilFromDate(mainModule().clock().today());
  Text1.setText(QString::number(today.day));
  Combo1.setListIndex(today.month - 1);
  Text10.setText(QString::number(today.year));
  datechanged();
  showDistance();
  Command7.setVisible(false);
  UpDown1.SetFocus();
}

void Form1::MSChart1_PointActivated(int, int, int, int, int &) {
  // The day comes back from the selected-date box, in the order the click wrote it.
  const QStringList parts = Text3.Text().split(QLatin1Char('/'));
  if (parts.size() != 3) return;
  bool dayOk = false;
  bool monthOk = false;
  bool yearOk = false;
  const int first = parts[0].toInt(&dayOk);
  const int second = parts[1].toInt(&monthOk);
  const int year = parts[2].toInt(&yearOk);
  if (!dayOk || !monthOk || !yearOk) return;
  const bool monthfirst = mainModule().monthfirst;
  const int day = monthfirst ? second : first;
  const int month = monthfirst ? first : second;
  if (month < 1 || month > 12) return;

  Text1.setText(QString::number(day));
  Combo1.setListIndex(month - 1);
  Text10.setText(QString::number(year));
  Text18.setVisible(false);
  Text3.setVisible(false);
  datechanged();
  showDistance();
}

} // namespace quillmere
