#include "tests/support/controls_input.h"

#include "controls/controls_buttons.h"
#include "controls/controls_text.h"
#include "controls/form.h"
#include "controls/menu.h"
#include "controls/updown.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

// Qt's own test tools hand a key press to the window's shortcuts (access letters,
// menus) before the widget sees it, as the desktop's events are; this is how. The
// function is part of Qt and declared in Qt's test headers.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString &text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace {
// Longer than the moment Qt keeps a button pressed before it clicks (100 ms).
constexpr int AccessLetterClickMs = 150;

void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text) {
  if (!target) return;
  if (qt_sendShortcutOverrideEvent(target, 0, key, modifiers, text)) {
    // A button pressed by its access letter shows itself pressed and clicks a moment
    // later, as on the desktop; the click has happened once that moment has passed.
    if (modifiers & Qt::AltModifier) {
      QEventLoop loop;
      QTimer::singleShot(AccessLetterClickMs, &loop, &QEventLoop::quit);
      loop.exec();
    }
    return;
  }
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

QString textOfKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  switch (key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return QStringLiteral("\r");
  case Qt::Key_Backspace:
    return QStringLiteral("\b");
  case Qt::Key_Escape:
    return QStringLiteral("\x1b");
  case Qt::Key_Tab:
    return QStringLiteral("\t");
  default:
    break;
  }
  if (modifiers & Qt::ControlModifier) return QString();
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
    const QChar c(static_cast<char16_t>(key));
    return (modifiers & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
  }
  return QString();
}

void sendClick(QWidget *target, QEvent::Type type) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  const QPointF global = target->mapToGlobal(at);
  QMouseEvent event(type, at, global, Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}
} // namespace

void typeText(Control &control, const QString &text) {
  for (const QChar c : text) {
    const int ascii = c.unicode();
    sendKey(control.widget(), qtKeyFromAscii(ascii), Qt::NoModifier,
            ascii == 13 ? QStringLiteral("\r") : QString(c));
  }
}

void pressKey(Control &control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  sendKey(control.widget(), key, modifiers, textOfKey(key, modifiers));
}

void pressKey(Form &form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget *target = form.focusWidget() ? form.focusWidget() : &form;
  sendKey(target, key, modifiers, textOfKey(key, modifiers));
}

void clickControl(Control &control) {
  if (auto *button = qobject_cast<QAbstractButton *>(control.widget())) {
    button->click();
    return;
  }
  sendClick(control.widget(), QEvent::MouseButtonPress);
  sendClick(control.widget(), QEvent::MouseButtonRelease);
}

void doubleClickControl(Control &control) {
  clickControl(control);
  sendClick(control.widget(), QEvent::MouseButtonDblClick);
  sendClick(control.widget(), QEvent::MouseButtonRelease);
}

void chooseItem(ComboBox &combo, int index) {
  // What the list does when the user picks from it: select, then report the pick.
  QComboBox *box = combo.comboBox();
  if (!box->isEnabled() || index < 0 || index >= box->count()) return;
  box->setCurrentIndex(index);
  emit box->activated(index);
  emit box->textActivated(box->itemText(index));
}

void clickUp(UpDown &spinner) {
  spinner.upButton()->click();
}
void clickDown(UpDown &spinner) {
  spinner.downButton()->click();
}

void chooseMenuItem(MenuItem &item) {
  item.action()->trigger();
}

bool showAndActivate(Form &form, int timeoutMs) {
  form.Show();
  QElapsedTimer waited;
  waited.start();
  while (QApplication::activeWindow() != &form && waited.elapsed() < timeoutMs) {
    form.activateWindow();
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  QApplication::processEvents();
  return QApplication::activeWindow() == &form;
}
