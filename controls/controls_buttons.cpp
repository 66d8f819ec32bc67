/*
 * Wraps Qt's push button, check box and radio button as controls: each constructor creates the
 * widget, hands it to the Control base and connects one Qt signal to onClick. Captions and values
 * are kept by the widget, the default and cancel roles by the form, and both are asked afresh at
 * each call. Writing a value goes through the widget as well, so a change from code reaches
 * onClick by the same signal as the user's.
 */
#include "controls/controls_buttons.h"

#include "controls/form.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

QAbstractButton *ButtonControl::abstractButton() const {
  return static_cast<QAbstractButton *>(widget());
}

QString ButtonControl::Caption() const {
  return abstractButton()->text();
}

void ButtonControl::setCaption(const QString &caption) {
  abstractButton()->setText(caption);
}

// ---- CommandButton -------------------------------------------------------------------

CommandButton::CommandButton(Container &parent, const QString &name, int index)
    : ButtonControl(parent, name, index, new QPushButton) {
  // In a QDialog, Qt lets a focused push button take over the default role by itself; here only
  // the form decides which button has it.
  button()->setAutoDefault(false);
  QObject::connect(button(), &QPushButton::clicked, button(), [this] { runHandler(onClick); });
}

QPushButton *CommandButton::button() const {
  return static_cast<QPushButton *>(widget());
}

bool CommandButton::Default() const {
  return form().defaultButton() == this;
}

// The form holds one default button. Clearing acts only on the button that has the role, so
// setDefault(false) on another button leaves the default as it is.
void CommandButton::setDefault(bool isDefault) {
  if (isDefault)
    form().setDefaultButton(this);
  else if (Default())
    form().setDefaultButton(nullptr);
}

bool CommandButton::Cancel() const {
  return form().cancelButton() == this;
}

void CommandButton::setCancel(bool isCancel) {
  if (isCancel)
    form().setCancelButton(this);
  else if (Cancel())
    form().setCancelButton(nullptr);
}

// ---- CheckBox ------------------------------------------------------------------------

CheckBox::CheckBox(Container &parent, const QString &name, int index)
    : ButtonControl(parent, name, index, new QCheckBox) {
  // Qt emits clicked for the user alone, toggled also for setChecked, so setValue reaches the
  // handler too.
  QObject::connect(checkBox(), &QCheckBox::toggled, checkBox(), [this] { runHandler(onClick); });
}

QCheckBox *CheckBox::checkBox() const {
  return static_cast<QCheckBox *>(widget());
}

int CheckBox::Value() const {
  return checkBox()->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int value) {
  checkBox()->setChecked(value != 0);
}

// ---- OptionButton --------------------------------------------------------------------

OptionButton::OptionButton(Container &parent, const QString &name, int index)
    : ButtonControl(parent, name, index, new QRadioButton) {
  // Qt groups option buttons that share a parent widget, which is their container.
  QObject::connect(optionButton(), &QRadioButton::toggled, optionButton(), [this](bool on) {
    // Selecting B while A is selected toggles both, A off and B on; only B's handler runs.
    if (on) runHandler(onClick);
  });
}

QRadioButton *OptionButton::optionButton() const {
  return static_cast<QRadioButton *>(widget());
}

bool OptionButton::Value() const {
  return optionButton()->isChecked();
}

void OptionButton::setValue(bool selected) {
  QRadioButton *button = optionButton();
  if (selected || !button->isChecked()) {
    button->setChecked(selected);
    return;
  }
  // Qt will not clear the selected button of a group, which leaves no option selected;
  // the program may.
  button->setAutoExclusive(false);
  button->setChecked(false);
  // Without this the button would stay outside its group, and selecting it later would not clear
  // the others.
  button->setAutoExclusive(true);
}
