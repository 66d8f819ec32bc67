// The date-entry order: the two positions of the date inputs, the stored order and the
// restore at start, the chart labels that follow it, and a switch while maximised.
#include "form1_fixture.h"

#include "platform/settings_keys.h"
#include "tests/support/controls_input.h"

using namespace quillmere;

namespace {

struct Lefts {
  double month, day, dayUpDown;
};
constexpr Lefts monthFirst{135, 1845, 2250};
constexpr Lefts dayFirst{900, 150, 560};

class DateOrderTest : public Form1Fixture {
protected:
  QString storedOrder() { return store().GetSetting(MainSettings, SettingKeys::daterep); }

  void expectLefts(const Lefts &lefts, double scale = 1.0) {
    // Controls stand on whole pixels, so a scaled left edge is good to a pixel.
    const double pixel = twipsPerPixelX();
    EXPECT_NEAR(form().Combo1.Left(), lefts.month * scale, pixel);
    EXPECT_NEAR(form().Text1.Left(), lefts.day * scale, pixel);
    EXPECT_NEAR(form().UpDown1.Left(), lefts.dayUpDown * scale, pixel);
  }
};

TEST_F(DateOrderTest, RestoreAtStartFollowsTheStoredOrder) {
  const struct {
    const char *stored; // nullptr: the first start
    bool monthfirst;
    const char *storedAfter;
  } cases[] = {{nullptr, true, "False"}, {"False", true, "False"}, {"True", false, "True"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
    if (c.stored) store().SaveSetting(MainSettings, SettingKeys::daterep, c.stored);
    rebuildWindow();
    form().restoreDateOrder();
    EXPECT_EQ(module().monthfirst, c.monthfirst);
    expectLefts(c.monthfirst ? monthFirst : dayFirst);
    EXPECT_EQ(storedOrder(), c.storedAfter);
    EXPECT_FALSE(form().starty);
    EXPECT_FLOAT_EQ(module().hscale, 1.0f);
    ASSERT_NE(form().CResize, nullptr);
    EXPECT_TRUE(form().CResize->isRecorded());
    // The chart is left alone while the window loads.
    EXPECT_EQ(form().chart().rowCount(), 0);
  }
}

TEST_F(DateOrderTest, SwitchMovesTheInputsRefillsTheChartAndSurvivesARestart) {
  form().restoreDateOrder();
  showDate(21, 3, 1999);
  form().Text11(0).setText(QStringLiteral("3"));
  form().graph();
  EXPECT_EQ(form().chart().rowLabel(1), "3/21");
  form().chart().onPointSelected(2);
  ASSERT_TRUE(form().Text3.Visible());

  chooseMenuItem(form().mnudaterep);
  EXPECT_FALSE(module().monthfirst);
  expectLefts(dayFirst);
  EXPECT_EQ(storedOrder(), "True");
  EXPECT_EQ(form().chart().rowLabel(1), "21/3");
  EXPECT_EQ(form().chart().rowLabel(3), "23/3");
  EXPECT_FALSE(form().Text3.Visible());
  EXPECT_FALSE(form().Text18.Visible());
  EXPECT_FALSE(form().mnudaterep.Checked());

  rebuildWindow();
  form().restoreDateOrder();
  EXPECT_FALSE(module().monthfirst);
  expectLefts(dayFirst);
}

TEST_F(DateOrderTest, EachSwitchReplacesTheResizerWithARecordOfTheNewLayout) {
  form().restoreDateOrder();
  const Resizer *first = form().CResize.get();
  form().datrep();
  ASSERT_NE(form().CResize.get(), first);
  // The new record holds the moved inputs: a resize at the same size keeps them there.
  form().Form_Resize();
  expectLefts(dayFirst);
  EXPECT_FALSE(module().relayout);
}

TEST_F(DateOrderTest, SwitchWhileMaximisedUsesTheMaximisedScale) {
  form().restoreDateOrder();
  const double normalWidth = form().Width();
  const double normalHeight = form().Height();
  form().resize(form().width() * 2, form().height() * 3 / 2);
  form().setWindowState(2);
  form().Form_Resize();
  const float scale = module().hscale;
  ASSERT_NEAR(scale, form().Width() / normalWidth, 0.01);
  ASSERT_GT(scale, 1.9f);

  form().datrep();
  EXPECT_FLOAT_EQ(module().hscale, scale);
  expectLefts(dayFirst, scale);

  // Back to normal size, the switched positions scale back to their design values.
  form().resize(twipsToPixelsX(normalWidth), twipsToPixelsY(normalHeight));
  form().setWindowState(0);
  form().Form_Resize();
  EXPECT_FLOAT_EQ(module().hscale, 1.0f);
  const double pixel = twipsPerPixelX();
  EXPECT_NEAR(form().Combo1.Left(), dayFirst.month, 2 * pixel);
  EXPECT_NEAR(form().Text1.Left(), dayFirst.day, 2 * pixel);
  EXPECT_NEAR(form().UpDown1.Left(), dayFirst.dayUpDown, 2 * pixel);
}

} // namespace
