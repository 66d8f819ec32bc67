// A user's actions on the controls, made of the same Qt events that the desktop sends,
// so that a window can be driven without a person: by tests, on any Qt platform,
// "offscreen" included. Every function returns once Qt has delivered its events and the
// handlers have run.
#pragma once

#include <QString>
#include <Qt>

class ComboBox;
class Control;
class Form;
class MenuItem;
class QWidget;
class UpDown;

// Types the text into the control, one key press and release per character.
void typeText(Control &control, const QString &text);
// Presses and releases one key on the control. Keys held with Alt reach the window's
// access letters and menus first, as on the desktop; these need the window to be active.
void pressKey(Control &control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same on whatever widget of the window has the focus (the window itself if none).
void pressKey(Form &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left click on the control: buttons are pressed, boxes ticked, surfaces clicked.
void clickControl(Control &control);
void doubleClickControl(Control &control);
// The user picks the item from the list (the same item again counts as a pick).
void chooseItem(ComboBox &combo, int index);
void clickUp(UpDown &spinner);
void clickDown(UpDown &spinner);
// The user chooses the menu item; a disabled item does nothing.
void chooseMenuItem(MenuItem &item);
// Shows the window and waits, at most timeoutMs, until the platform has made it the
// active window (its Form_Activate has then run). True when it became active.
bool showAndActivate(Form &form, int timeoutMs = 2000);
