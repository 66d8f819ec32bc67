// The event rules of the controls: change and click handlers, keys, focus, option groups,
// drop-down lists and access letters.
#include "test_controls_demo.h"

#include "tests/support/controls_input.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// ---- Writing values runs the handlers once per actual change ----

TEST(ChangeHandlers, RunOncePerActualChangeWhetherCodeOrUserWrites) {
  struct Step {
    std::function<void(DemoForm &)> act;
    int runsAfter;
  };
  struct Case {
    const char *what;
    std::function<std::function<void()> &(DemoForm &)> handler;
    std::vector<Step> steps;
  };
  const Case cases[] = {{"text box", [](DemoForm & f) -> auto &{return f.Text1.onChange;
}
, {
  {[](DemoForm &f) { f.Text1.setText("01"); }, 1}, {[](DemoForm &f) { f.Text1.setText("01"); }, 1},
      {[](DemoForm &f) { typeText(f.Text1, "5"); }, 2}, {
    [](DemoForm &f) { f.Text1.setText(""); }, 3
  }
}
} // namespace
, {"multi-line box, CRLF and LF alike", [](DemoForm &f) -> auto &{return f.Text200.onChange;
}
, {
  {[](DemoForm &f) { f.Text200.setText("a\r\nb"); }, 1},
      {[](DemoForm &f) { f.Text200.setText("a\nb"); }, 1}, {
    [](DemoForm &f) { f.Text200.setText("a\r\nb"); }, 1
  }
}
}
, {"check box", [](DemoForm &f) -> auto &{return f.Check1.onClick;
}
, {
  {[](DemoForm &f) { f.Check1.setValue(1); }, 1}, {[](DemoForm &f) { f.Check1.setValue(1); }, 1},
      {[](DemoForm &f) { clickControl(f.Check1); }, 2}, {
    [](DemoForm &f) { f.Check1.setValue(0); }, 2
  }
}
}
, {"option button becoming selected", [](DemoForm &f) -> auto &{return f.Option1.onClick;
}
, {
  {[](DemoForm &f) { f.Option1.setValue(true); }, 1},
      {[](DemoForm &f) { f.Option1.setValue(true); }, 1},
      {[](DemoForm &f) { f.Option2.setValue(true); }, 1}, // deselected: no click
  {
    [](DemoForm &f) { clickControl(f.Option1); }, 2
  }
}
}
, {"list selection", [](DemoForm &f) -> auto &{return f.Combo1.onClick;
}
, {
  {[](DemoForm &f) { f.Combo1.setListIndex(3); }, 1},
      {[](DemoForm &f) { f.Combo1.setListIndex(3); }, 1},
      {[](DemoForm &f) { f.Combo1.setText("January"); }, 2},
      {[](DemoForm &f) { f.Combo1.setText("Smarch"); }, 2}, // no such item
      {[](DemoForm &f) { chooseItem(f.Combo1, 1); }, 3},
      {[](DemoForm &f) { chooseItem(f.Combo1, 1); }, 4}, // the user picks it again
  {
    [](DemoForm &f) { f.Combo1.AddItem("May"); }, 4
  }
}
}
, {"spinner value", [](DemoForm &f) -> auto &{return f.UpDown1.onChange;
}
, {
  {[](DemoForm &f) { f.UpDown1.setValue(5); }, 1}, {[](DemoForm &f) { f.UpDown1.setValue(5); }, 1},
      {[](DemoForm &f) { f.UpDown1.setValue(99); }, 2}, // clamped to 10
  {
    [](DemoForm &f) { f.UpDown1.setValue(99); }, 2
  }
}
}
,
}
;
for (const Case &c : cases) {
  SCOPED_TRACE(c.what);
  DemoForm form;
  int runs = 0;
  c.handler(form) = [&] { ++runs; };
  for (size_t i = 0; i < c.steps.size(); ++i) {
    SCOPED_TRACE(i);
    c.steps[i].act(form);
    EXPECT_EQ(runs, c.steps[i].runsAfter);
  }
}
}

TEST(ChangeHandlers, MultiLineBoxGivesItsLinesWithCarriageReturnAndLineFeed) {
  DemoForm form;
  form.Text200.setText("first\nsecond\rthird");
  EXPECT_EQ(str(form.Text200.Text()), "first\r\nsecond\r\nthird");
}

TEST(ChangeHandlers, BoxesKeepEveryCharacterOfAnyLength) {
  DemoForm form;
  // A no-break space stays one; a Unicode line break is a line end like any other.
  form.Text200.setText(QStringLiteral("a\u00a0b\u2028c\u2029d"));
  EXPECT_EQ(form.Text200.Text(), QStringLiteral("a\u00a0b\r\nc\r\nd"));
  // A box without a limit of its own cuts no text the program writes.
  const QString longText = QString(40000, QLatin1Char('x')) + QStringLiteral("end");
  form.Text1.setText(longText);
  form.Combo3.setText(longText);
  EXPECT_EQ(form.Text1.Text(), longText);
  EXPECT_EQ(form.Combo3.Text(), longText);
}

// ---- Keys ----

TEST(KeyHandlers, KeyPressMayPassSwallowOrReplaceTheKey) {
  struct Case {
    const char *what;
    std::function<void(int &)> handler;
    const char *typed;
    const char *textAfter;
  } cases[] = {
      {"passes", [](int &) {}, "a1b", "a1b"},
      {"swallows digits", [](int &k) { k = (k >= '0' && k <= '9') ? 0 : k; }, "a1b2", "ab"},
      {"replaces by capitals", [](int &k) { k = (k >= 'a' && k <= 'z') ? k - 32 : k; }, "ab3",
       "AB3"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DemoForm form;
    form.Text1.onKeyPress = c.handler;
    typeText(form.Text1, c.typed);
    EXPECT_EQ(str(form.Text1.Text()), c.textAfter);
  }
}

TEST(KeyHandlers, CodesOfEnterArrowsAndShiftStateReachTheHandlers) {
  DemoForm form;
  QStringList heard;
  form.Text1.onKeyPress = [&](int &k) { heard << QStringLiteral("press %1").arg(k); };
  form.Text1.onKeyDown = [&](int &k, int s) {
    heard << QStringLiteral("down %1 %2").arg(k).arg(s);
  };
  form.Text1.onKeyUp = [&](int &k, int s) { heard << QStringLiteral("up %1 %2").arg(k).arg(s); };
  pressKey(form.Text1, Qt::Key_Return);
  pressKey(form.Text1, Qt::Key_Up, Qt::ShiftModifier);
  pressKey(form.Text1, Qt::Key_A);
  EXPECT_EQ(str(heard), "down 13 0,press 13,up 13 0,down 38 1,up 38 1,down 65 0,press 97,up 65 0");
}

TEST(KeyHandlers, KeyDownSetToZeroSwallowsTheKeyBeforeKeyPress) {
  DemoForm form;
  int presses = 0;
  form.Text1.onKeyDown = [](int &k, int) { k = k == 'X' ? 0 : k; };
  form.Text1.onKeyPress = [&](int &) { ++presses; };
  typeText(form.Text1, "axb");
  EXPECT_EQ(str(form.Text1.Text()), "ab");
  EXPECT_EQ(presses, 2);
}

TEST(KeyHandlers, LockedBoxHearsKeysButKeepsItsText) {
  DemoForm form;
  form.Text10.setText("2000");
  int presses = 0;
  form.Text10.onKeyPress = [&](int &) { ++presses; };
  typeText(form.Text10, "12");
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(str(form.Text10.Text()), "2000");
}

// ---- Focus ----

// The same moves of the focus by the program, in a window that is shown and active and
// in one that is not: the handlers run alike.
class FocusMoves : public ::testing::TestWithParam<bool> {};

TEST_P(FocusMoves, RunLostFocusThenGotFocus) {
  DemoForm form;
  if (GetParam()) {
    ASSERT_TRUE(showAndActivate(form));
  }
  QStringList heard;
  for (Control *c : std::initializer_list<Control *>{&form.Text1, &form.Command1, &form.Text10,
                                                     &form.UpDown1, &form.Combo1}) {
    c->onGotFocus = [&heard, c] { heard << c->Name() + " got"; };
    c->onLostFocus = [&heard, c] { heard << c->Name() + " lost"; };
  }
  // Like a read-only year box that passes the focus on to the day box.
  form.Text10.onGotFocus = [&] {
    heard << "Text10 got";
    form.Text1.SetFocus();
  };
  form.Text1.SetFocus();
  form.Command1.SetFocus();
  form.Command1.SetFocus(); // already there: nothing
  form.Label1.SetFocus();   // a label takes no focus: nothing
  form.Text10.SetFocus();
  form.UpDown1.SetFocus();
  form.Combo1.SetFocus();
  EXPECT_EQ(str(heard), "Text1 got,Text1 lost,Command1 got,Command1 lost,Text10 got,Text10 lost,"
                        "Text1 got,Text1 lost,UpDown1 got,UpDown1 lost,Combo1 got");
  EXPECT_EQ(form.ActiveControl(), &form.Combo1);
}

INSTANTIATE_TEST_SUITE_P(ShownOrNot, FocusMoves, ::testing::Bool(), [](const auto &info) {
  return std::string(info.param ? "Shown" : "NotShown");
});

TEST(Focus, ReturningFromAnotherWindowRunsNoFocusHandlers) {
  DemoForm form;
  ASSERT_TRUE(showAndActivate(form));
  form.Text1.SetFocus();
  int moves = 0;
  form.Text1.onGotFocus = [&] { ++moves; };
  form.Text1.onLostFocus = [&] { ++moves; };
  DemoForm other;
  ASSERT_TRUE(showAndActivate(other));
  ASSERT_TRUE(showAndActivate(form));
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(form.ActiveControl(), &form.Text1);
}

// ---- Option buttons ----

TEST(OptionButtons, ExcludeEachOtherWithinTheirFrameOnly) {
  DemoForm form;
  form.Option1.setValue(true);
  form.Option3.setValue(true);
  EXPECT_TRUE(form.Option1.Value());
  EXPECT_TRUE(form.Option3.Value());
  clickControl(form.Option2);
  EXPECT_FALSE(form.Option1.Value());
  EXPECT_TRUE(form.Option2.Value());
  EXPECT_TRUE(form.Option3.Value()); // the other frame's group is untouched
  form.Option2.setValue(false);      // the program may leave a group with none selected
  EXPECT_FALSE(form.Option1.Value());
  EXPECT_FALSE(form.Option2.Value());
}

// ---- Drop-down lists ----

TEST(DropDownLists, AddingItemsSelectsNothing) {
  DemoForm form;
  EXPECT_EQ(form.Combo1.ListIndex(), -1);
  EXPECT_EQ(form.Combo1.ListCount(), 4);
  EXPECT_EQ(str(form.Combo1.Text()), "");
  EXPECT_EQ(str(form.Combo1.List(3)), "April");
  EXPECT_EQ(str(form.Combo1.List(9)), "");
}

// Whether a selection is the user's or the program's, for every way Qt delivers one.
TEST(DropDownLists, TellTheUsersChoicesFromTheProgramsWrites) {
  DemoForm form;
  std::vector<bool> byUser;
  form.Combo1.onClick = [&] { byUser.push_back(form.Combo1.ChosenByUser()); };
  form.Combo1.setListIndex(0);
  form.Combo1.setText("February");
  chooseItem(form.Combo1, 2);           // picked from the open list: March
  pressKey(form.Combo1, Qt::Key_Down);  // April
  typeText(form.Combo1, "f");           // the first letter finds February
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form.Combo1.comboBox(), &wheel); // one up: January
  EXPECT_EQ(str(form.Combo1.Text()), "January");
  EXPECT_EQ(byUser, (std::vector<bool>{false, false, true, true, true, true}));
  EXPECT_FALSE(form.Combo1.ChosenByUser()); // only while the handler runs
}

TEST(DropDownLists, EditableBoxDropsTheSelectionWhenItsTextNoLongerMatches) {
  DemoForm form;
  int clicks = 0;
  form.Combo3.onClick = [&] { ++clicks; };
  chooseItem(form.Combo3, 1);
  ASSERT_EQ(str(form.Combo3.Text()), "Lake");
  typeText(form.Combo3, "s");
  EXPECT_EQ(str(form.Combo3.Text()), "Lakes");
  EXPECT_EQ(form.Combo3.ListIndex(), -1); // typed, not chosen
  pressKey(form.Combo3, Qt::Key_Return);
  EXPECT_EQ(form.Combo3.ListIndex(), -1); // Enter adds nothing and selects nothing
  EXPECT_EQ(form.Combo3.ListCount(), 3);
  chooseItem(form.Combo3, 2);
  form.Combo3.setText("Sea"); // code writing another text drops the selection too
  EXPECT_EQ(form.Combo3.ListIndex(), -1);
  EXPECT_EQ(clicks, 2);
}

// Qt's own editable list picks the item whose text was typed once the editing ends; here
// only a pick from the list selects, so what was typed stays as typed and runs nothing.
TEST(DropDownLists, EditableBoxTypedToAnItemsTextSelectsNothingWhenTheEditingEnds) {
  DemoForm form;
  ASSERT_TRUE(showAndActivate(form));
  int clicks = 0;
  form.Combo3.onClick = [&] { ++clicks; };
  const struct {
    const char *how;
    const char *typed;
    std::function<void()> end;
  } cases[] = {
      {"Enter", "Lake", [&] { pressKey(form.Combo3, Qt::Key_Return); }},
      {"Tab", "River", [&] { pressKey(form, Qt::Key_Tab); }},
      {"the focus moved by the program", "New Location", [&] { form.Text1.SetFocus(); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.how);
    form.Combo3.setText(QString());
    form.Combo3.SetFocus();
    ASSERT_EQ(form.ActiveControl(), &form.Combo3);
    typeText(form.Combo3, QString::fromLatin1(c.typed));
    c.end();
    EXPECT_EQ(str(form.Combo3.Text()), c.typed);
    EXPECT_EQ(form.Combo3.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
  }
  EXPECT_EQ(form.Combo3.ListCount(), 3);
}

TEST(DropDownLists, RemovingAndClearingKeepTheSelectionConsistent) {
  struct Case {
    const char *what;
    int selected, removed;
    int indexAfter;
    const char *textAfter;
  } cases[] = {
      {"the selected item", 1, 1, -1, "Lake"}, // the box keeps the deleted name's text
      {"an item before it", 2, 0, 1, "River"},
      {"an item after it", 1, 2, 1, "Lake"},
      {"outside the list", 1, 7, 1, "Lake"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DemoForm form;
    form.Combo3.setListIndex(c.selected);
    int clicks = 0;
    form.Combo3.onClick = [&] { ++clicks; };
    form.Combo3.RemoveItem(c.removed);
    EXPECT_EQ(form.Combo3.ListIndex(), c.indexAfter);
    EXPECT_EQ(str(form.Combo3.Text()), c.textAfter);
    EXPECT_EQ(clicks, 0);
  }
  DemoForm form;
  form.Combo3.setListIndex(2);
  form.Combo3.Clear();
  EXPECT_EQ(form.Combo3.ListCount(), 0);
  EXPECT_EQ(str(form.Combo3.Text()), "");
}

// ---- Access letters, default and cancel buttons ----

TEST(AccessLetters, AltWithTheLetterPressesTheControl) {
  DemoForm form;
  ASSERT_TRUE(showAndActivate(form));
  form.Text1.SetFocus();
  int oks = 0;
  form.Command1.onClick = [&] { ++oks; };
  pressKey(form, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(oks, 1);
  pressKey(form, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(form.Check1.Value(), 1);
  form.Command1.setEnabled(false);
  pressKey(form, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(str(form.Text1.Text()), ""); // the letters typed nothing
  EXPECT_EQ(QKeySequence::mnemonic(form.mnuSettings.Caption()), QKeySequence(Qt::ALT | Qt::Key_S));
}

TEST(AccessLetters, EnterAndEscapePressTheDefaultAndCancelButtons) {
  DemoForm form;
  ASSERT_TRUE(showAndActivate(form));
  QStringList pressed;
  form.cmd(0).onClick = [&] { pressed << "default"; };
  form.cmd(1).onClick = [&] { pressed << "cancel"; };
  form.Command1.onClick = [&] { pressed << "focused"; };
  form.cmd(0).setDefault(true);
  form.cmd(1).setCancel(true);
  EXPECT_TRUE(form.cmd(0).Default());
  form.Text1.SetFocus();
  pressKey(form, Qt::Key_Return);
  pressKey(form, Qt::Key_Escape);
  form.Command1.SetFocus();
  pressKey(form, Qt::Key_Return); // a focused button presses itself
  EXPECT_EQ(str(pressed), "default,cancel,focused");
}

// ---- Clicks on surfaces ----

TEST(SurfaceClicks, DoubleClickIsOneClickThenADoubleClick) {
  DemoForm form;
  QStringList heard;
  form.Picture1.onClick = [&] { heard << "click"; };
  form.Picture1.onDblClick = [&] { heard << "double"; };
  doubleClickControl(form.Picture1);
  EXPECT_EQ(str(heard), "click,double");
}

} // namespace
