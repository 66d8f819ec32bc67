// The spinner: range, wrap, steps from its buddy box, and the order of its events.
#include "test_controls_demo.h"

#include "tests/support/controls_input.h"

#include <gtest/gtest.h>

namespace {

// A step starts from the buddy's text if that is a whole number within the range, else from the
// spinner's own position: 45 in a range of 0 to 32 is passed over and position 7 becomes 8. The
// result is held at the end of the range or, with wrap, taken to the other end.
TEST(UpDownSteps, FollowRangeWrapAndTheBuddysNumber) {
  struct Case {
    const char *what;
    int min, max, increment;
    bool wrap;
    int value;             // the spinner's own position before the press
    const char *buddyText; // null: no buddy box
    int direction;
    int valueAfter;
    const char *buddyAfter;
    // A change is judged from where the step started: with the box at 32 and the position at 0,
    // the position ends at 32 but onChange does not run.
    int changes;
  } cases[] = {
      {"day spinner past the month's end", 0, 32, 1, false, 0, "31", +1, 32, "32", 1},
      {"starts from the day the box shows now", 0, 32, 1, false, 32, "1", +1, 2, "2", 1},
      {"down to zero", 0, 32, 1, false, 5, "1", -1, 0, "0", 1},
      {"stops at the top", 0, 32, 1, false, 0, "32", +1, 32, "32", 0},
      {"stops at the bottom", 1901, 2200, 1, false, 1901, "1901", -1, 1901, "1901", 0},
      {"wraps over the top", 0, 10, 1, true, 10, nullptr, +1, 0, nullptr, 1},
      {"wraps under the bottom", 0, 10, 1, true, 0, nullptr, -1, 10, nullptr, 1},
      {"box without a whole number: from the position", 0, 60, 1, false, 7, "abc", +1, 8, "8", 1},
      {"box outside the range: from the position", 0, 32, 1, false, 7, "45", +1, 8, "8", 1},
      {"steps by the increment", 0, 100, 5, false, 0, "20", +1, 25, "25", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DemoForm form;
    UpDown &spin = form.UpDown1;
    // The range comes before the value, which is clamped to it, and the buddy after the value,
    // which would otherwise overwrite the box. The handlers come last so that the setup is not
    // counted.
    spin.setMin(c.min);
    spin.setMax(c.max);
    spin.setIncrement(c.increment);
    spin.setWrap(c.wrap);
    spin.setValue(c.value);
    if (c.buddyText) {
      form.Text1.setText(c.buddyText);
      spin.setBuddy(&form.Text1);
    }
    int changes = 0;
    int clicks = 0;
    spin.onChange = [&] { ++changes; };
    (c.direction > 0 ? spin.onUpClick : spin.onDownClick) = [&] { ++clicks; };
    c.direction > 0 ? clickUp(spin) : clickDown(spin);
    EXPECT_EQ(spin.Value(), c.valueAfter);
    if (c.buddyAfter) {
      EXPECT_EQ(str(form.Text1.Text()), c.buddyAfter);
    }
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(clicks, 1); // the press is reported also when it moves nothing
  }
}

TEST(UpDownEvents, BuddyChangesFirstThenTheSpinnerThenItsClick) {
  DemoForm form;
  QStringList heard;
  form.UpDown1.setBuddy(&form.Text1);
  form.Text1.onChange = [&] { heard << "Text1 " + form.Text1.Text(); };
  form.UpDown1.onChange = [&] { heard << "change"; };
  form.UpDown1.onUpClick = [&] { heard << "up"; };
  clickUp(form.UpDown1);
  // The box already holds the new number when the spinner's onChange runs, which lets a handler
  // there read or correct it.
  EXPECT_EQ(str(heard), "Text1 1,change,up");
}

TEST(UpDownEvents, AChangeHandlerThatRewritesTheBoxWrapsTheNextStep) {
  // Latitude degrees: the spinner runs from -1 to 90 and its handler turns 90 into 0.
  DemoForm form;
  UpDown &spin = form.UpDown1;
  spin.setMin(-1);
  spin.setMax(90);
  form.Text1.setText("89");
  spin.setBuddy(&form.Text1);
  // The range reaches one step past 0 to 89 at both ends so that the handler can see the overrun.
  // Up from 89 gives 90, rewritten to 0, and the next step starts from that 0; down from 0 gives
  // -1, rewritten to 89.
  spin.onChange = [&] {
    if (form.Text1.Text() == "90") form.Text1.setText("0");
    if (form.Text1.Text() == "-1") form.Text1.setText("89");
  };
  clickUp(spin);
  EXPECT_EQ(str(form.Text1.Text()), "0");
  clickUp(spin);
  EXPECT_EQ(str(form.Text1.Text()), "1");
  clickDown(spin);
  clickDown(spin);
  EXPECT_EQ(str(form.Text1.Text()), "89");
}

TEST(UpDownEvents, SettingTheValueFromCodeWritesTheBuddy) {
  DemoForm form;
  form.UpDown1.setMax(15);
  form.UpDown1.setBuddy(&form.Text1);
  // The value is clamped to the maximum before it reaches the buddy, so the box gets 15 and not
  // 40.
  form.UpDown1.setValue(40);
  EXPECT_EQ(form.UpDown1.Value(), 15);
  EXPECT_EQ(str(form.Text1.Text()), "15");
}

} // namespace
