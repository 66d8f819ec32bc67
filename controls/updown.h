// UpDown: a spinner of two arrow buttons that steps a whole number within a range,
// usually shown beside a text box, its buddy.
#pragma once

#include "controls/controls.h"

class QToolButton;
class TextBox;

// A press of an arrow moves Value by Increment within Min to Max; past either end it
// stops there, or with Wrap set goes round to the other end. The step starts from the
// number in the buddy box when the box holds a whole number within the range (the user
// or the program may have changed it since), and from Value otherwise.
//
// A press that moves Value writes the new number into the buddy box (whose own onChange
// runs), then runs onChange; every press then runs onUpClick or onDownClick, also one at
// the end of the range that moves nothing. Setting Value from code clamps it to the range
// and, when that changes it, writes the buddy and runs onChange.
class UpDown : public Control {
public:
  UpDown(Container &parent, const QString &name, int index = -1);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Increment() const { return increment_; }
  int Value() const { return value_; }
  bool Wrap() const { return wrap_; }
  TextBox *Buddy() const { return buddy_; }
  void setMin(int min);
  void setMax(int max);
  void setIncrement(int increment);
  void setValue(int value);
  void setWrap(bool wrap) { wrap_ = wrap; }
  // The box the spinner keeps in step; null for none. The box must outlive the spinner.
  void setBuddy(TextBox *buddy) { buddy_ = buddy; }

  std::function<void()> onChange;
  std::function<void()> onUpClick;
  std::function<void()> onDownClick;

  QToolButton *upButton() const;
  QToolButton *downButton() const;

private:
  void step(int direction);
  int startingValue() const;
  void moveTo(int value);

  int min_ = 0;
  int max_ = 10;
  int increment_ = 1;
  int value_ = 0;
  bool wrap_ = false;
  TextBox *buddy_ = nullptr;
};
