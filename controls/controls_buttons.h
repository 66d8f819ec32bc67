// Buttons: command buttons, check boxes and option buttons.
//
// Their captions carry an access letter after an "&": "&Ok" shows the O underlined, and
// Alt+O presses the button (ticks the box, selects the option) while its window is active.
#pragma once

#include "controls/controls.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

// What the three kinds share: a caption with its access letter.
class ButtonControl : public Control {
public:
  QString Caption() const;
  void setCaption(const QString &caption);

  QAbstractButton *abstractButton() const;

protected:
  using Control::Control;
};

// A push button. onClick runs when the user presses it, by mouse, by its access letter,
// by Space while it has the focus, or by Enter and Escape when it is the window's default
// or cancel button.
class CommandButton : public ButtonControl {
public:
  CommandButton(Container &parent, const QString &name, int index = -1);

  // Enter anywhere in the window presses the default button (a focused button presses
  // itself); Escape presses the cancel button.
  bool Default() const;
  void setDefault(bool isDefault);
  bool Cancel() const;
  void setCancel(bool isCancel);

  QPushButton *button() const;

protected:
  QPalette::ColorRole backRole() const override { return QPalette::Button; }
  QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }
};

// A check box with Value 0 (clear) or 1 (ticked). onClick runs at every change of the
// state, by the user or by the program; setting the state it already has runs nothing.
class CheckBox : public ButtonControl {
public:
  CheckBox(Container &parent, const QString &name, int index = -1);

  int Value() const;
  // Any value other than 0 ticks the box.
  void setValue(int value);

  QCheckBox *checkBox() const;
};

// An option button. The option buttons of one container (the window or a frame) exclude
// each other: selecting one clears the others. onClick runs for the button that becomes
// selected, by the user or by the program; setting Value True on a selected button, or
// clearing a button, runs nothing.
class OptionButton : public ButtonControl {
public:
  OptionButton(Container &parent, const QString &name, int index = -1);

  bool Value() const;
  void setValue(bool selected);

  QRadioButton *optionButton() const;
};
