// The main window's prediction chart: the graph-days check, the fill, the chart types,
// the backdrop colour and the selected-date boxes.
#include "form1_fixture.h"

#include "platform/settings_keys.h"
#include "tests/support/controls_input.h"

using namespace quillmere;

#include <array>
#include <string>

namespace {

// Works on the main window that the fixture constructs but does not load, so no test here starts
// from a filled chart: each one that needs rows calls showDate and then fills the chart itself.
class ChartTest : public Form1Fixture {
protected:
  ChartWidget &chart() { return form().chart(); }
  // Gives the stored count as text; the result is empty while nothing has been stored, which a
  // test can use to show that no check ran.
  QString storedDays() { return store().GetSetting(MainSettings, SettingKeys::graphday); }
};

// One text typed into the graph-days box, with the stored count it may fall back on and the box
// text and chart rows expected afterwards.
struct DaysCase {
  const char *typed;
  const char *stored; // nullptr: nothing stored
  const char *boxAfter;
  int rows;
};

TEST_F(ChartTest, GraphDaysCheckHoldsTheCountWithinRange) {
  // A number is rounded and then held to 2..60: 7.6 gives 8, 1.5 gives 2, 61 gives 60 and -4 gives
  // 2. Text that is no number, or an empty box, falls back to the stored count, and to 15 when
  // nothing is stored.
  const DaysCase cases[] = {
      {"0", nullptr, "2", 2},   {"61", nullptr, "60", 60},  {"-4", nullptr, "2", 2},
      {"abc", "20", "20", 20},  {"abc", nullptr, "15", 15}, {"", "9", "9", 9},
      {"", nullptr, "15", 15},  {"60", nullptr, "60", 60},  {"2", nullptr, "2", 2},
      {"1.5", nullptr, "2", 2}, {"7.6", nullptr, "8", 8},   {"1e9", nullptr, "60", 60},
  };
  showDate(21, 3, 1999);
  // Enter and the loss of focus must lead to the same result, so the whole table runs once through
  // each handler.
  for (const bool byEnter : {true, false}) {
    for (const DaysCase &c : cases) {
      SCOPED_TRACE(std::string(byEnter ? "Enter, " : "lost focus, ") + c.typed);
      // Every case ends with a count written to the store, so the setting has to be set or deleted
      // each time; otherwise "abc" would fall back on the previous case's count instead of 15.
      if (c.stored)
        store().SaveSetting(MainSettings, SettingKeys::graphday, QString::fromLatin1(c.stored));
      else
        store().DeleteSetting(MainSettings, SettingKeys::graphday);
      form().Text11(0).setText(QString::fromLatin1(c.typed));
      if (byEnter) {
        int key = KeyCodes::Return;
        form().Text11_KeyPress(0, key);
      } else {
        form().Text11_LostFocus(0);
      }
      EXPECT_EQ(form().Text11(0).Text(), c.boxAfter);
      EXPECT_EQ(chart().rowCount(), c.rows);
      EXPECT_EQ(form().graphday, c.rows);
      EXPECT_EQ(storedDays(), c.boxAfter);
      EXPECT_EQ(form().ActiveControl(), &form().UpDown3);
      // Captions are off during a fill, so this shows that the flag is on again once the fill is
      // over.
      EXPECT_TRUE(state().phaselabelon);
    }
  }
}

TEST_F(ChartTest, OtherKeysInTheGraphDaysBoxDoNothing) {
  showDate(21, 3, 1999);
  // A count below the minimum makes the check visible: had the key run it, the box would read 2,
  // the chart would have rows and the store a value.
  form().Text11(0).setText(QStringLiteral("0"));
  int key = '5';
  form().Text11_KeyPress(0, key);
  EXPECT_EQ(form().Text11(0).Text(), "0");
  EXPECT_EQ(chart().rowCount(), 0);
  EXPECT_EQ(storedDays(), "");
}

// A start date and the prediction percentages expected for it and the 59 days after it, first day
// at index 0.
struct YearEndRun {
  int day, month, year;
  std::array<int, 60> predictions; // of the 60 chart days
};

// The predictions are worked out apart from the program by tools/sky_figures.py (the new and
// full moons by another method, then the days to them through the prediction table), at
// offset 0. From 15 December 1999 either year's tables give the same January days; from
// 15 December 2005 they do not: with the tables of 2006 the first three weeks of January lie
// before the tables' first lunation and would all repeat the prediction of 31 December.
const YearEndRun yearEndRuns[] = {
    {15, 12, 1999, {0, 0,  33, 33, 100, 66, 66, 100, 33,  33,  0,   0,  0,  0, 0,
                    0, 33, 66, 66, 33,  33, 33, 66,  100, 100, 100, 66, 33, 0, 0,
                    0, 0,  33, 33, 100, 66, 66, 100, 33,  33,  0,   0,  0,  0, 0,
                    0, 33, 66, 66, 33,  33, 33, 66,  100, 100, 100, 66, 33, 0, 0}},
    {15, 12, 2005, {100, 33,  33,  0,   0,   0,  0,  0, 0, 0,  33, 66, 66,  33, 33,
                    33,  66,  100, 100, 100, 66, 33, 0, 0, 0,  33, 33, 100, 66, 66,
                    100, 33,  33,  0,   0,   0,  0,  0, 0, 33, 66, 66, 33,  33, 33,
                    66,  100, 100, 100, 66,  33, 0,  0, 0, 0,  33, 33, 100, 66, 66}},
};

TEST_F(ChartTest, SixtyDaysRunAcrossMonthAndYearEnds) {
  for (const YearEndRun &run : yearEndRuns) {
    SCOPED_TRACE(run.year);
    showDate(run.day, run.month, run.year);
    form().Text11(0).setText(QStringLiteral("60"));
    form().graph();
    // Stops here on a wrong count, because the label and value checks below read rows up to 60.
    ASSERT_EQ(chart().rowCount(), 60);
    // Day first: 15/12 ... 31/12, 1/1 ... 31/1, 1/2 ... 12/2.
    EXPECT_EQ(chart().rowLabel(1), "15/12");
    // 15 to 31 December takes 17 rows, January the next 31 (18 to 48), and the 12 rows left reach
    // 12 February.
    EXPECT_EQ(chart().rowLabel(17), "31/12");
    EXPECT_EQ(chart().rowLabel(18), "1/1");
    EXPECT_EQ(chart().rowLabel(48), "31/1");
    EXPECT_EQ(chart().rowLabel(49), "1/2");
    EXPECT_EQ(chart().rowLabel(60), "12/2");
    for (int row = 1; row <= 60; ++row)
      EXPECT_EQ(chart().rowValue(row), run.predictions[row - 1]) << "row " << row;
    // The fill leaves the working date on the last chart day, datetext on the first.
    const solunar::Date first = solunar::dateFromCivil(run.year, run.month, run.day);
    // Dates count in days and row 1 is the first day itself, so row 60 lies 59 days on.
    EXPECT_EQ(state().workdate, first + 59);
    EXPECT_EQ(state().datetext, "15 December " + std::to_string(run.year));
  }
}

TEST_F(ChartTest, RowLabelsFollowTheDateOrder) {
  for (const bool monthfirst : {false, true}) {
    SCOPED_TRACE(monthfirst);
    module().monthfirst = monthfirst;
    showDate(21, 3, 1999);
    form().Text11(0).setText(QStringLiteral("3"));
    form().graph();
    const QStringList expected =
        monthfirst ? QStringList{"3/21", "3/22", "3/23"} : QStringList{"21/3", "22/3", "23/3"};
    for (int row = 1; row <= 3; ++row)
      EXPECT_EQ(chart().rowLabel(row), expected[row - 1]);
  }
}

TEST_F(ChartTest, GraphWritesNoCaptionWhileItFills) {
  // 2 March 1999 is a full moon: a fill with captions on would show "Full Moon".
  showDate(28, 2, 1999);
  // Five days from 28 February 1999 run to 4 March, which puts the full moon on the third row,
  // inside the fill.
  form().Text11(0).setText(QStringLiteral("5"));
  form().graph();
  EXPECT_FALSE(form().Label14.Visible());
  EXPECT_EQ(form().Label18.Caption(), "");
}

TEST_F(ChartTest, AnUnfinishedDayLeavesTheChartAsItWas) {
  showDate(21, 3, 1999);
  form().Text11(0).setText(QStringLiteral("4"));
  form().graph();
  form().Text1.setText(QStringLiteral("31"));
  form().Combo1.setListIndex(1); // 31 February
  // The new count differs from the 4 rows already drawn, so a fill that went ahead despite the
  // impossible date would show in the row count.
  form().Text11(0).setText(QStringLiteral("9"));
  form().graph();
  EXPECT_EQ(chart().rowCount(), 4);
  EXPECT_EQ(chart().rowLabel(1), "21/3");
}

TEST_F(ChartTest, UpDownStepsTheCountAndRefills) {
  showDate(21, 3, 1999);
  form().Text11(0).setText(QStringLiteral("7"));
  // No call to graph follows: the click alone has to step the count, store it and refill the
  // chart.
  clickUp(form().UpDown3);
  EXPECT_EQ(form().Text11(0).Text(), "8");
  EXPECT_EQ(chart().rowCount(), 8);
  EXPECT_EQ(storedDays(), "8");
  EXPECT_EQ(form().ActiveControl(), &form().UpDown3);
}

TEST_F(ChartTest, ClickOnAPointShowsItsDate) {
  for (const bool monthfirst : {false, true}) {
    SCOPED_TRACE(monthfirst);
    module().monthfirst = monthfirst;
    showDate(21, 3, 1999);
    form().Text11(0).setText(QStringLiteral("10"));
    form().graph();
    chart().onPointSelected(5);
    EXPECT_TRUE(form().Text18.Visible());
    EXPECT_TRUE(form().Text3.Visible());
    // Points count from 1, so point 5 is four days after 21 March, the 25th.
    EXPECT_EQ(form().Text3.Text(), monthfirst ? "3/25/1999" : "25/3/1999");
    // Losing the focus hides the date again.
    form().MSChart1(0).SetFocus();
    // The chart took the focus just before, since only a control that holds the focus can lose it.
    form().Text1.SetFocus();
    EXPECT_FALSE(form().Text18.Visible());
    EXPECT_FALSE(form().Text3.Visible());
  }
}

TEST_F(ChartTest, ClickOnThePlotParksTheFocus) {
  form().Text1.SetFocus();
  chart().onPlotSelected();
  EXPECT_EQ(form().ActiveControl(), &form().UpDown1);
  // The focus goes back to the day box, so that the second check cannot pass on the move made by
  // the first.
  form().Text1.SetFocus();
  chart().onPlotActivated();
  EXPECT_EQ(form().ActiveControl(), &form().UpDown1);
}

// The last two hex digits are red, the two before them green and what precedes those blue, so a
// text short of leading zeros still reads correctly: 500FF gives red 255, green 0, blue 5. Digits
// that are not hex count as 0, as ZZ does for blue.
TEST_F(ChartTest, ConvertrgbReadsTheDigitsFromTheRight) {
  const struct {
    const char *digits;
    int red, green, blue;
  } cases[] = {
      {"C08000", 0, 128, 192}, {"500FF", 255, 0, 5},    {"8000", 0, 128, 0},   {"FF", 255, 0, 0},
      {"", 0, 0, 0},           {"1234567", 0x67, 0, 0}, {"ZZ00FF", 255, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.digits);
    form().ahha = QString::fromLatin1(c.digits);
    form().convertrgb();
    // Blue sits in the high byte and red in the low one: C08000 becomes 192, 128, 0 from the top,
    // the same number as its hex digits.
    const int bgr = (c.blue << 16) | (c.green << 8) | c.red;
    EXPECT_EQ(chart().backdropColor(), bgr);
    EXPECT_EQ(form().Text3.BackColor(), bgr);
    EXPECT_EQ(form().Text18.BackColor(), bgr);
  }
}

TEST_F(ChartTest, BackgroundColourIsChosenStoredAndApplied) {
  colors.answer = 0x0500FF; // red 255, green 0, blue 5
  chooseMenuItem(form().mnubackcol);
  // The setting holds the colour in decimal: 5 * 65536 + 0 * 256 + 255 = 327935. The hex text in
  // ahha drops the leading zero.
  EXPECT_EQ(store().GetSetting(MainSettings, SettingKeys::Chartcolor), "327935");
  EXPECT_EQ(form().ahha, "500FF");
  EXPECT_EQ(chart().backdropColor(), 0x0500FF);

  // The dialog offers the colour last chosen in it; a cancel changes nothing.
  colors.answer.reset();
  form().mnubackcol_Click();
  // Both openings are recorded, the cancelled one too; the size is asserted first because the next
  // checks index the list.
  ASSERT_EQ(colors.offered.size(), 2u);
  EXPECT_EQ(colors.offered[0], 0);
  EXPECT_EQ(colors.offered[1], 0x0500FF);
  EXPECT_EQ(store().GetSetting(MainSettings, SettingKeys::Chartcolor), "327935");
  EXPECT_EQ(chart().backdropColor(), 0x0500FF);
}

TEST_F(ChartTest, AChartTypeTicksOnlyItsOwnItem) {
  const auto items = form().chartTypeItems();
  for (MenuItem *item : items)
    EXPECT_FALSE(item->Checked());
  // Runs down to type 0, so each choice after the first must also clear the tick left by the one
  // before it.
  for (int type = ChartWidget::kChartTypeCount - 1; type >= 0; --type) {
    SCOPED_TRACE(type);
    chooseMenuItem(*items[type]);
    EXPECT_EQ(chart().chartType(), type);
    for (int other = 0; other < ChartWidget::kChartTypeCount; ++other)
      EXPECT_EQ(items[other]->Checked(), other == type);
  }
}

} // namespace
