// Date navigation of the main window: the roll-overs of the day spinner, the arrow and
// Enter keys, the month list, the year spinner, "&Today" and a double click on a chart day;
// the year range; the quiet period of the load and the year box's key press; and what each
// step leaves on the window.
#include "form1_fixture.h"

#include "platform/settings_keys.h"
#include "solunar/days_ahead.h"
#include "solunar/recording_display.h"
#include "tests/support/controls_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

using namespace quillmere;

namespace {

using solunar::CivilDate;
using solunar::DisplayRole;

// Passes every write on to the window and counts the date steps: each one ends in the
// distance step, which writes the distance label once.
class DateStepCounter : public solunar::SolunarDisplay {
public:
  explicit DateStepCounter(solunar::SolunarDisplay &window) : window_(window) {}
  void setText(DisplayRole role, const std::string &text) override {
    if (role == DisplayRole::DistanceLabel) ++steps;
    window_.setText(role, text);
  }
  std::string text(DisplayRole role) const override { return window_.text(role); }
  void setVisible(DisplayRole role, bool visible) override { window_.setVisible(role, visible); }
  void setPosition(DisplayRole role, double twips) override { window_.setPosition(role, twips); }
  double hscale() const override { return window_.hscale(); }

  int steps = 0;

private:
  solunar::SolunarDisplay &window_;
};

void waitMs(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// A click on an item of the list opened below the box, as the mouse gives it.
void clickInOpenList(ComboBox &combo, int row) {
  QComboBox *box = combo.comboBox();
  box->showPopup();
  // The list takes no click in its first moment, lest the press that opened it choose.
  waitMs(QApplication::doubleClickInterval() + 50);
  QAbstractItemView *view = box->view();
  const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
  const QPoint global = view->viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &release);
  QApplication::processEvents();
}

void wheelUp(ComboBox &combo) {
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(combo.comboBox(), &wheel);
}

std::string str(const CivilDate &d) {
  return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

class DateNavigation : public Form1Fixture {
protected:
  void SetUp() override {
    // A saved place, so the activation validates without a message.
    store().SaveSetting(SharedSettings, SettingKeys::currentloc, "London");
    store().SaveSetting(SharedSettings, SettingKeys::latdeg, "51");
    store().SaveSetting(SharedSettings, SettingKeys::latmin, "30");
    store().SaveSetting(SharedSettings, SettingKeys::lonmin, "7");
    ASSERT_TRUE(showAndActivate(form()));
    ASSERT_FALSE(form().startflag);
  }

  CivilDate shownBoxes() {
    return {form().Text10.Text().toInt(), form().Combo1.ListIndex() + 1,
            form().Text1.Text().toInt()};
  }

  // The Earth-Moon distance label as a window showing only `day` would have it.
  std::string distanceOf(const CivilDate &day) {
    const solunar::Date shown = solunar::dateFromCivil(day.year, day.month, day.day);
    return std::to_string(solunar::moonDistance(shown).kilometres);
  }

  // The date in the boxes, applied as Enter in the day box applies it.
  void display(int day, int month, int year) {
    showDate(day, month, year);
    pressKey(form().Text1, Qt::Key_Return);
  }

  // What every date step leaves: the boxes on the date, datetext built from them with single
  // blanks, workdate back on the date (the distance step's), the weekday, the chart from the date,
  // the displayed date's distance and the phase tables of its year (the year before for a
  // January date), and "&Today" shown unless the date is today (15 June 2024 here).
  void expectShown(const CivilDate &want) {
    SCOPED_TRACE("expected " + str(want));
    ASSERT_EQ(shownBoxes(), want) << str(shownBoxes());
    const solunar::Date day = solunar::dateFromCivil(want.year, want.month, want.day);
    EXPECT_EQ(state().datetext,
              (form().Text1.Text() + ' ' + form().Combo1.Text() + ' ' + form().Text10.Text())
                  .toStdString());
    EXPECT_EQ(state().workdate, day);
    EXPECT_EQ(form().Label10.Caption(),
              QLocale::c().dayName(QDate(want.year, want.month, want.day).dayOfWeek()));
    EXPECT_EQ(form().chart().rowCount(), form().graphday);
    const bool monthfirst = module().monthfirst;
    EXPECT_EQ(form().chart().rowLabel(1), QStringLiteral("%1/%2")
                                              .arg(monthfirst ? want.month : want.day)
                                              .arg(monthfirst ? want.day : want.month));
    EXPECT_EQ(form().Label13.Caption().toStdString(), distanceOf(want));
    EXPECT_EQ(solunar::tablesYear(state().tables), solunar::phaseTablesYear(day));
    EXPECT_EQ(form().Command7.Visible(), !(want == CivilDate{2024, 6, 15}));
  }
};

// ---- Steps of the day ----

enum class Step { SpinnerUp, SpinnerDown, UpKey, DownKey, Enter };

void take(Form1 &f, Step step) {
  switch (step) {
  case Step::SpinnerUp:
    clickUp(f.UpDown1);
    break;
  case Step::SpinnerDown:
    clickDown(f.UpDown1);
    break;
  case Step::UpKey:
    pressKey(f.Text1, Qt::Key_Up);
    break;
  case Step::DownKey:
    pressKey(f.Text1, Qt::Key_Down);
    break;
  case Step::Enter:
    pressKey(f.Text1, Qt::Key_Return);
    break;
  }
}

TEST_F(DateNavigation, DayStepsRollOverMonthsYearsAndTheEndsOfTheRange) {
  const struct {
    CivilDate from;
    const char *typed; // the day box's text before the step; nullptr keeps the day
    Step step;
    CivilDate to;
  } cases[] = {
      {{2024, 6, 15}, nullptr, Step::UpKey, {2024, 6, 16}},
      {{2024, 3, 31}, nullptr, Step::SpinnerUp, {2024, 4, 1}},
      {{2024, 5, 1}, nullptr, Step::DownKey, {2024, 4, 30}}, // 31 is tried first
      {{2024, 3, 1}, nullptr, Step::SpinnerDown, {2024, 2, 29}},
      {{2100, 3, 1}, nullptr, Step::SpinnerDown, {2100, 2, 28}},
      {{2000, 3, 1}, nullptr, Step::SpinnerDown, {2000, 2, 29}},
      {{2200, 3, 1}, nullptr, Step::DownKey, {2200, 2, 28}},
      {{2024, 2, 1}, nullptr, Step::SpinnerDown, {2024, 1, 31}},
      {{2024, 1, 31}, nullptr, Step::SpinnerUp, {2024, 2, 1}},
      {{2026, 1, 1}, nullptr, Step::DownKey, {2025, 12, 31}},
      {{2025, 12, 31}, nullptr, Step::SpinnerUp, {2026, 1, 1}},
      // The year stays held while the day and the month roll.
      {{2200, 12, 31}, nullptr, Step::SpinnerUp, {2200, 1, 1}},
      {{1901, 1, 1}, nullptr, Step::SpinnerDown, {1901, 12, 31}},
      // Typed days applied with Enter: 0 and an empty box go back, a day past the end on.
      {{2024, 6, 10}, "", Step::Enter, {2024, 5, 31}},
      {{2024, 6, 10}, "0", Step::Enter, {2024, 5, 31}},
      {{2024, 7, 10}, "45", Step::Enter, {2024, 8, 1}},
      {{2024, 12, 10}, "32", Step::Enter, {2025, 1, 1}},
      {{2024, 6, 10}, "abc", Step::Enter, {2024, 5, 31}},
      {{2024, 6, 10}, "7", Step::Enter, {2024, 6, 7}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(str(c.from) + (c.typed ? std::string(" typed '") + c.typed + "'" : ""));
    showDate(c.from.day, c.from.month, c.from.year);
    if (c.typed) form().Text1.setText(QString::fromLatin1(c.typed));
    take(form(), c.step);
    expectShown(c.to);
  }
}

TEST_F(DateNavigation, MonthAndYearChoicesRollADayTheMonthLacks) {
  // 31 January with "February" picked from the list.
  showDate(31, 1, 2024);
  form().Combo1.SetFocus();
  chooseItem(form().Combo1, 1);
  EXPECT_TRUE(form().UpDown1.hasFocus());
  expectShown({2024, 3, 1});

  // 29 February of a leap year, year spinner up.
  showDate(29, 2, 2024);
  clickUp(form().UpDown2);
  expectShown({2025, 3, 1});

  // The year spinner stops at both ends of the range.
  for (const CivilDate &end : {CivilDate{2200, 6, 10}, CivilDate{1901, 6, 10}}) {
    SCOPED_TRACE(str(end));
    display(end.day, end.month, end.year);
    if (end.year == 2200)
      clickUp(form().UpDown2);
    else
      clickDown(form().UpDown2);
    expectShown(end);
  }
}

// A year text beyond any whole number is held to the range before it is converted (the
// sanitizer build stops on a conversion that overflows).
TEST_F(DateNavigation, AYearTextFarOutsideTheRangeIsHeldToIt) {
  const std::string huge = "1" + std::string(400, '0');
  const struct {
    std::string year;
    int shown;
  } cases[] = {{"3000000000", 2200}, {"-3000000000", 1901}, {huge, 1901}, {"2201", 2200}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.year);
    display(15, 6, 2024);
    form().Text10.setText(QString::fromStdString(c.year));
    expectShown({c.shown, 6, 15});
  }
}

// However the user changes the month list, the displayed date is recomputed exactly once:
// whether the list held the focus or not, and whether the window was the active one.
TEST_F(DateNavigation, EveryWayTheUserChoosesAMonthRunsTheDateStepOnce) {
  QWidget elsewhere;
  const struct {
    const char *way;
    std::function<void()> choose;
    CivilDate shown;
  } cases[] = {
      {"a click in the open list",
       [&] {
         form().Combo1.SetFocus();
         clickInOpenList(form().Combo1, 1);
       },
       {2027, 3, 1}},
      {"a pick from the list",
       [&] {
         form().Combo1.SetFocus();
         chooseItem(form().Combo1, 1);
       },
       {2027, 3, 1}},
      {"the Up key",
       [&] {
         form().Combo1.SetFocus();
         pressKey(form().Combo1, Qt::Key_Up);
       },
       {2027, 11, 30}},
      {"typing its first letter",
       [&] {
         form().Combo1.SetFocus();
         typeText(form().Combo1, "F");
       },
       {2027, 3, 1}},
      {"a wheel turn while another window is active",
       [&] {
         elsewhere.show();
         elsewhere.activateWindow();
         for (int i = 0; i < 100 && QApplication::activeWindow() != &elsewhere; ++i)
           waitMs(10);
         ASSERT_NE(QApplication::activeWindow(), &form());
         wheelUp(form().Combo1);
       },
       {2027, 11, 30}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.way);
    // 30 December 2027, reached with the day spinner.
    display(29, 12, 2027);
    clickUp(form().UpDown1);
    ASSERT_EQ(shownBoxes(), (CivilDate{2027, 12, 30}));

    DateStepCounter counter(form().display());
    state().setDisplay(&counter);
    c.choose();
    state().setDisplay(&form().display());
    EXPECT_EQ(counter.steps, 1);
    expectShown(c.shown);
  }
}

TEST_F(DateNavigation, TodayAndAChartDoubleClickMakeTheirDayTheDisplayedDate) {
  display(1, 1, 2026);
  ASSERT_TRUE(form().Command7.Visible());
  clickControl(form().Command7);
  expectShown({2024, 6, 15});
  EXPECT_TRUE(form().UpDown1.hasFocus());

  // The fifth chart day of 21 March 1999, in either date-entry order.
  for (bool monthfirst : {true, false}) {
    SCOPED_TRACE(monthfirst ? "month first" : "day first");
    module().monthfirst = monthfirst;
    display(21, 3, 1999);
    int cancel = 0;
    form().MSChart1_PointSelected(0, 1, 5, 0, cancel);
    ASSERT_EQ(form().Text3.Text(), monthfirst ? "3/25/1999" : "25/3/1999");
    form().chart().onPointActivated(5);
    EXPECT_FALSE(form().Text3.Visible());
    EXPECT_FALSE(form().Text18.Visible());
    expectShown({1999, 3, 25});
  }
}

TEST_F(DateNavigation, EquinoxAndSolsticeMarkOnlyThe21stAnd22nd) {
  const struct {
    int day, month;
    const char *mark; // nullptr: hidden
  } cases[] = {
      {21, 3, "Equinox"},  {22, 3, "Equinox"},  {21, 9, "Equinox"},   {22, 9, "Equinox"},
      {21, 6, "Solstice"}, {22, 6, "Solstice"}, {21, 12, "Solstice"}, {22, 12, "Solstice"},
      {20, 3, nullptr},    {23, 3, nullptr},    {20, 6, nullptr},     {23, 12, nullptr},
      {21, 4, nullptr},    {22, 1, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
    showDate(c.day, c.month, 2024);
    form().datechanged();
    EXPECT_EQ(form().Label19.Visible(), c.mark != nullptr);
    if (c.mark) {
      EXPECT_EQ(form().Label19.Caption(), c.mark);
    }
  }
}

// ---- What stops the reactions of the month list and the year box ----

TEST_F(DateNavigation, NothingIsComputedWhileTheLoadIsQuiet) {
  display(15, 6, 2024);
  const solunar::Date workdate = state().workdate;
  const std::string distance = form().Label13.Caption().toStdString();
  form().startflag = true;
  chooseItem(form().Combo1, 0);
  form().Text10.setText(QStringLiteral("2030"));
  EXPECT_EQ(state().workdate, workdate);
  EXPECT_EQ(solunar::tablesYear(state().tables), 2024);
  EXPECT_EQ(form().Label13.Caption().toStdString(), distance);
  EXPECT_EQ(form().chart().rowLabel(1), "6/15");
}

TEST_F(DateNavigation, AKeyPressInTheYearBoxMakesItIgnoreItsNextChangeOnly) {
  display(15, 6, 2024);
  pressKey(form().Text10, Qt::Key_5);
  EXPECT_TRUE(form().errorflag);
  EXPECT_EQ(form().Text10.Text(), "2024"); // read-only
  EXPECT_TRUE(form().UpDown2.hasFocus());

  clickUp(form().UpDown2);
  EXPECT_FALSE(form().errorflag);
  EXPECT_EQ(form().Text10.Text(), "2025");
  EXPECT_EQ(state().datetext, "15 June 2024");

  clickUp(form().UpDown2);
  expectShown({2026, 6, 15});
}

TEST_F(DateNavigation, TheYearBoxPassesTheFocusToTheDayBox) {
  form().Text10.SetFocus();
  EXPECT_TRUE(form().Text1.hasFocus());
}

} // namespace
