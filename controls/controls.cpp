/*
 * Translates between the program's units and codes and those of Qt, and wraps a QWidget in a
 * Control that gives it twip geometry, colours, fonts, focus and event handlers. A Control
 * registers with its form when built and deregisters when destroyed. In between, its Relay passes
 * the widget's events to filterEvent, which runs the handlers or tells the form that focus has
 * arrived or left. A key press goes on to keyPressed, which may swallow it or send a changed
 * character back through replayKey. The accessors test widget_ first and fall back to a neutral
 * value when it is null.
 */
#include "controls/controls.h"

#include "controls/form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

// ---- Lengths -------------------------------------------------------------------------

namespace {
constexpr double TwipsPerInch = 1440.0;

// A screen of 96 dots per inch gives 1440 / 96 = 15 twips to a pixel, one of 144 gives 10. Without
// a screen, or with a resolution of 0, the answer is 15, so callers can divide by the result.
double twipsPerPixel(bool horizontal) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return 15.0;
  const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  return dpi > 0.0 ? TwipsPerInch / dpi : 15.0;
}
} // namespace

double twipsPerPixelX() {
  return twipsPerPixel(true);
}
double twipsPerPixelY() {
  return twipsPerPixel(false);
}
int twipsToPixelsX(double twips) {
  return static_cast<int>(std::lround(twips / twipsPerPixelX()));
}
int twipsToPixelsY(double twips) {
  return static_cast<int>(std::lround(twips / twipsPerPixelY()));
}
double pixelsToTwipsX(int pixels) {
  return pixels * twipsPerPixelX();
}
double pixelsToTwipsY(int pixels) {
  return pixels * twipsPerPixelY();
}

// Answers with the twips last written as long as the pixel value is still the one that write
// produced, so a 100 stored as 7 pixels reads back as 100 and not 105. Once something else has
// moved or resized the widget, the pixels differ and are converted instead.
double TwipsGeometry::metric(Metric which) const {
  const int pixels = pixelMetric(which);
  const Written &w = written_[which];
  if (w.known && w.pixels == pixels) return w.twips;
  return which == LeftMetric || which == WidthMetric ? pixelsToTwipsX(pixels)
                                                     : pixelsToTwipsY(pixels);
}

void TwipsGeometry::setMetric(Metric which, double twips) {
  const bool horizontal = which == LeftMetric || which == WidthMetric;
  // The pixel value is read back rather than taken from the conversion, because a widget may hold
  // a size to its own minimum or maximum. A refused write leaves the earlier record in place.
  if (setPixelMetric(which, horizontal ? twipsToPixelsX(twips) : twipsToPixelsY(twips)))
    written_[which] = {twips, pixelMetric(which), true};
}

void TwipsGeometry::Move(double left, double top) {
  setLeft(left);
  setTop(top);
}

void TwipsGeometry::Move(double left, double top, double width, double height) {
  Move(left, top);
  setWidth(width);
  setHeight(height);
}

// ---- Colours -------------------------------------------------------------------------

QColor colorFromBgr(int value) {
  // The bit pattern is examined as unsigned because a value with the top bit set is a negative
  // int. Such a value names a palette entry in its low byte: 0x8000000F gives the button colour,
  // and a low byte without a case gives the window colour.
  const auto bits = static_cast<unsigned>(value);
  if (bits & 0x80000000u) {
    const QPalette palette = QApplication::palette();
    switch (bits & 0xFFu) {
    case 0x0F:
      return palette.color(QPalette::Button);
    case 0x12:
      return palette.color(QPalette::ButtonText);
    case 0x05:
      return palette.color(QPalette::Base);
    case 0x08:
      return palette.color(QPalette::Text);
    default:
      return palette.color(QPalette::Window);
    }
  }
  // Red sits in the low byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
  return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                static_cast<int>((bits >> 16) & 0xFFu));
}

int bgrFromColor(const QColor &color) {
  // The result lies between 0 and 0xFFFFFF; alpha is dropped. A palette entry turned into a QColor
  // therefore comes back as a plain colour number, no longer tied to the palette.
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

Qt::Alignment qtAlignment(TextAlign align) {
  switch (align) {
  case TextAlign::Right:
    return Qt::AlignRight | Qt::AlignVCenter;
  case TextAlign::Center:
    return Qt::AlignHCenter | Qt::AlignVCenter;
  case TextAlign::Left:
    break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// ---- Keys ----------------------------------------------------------------------------

int keyCodeFromQt(int qtKey) {
  // Letters give the capital's code whether or not Shift is held; the shift state travels
  // separately.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return KeyCodes::F1 + (qtKey - Qt::Key_F1);
  // Built once, on the first call that gets this far. Qt reports Shift+Tab as Key_Backtab, so it
  // shares the code of Tab, and the two Enter keys share one code as well.
  static const std::map<int, int> codes = {
      {Qt::Key_Backspace, KeyCodes::Back},
      {Qt::Key_Tab, KeyCodes::Tab},
      {Qt::Key_Backtab, KeyCodes::Tab},
      {Qt::Key_Return, KeyCodes::Return},
      {Qt::Key_Enter, KeyCodes::Return},
      {Qt::Key_Shift, KeyCodes::Shift},
      {Qt::Key_Control, KeyCodes::Control},
      {Qt::Key_Alt, KeyCodes::Alt},
      {Qt::Key_Pause, 19},
      {Qt::Key_CapsLock, 20},
      {Qt::Key_Escape, KeyCodes::Escape},
      {Qt::Key_Space, KeyCodes::Space},
      {Qt::Key_PageUp, KeyCodes::PageUp},
      {Qt::Key_PageDown, KeyCodes::PageDown},
      {Qt::Key_End, KeyCodes::End},
      {Qt::Key_Home, KeyCodes::Home},
      {Qt::Key_Left, KeyCodes::Left},
      {Qt::Key_Up, KeyCodes::Up},
      {Qt::Key_Right, KeyCodes::Right},
      {Qt::Key_Down, KeyCodes::Down},
      {Qt::Key_Insert, KeyCodes::Insert},
      {Qt::Key_Delete, KeyCodes::Delete},
      {Qt::Key_Semicolon, 186},
      {Qt::Key_Equal, 187},
      {Qt::Key_Comma, 188},
      {Qt::Key_Minus, 189},
      {Qt::Key_Period, 190},
      {Qt::Key_Slash, 191},
      {Qt::Key_QuoteLeft, 192},
      {Qt::Key_BracketLeft, 219},
      {Qt::Key_Backslash, 220},
      {Qt::Key_BracketRight, 221},
      {Qt::Key_Apostrophe, 222},
  };
  const auto found = codes.find(qtKey);
  // 0 stands for a key without a code, and the key handlers are not run for it.
  return found == codes.end() ? 0 : found->second;
}

int shiftStateFromQt(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= CtrlMask;
  if (modifiers & Qt::AltModifier) shift |= AltMask;
  return shift;
}

int mouseButtonFromQt(Qt::MouseButton button) {
  switch (button) {
  case Qt::LeftButton:
    return LeftButton;
  case Qt::RightButton:
    return RightButton;
  case Qt::MiddleButton:
    return MiddleButton;
  default:
    return 0;
  }
}

int asciiFromKeyEvent(const QKeyEvent &event) {
  // Keys held with Alt open menus and press access letters; they type nothing.
  if (event.modifiers() & Qt::AltModifier) return 0;
  // These keys are settled before the event's text is looked at, since Tab and Delete can carry a
  // control character as text and would otherwise count as typed.
  switch (event.key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return 13;
  case Qt::Key_Backspace:
    return 8;
  case Qt::Key_Escape:
    return 27;
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
  case Qt::Key_Delete:
    return 0;
  default:
    break;
  }
  const QString text = event.text();
  // Empty text, as from an arrow key, and text of several UTF-16 units, such as a surrogate pair,
  // give 0.
  if (text.size() != 1) return 0;
  const int code = text.at(0).unicode();
  return code == 127 ? 0 : code;
}

int qtKeyFromAscii(int ascii) {
  switch (ascii) {
  case 13:
    return Qt::Key_Return;
  case 8:
    return Qt::Key_Backspace;
  case 27:
    return Qt::Key_Escape;
  default:
    break;
  }
  // Both cases of a letter map to the same Qt key; the difference lives in the text that replayKey
  // puts in the event.
  if (ascii >= 'a' && ascii <= 'z') return Qt::Key_A + (ascii - 'a');
  // Qt's keys for the printable Latin-1 characters are the capitals' character codes.
  if (ascii >= 32 && ascii <= 255 && ascii != 127) return QChar(ascii).toUpper().unicode();
  return Qt::Key_unknown;
}

// ---- Control -------------------------------------------------------------------------

class Control::Relay : public QObject {
public:
  // Qt accepts only a QObject as an event filter, so this object takes that part. The control owns
  // it through relay_, so the reference stays valid for the relay's whole life.
  explicit Relay(Control &control) : control_(control) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    return control_.filterEvent(watched, event);
  }

private:
  Control &control_;
};

Control::Control(Container &parent, const QString &name, int index, QWidget *widget)
    : name_(name), index_(index), form_(&parent.ownerForm()), container_(&parent), widget_(widget),
      relay_(std::make_unique<Relay>(*this)) {
  QWidget *client = parent.clientWidget();
  // Reparenting hides a widget, which is one reason for the show() further down.
  if (widget->parentWidget() != client) widget->setParent(client);
  // A negative index means the control is not part of an array: name Box with index 2 becomes
  // "Box(2)", with index -1 just "Box".
  widget->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
  widget->installEventFilter(relay_.get());
  widget->show();
  form_->addControl(this);
}

Control::~Control() {
  // The order matters: the form drops the control first, then the filter comes off, so that events
  // sent while the widget is being deleted no longer reach this half-destroyed object. The form's
  // counter is above zero for the length of the delete, and being a count it allows for nested
  // deletions.
  form_->removeControl(this);
  if (widget_) {
    widget_->removeEventFilter(relay_.get());
    ++form_->destroyingControls_;
    delete widget_.data();
    --form_->destroyingControls_;
  }
}

int Control::pixelMetric(Metric which) const {
  if (!widget_) return 0;
  const QRect g = widget_->geometry();
  switch (which) {
  case LeftMetric:
    return g.x();
  case TopMetric:
    return g.y();
  case WidthMetric:
    return g.width();
  case HeightMetric:
    return g.height();
  }
  return 0;
}

bool Control::setPixelMetric(Metric which, int pixels) {
  // False tells setMetric that nothing was written, so it records no twips.
  if (!widget_ || (which == HeightMetric && heightIsFixed())) return false;
  const QRect g = widget_->geometry();
  switch (which) {
  case LeftMetric:
    widget_->move(pixels, g.y());
    break;
  case TopMetric:
    widget_->move(g.x(), pixels);
    break;
  case WidthMetric:
    widget_->resize(std::max(0, pixels), g.height());
    break;
  case HeightMetric:
    widget_->resize(g.width(), std::max(0, pixels));
    break;
  }
  return true;
}

void Control::setVisible(bool visible) {
  // The wish is kept apart from the widget's state, because QWidget::isVisible() is also false
  // while a parent is hidden. The enabled flag below works the same way.
  visible_ = visible;
  if (widget_) widget_->setVisible(visible);
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

QString Control::ToolTipText() const {
  return widget_ ? widget_->toolTip() : QString();
}

void Control::setToolTipText(const QString &text) {
  if (widget_) widget_->setToolTip(text);
}

int Control::BackColor() const {
  return widget_ ? bgrFromColor(widget_->palette().color(backRole())) : 0;
}

void Control::setBackColor(int bgr) {
  if (!widget_) return;
  QPalette palette = widget_->palette();
  palette.setColor(backRole(), colorFromBgr(bgr));
  widget_->setPalette(palette);
  // Qt does not paint the Window role behind a child widget unless this is switched on, so the new
  // colour would not show.
  if (backRole() == QPalette::Window) widget_->setAutoFillBackground(true);
}

int Control::ForeColor() const {
  return widget_ ? bgrFromColor(widget_->palette().color(foreRole())) : 0;
}

void Control::setForeColor(int bgr) {
  if (!widget_) return;
  QPalette palette = widget_->palette();
  palette.setColor(foreRole(), colorFromBgr(bgr));
  widget_->setPalette(palette);
}

double Control::FontSize() const {
  // Qt gives -1 here for a font whose size was set in pixels.
  return widget_ ? widget_->font().pointSizeF() : 0.0;
}

void Control::setFontSize(double points) {
  if (!widget_ || points <= 0.0) return;
  QFont font = widget_->font();
  font.setPointSizeF(points);
  widget_->setFont(font);
}

bool Control::FontBold() const {
  return widget_ && widget_->font().bold();
}

void Control::setFontBold(bool bold) {
  if (!widget_) return;
  QFont font = widget_->font();
  font.setBold(bold);
  widget_->setFont(font);
}

QString Control::FontName() const {
  return widget_ ? widget_->font().family() : QString();
}

void Control::setFontName(const QString &family) {
  if (!widget_) return;
  QFont font = widget_->font();
  font.setFamily(family);
  widget_->setFont(font);
}

void Control::SetFocus() {
  QWidget *target = focusTarget();
  if (!target || !visible_ || !enabled_ || target->focusPolicy() == Qt::NoFocus) return;
  // This reason passes the tests in filterEvent, so the move counts as a real change of focus.
  target->setFocus(Qt::OtherFocusReason);
  if (target->hasFocus()) return; // the focus events have run the handlers
  // The window is not active, so Qt only notes the new focus widget and sends no focus
  // events until the window is activated. The handlers run now, as the program asked.
  if (target->window()->focusWidget() == target) form_->focusArrived(*this);
}

bool Control::hasFocus() const {
  // Asks the form and not Qt, whose own answer is false while the window is inactive.
  return form_->ActiveControl() == this;
}

bool Control::ownsWidget(const QWidget *widget) const {
  // A list opened from a drop-down box is a window of its own, but belongs to the box.
  for (; widget; widget = widget->parentWidget())
    if (widget == widget_) return true;
  return false;
}

// True swallows the event; false lets the widget handle it as usual.
bool Control::filterEvent(QObject *, QEvent *event) {
  switch (event->type()) {
  case QEvent::KeyPress:
    return keyPressed(static_cast<QKeyEvent *>(event));
  case QEvent::KeyRelease:
    return keyReleased(static_cast<QKeyEvent *>(event));
  case QEvent::FocusIn: {
    // Opening a list or a menu takes the focus away and back without a move; so do
    // other windows, which the focus handlers do not see either.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return false;
    form_->focusArrived(*this);
    // A GotFocus handler that sent the focus on (a read-only box that passes it to its
    // neighbour) leaves this widget without it; the widget must not draw itself focused.
    QWidget *target = focusTarget();
    return target && !target->hasFocus();
  }
  case QEvent::FocusOut: {
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // Qt has already noted the new focus widget when it sends this event. Focus moving to a child
    // of the same control is therefore no loss, while focus going to no widget at all is one.
    if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
        reason != Qt::ActiveWindowFocusReason && !ownsWidget(QApplication::focusWidget()))
      form_->focusLeft(*this);
    return false;
  }
  case QEvent::MouseButtonPress:
    // A surface keeps its presses, so that a click on a label is not a click on the
    // frame or window behind it.
    return clicksFromMouse();
  case QEvent::MouseButtonRelease: {
    if (!clicksFromMouse()) return false;
    // The release that ends a double click is no click of its own.
    const bool ending = std::exchange(afterDoubleClick_, false);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // The widget that took the press also gets the release, wherever the pointer is by then, so
    // letting go outside its area cancels the click.
    if (!ending && mouse->button() == Qt::LeftButton && widget_ &&
        widget_->rect().contains(mouse->position().toPoint()))
      runHandler(onClick);
    return true;
  }
  case QEvent::MouseButtonDblClick:
    if (!clicksFromMouse()) return false;
    // Qt sends press, release, double click, release. The first release runs onClick, this event
    // runs onDblClick, and the flag makes the last release pass silently.
    afterDoubleClick_ = true;
    runHandler(onDblClick);
    return true;
  default:
    return false;
  }
}

bool Control::keyPressed(QKeyEvent *event) {
  // A replayed key goes straight to the widget, or the handlers would run again on their own
  // result. Tab and Shift+Tab stay with Qt for moving the focus.
  if (replaying_ || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  if (onKeyDown) {
    int code = keyCodeFromQt(event->key());
    if (code != 0) {
      runHandler(onKeyDown, code, shiftStateFromQt(event->modifiers()));
      // A handler that sets the code to 0 cancels the key, and onKeyPress does not run either.
      if (code == 0) return true;
    }
  }
  if (onKeyPress) {
    const int typed = asciiFromKeyEvent(*event);
    if (typed != 0) {
      int key = typed;
      runHandler(onKeyPress, key);
      if (key == 0) return true;
      // If the handler turns 97 (a) into 65 (A), the original event is swallowed and an A is sent
      // in its place; an unchanged key goes on as the original event.
      if (key != typed) {
        replayKey(key);
        return true;
      }
    }
  }
  return false;
}

bool Control::keyReleased(QKeyEvent *event) {
  // A held key produces repeated releases in Qt; skipping them leaves one onKeyUp, when the key is
  // really let go.
  if (replaying_ || event->isAutoRepeat() || !onKeyUp) return false;
  int code = keyCodeFromQt(event->key());
  if (code == 0) return false;
  runHandler(onKeyUp, code, shiftStateFromQt(event->modifiers()));
  return code == 0;
}

void Control::replayKey(int ascii) {
  QWidget *target = focusTarget();
  if (!target) return;
  const QString text = ascii == 13 ? QStringLiteral("\r") : QString(QChar(ascii));
  QKeyEvent replacement(QEvent::KeyPress, qtKeyFromAscii(ascii), Qt::NoModifier, text);
  // sendEvent returns after delivery is complete, so the flag covers just this one event. No
  // modifiers are sent, as the character itself already carries its case.
  replaying_ = true;
  QCoreApplication::sendEvent(target, &replacement);
  replaying_ = false;
}

WidgetControl::WidgetControl(Container &parent, const QString &name, QWidget *widget, int index)
    : Control(parent, name, index, widget) {}
