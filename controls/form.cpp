/*
 * Turns Qt's window events into the Form_ hooks and keeps the state that decides whether a hook
 * runs. Loading sets loaded_, and activation, resizing and the unload questions are passed on only
 * while it is set; mouse events arrive through an event filter on the client widget. Controls and
 * buttons register as plain pointers, which the focus record and the Enter and Escape shortcuts
 * rely on. The menu bar is rebuilt from a list of actions, and the window's height follows it so
 * that the client area keeps its size.
 */
#include "controls/form.h"

#include "controls/controls_buttons.h"
#include "controls/menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {
// The QPointer turns null when the form it names is destroyed, so the record cannot dangle.
QPointer<Form> &lastActive() {
  static QPointer<Form> form;
  return form;
}
} // namespace

// ---- ActivationTracker ---------------------------------------------------------------

void ActivationTracker::formActivated(Form &form) {
  if (!form.Loaded() || lastActive() == &form) return;
  // Recorded before the hook runs, so another activation of the same form during Form_Activate
  // finds it current and does nothing.
  lastActive() = &form;
  form.runActivate();
}

Form *ActivationTracker::lastActiveForm() {
  return lastActive().data();
}

void ActivationTracker::reset() {
  lastActive() = nullptr;
}

// ---- Form ----------------------------------------------------------------------------

Form::Form(const QString &name) : client_(new QWidget) {
  setObjectName(name);
  client_->setObjectName(QStringLiteral("client"));
  setCentralWidget(client_);
  // The client widget receives the mouse events of the background itself; the filter is how they
  // reach Form_MouseDown and Form_Click.
  client_->installEventFilter(this);
}

Form::~Form() = default;

void Form::Load() {
  if (loaded_) return;
  // Set before Form_Load, so that a Load or Show called from inside the hook does not run it a
  // second time.
  loaded_ = true;
  unloaded_ = false;
  Form_Load();
}

void Form::Show() {
  Load();
  if (!loaded_) return; // Form_Load closed the window again
  const bool wasShown = isVisible();
  show();
  if (wasShown) raise(); // an open window comes to the front
  activateWindow();
}

void Form::Hide() {
  hide();
}

void Form::Unload() {
  // close() delivers the close event before it returns, so the flag covers just this call and a
  // later close by the frame reports ClosedByFrame.
  closingByCode_ = true;
  close();
  closingByCode_ = false;
}

void Form::Form_QueryUnload(int &, int) {}
void Form::Form_Unload(int &) {}

// A form that is not loaded closes without being asked. Otherwise a nonzero cancel from
// Form_QueryUnload skips Form_Unload, and one from either hook leaves the form loaded and open.
void Form::closeEvent(QCloseEvent *event) {
  if (loaded_) {
    int cancel = 0;
    Form_QueryUnload(cancel, closingByCode_ ? ClosedByCode : ClosedByFrame);
    if (cancel == 0) Form_Unload(cancel);
    if (cancel != 0) {
      event->ignore();
      return;
    }
  }
  loaded_ = false;
  unloaded_ = true;
  event->accept();
  // The form is still handling its own event here, so the deletion has to wait for the event loop.
  if (deleteOnUnload_) deleteLater();
}

bool Form::event(QEvent *event) {
  if (event->type() == QEvent::WindowActivate) ActivationTracker::formActivated(*this);
  return QMainWindow::event(event);
}

void Form::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  resizeIfChanged();
}

void Form::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  // Minimising and coming back from it leave the size as it was, so that change of
  // state is a resize of its own. Maximising and restoring bring a resize from the
  // desktop, a little later; the state is looked at again only in case that resize never
  // comes (a window maximised at the size it already had).
  if (event->type() == QEvent::WindowStateChange) {
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    // Joining the old and new states catches both directions: normal to minimised and minimised to
    // normal each contain the minimised bit.
    const bool minimising =
        ((change->oldState() | windowState()) & Qt::WindowMinimized) != Qt::WindowNoState;
    // Passing this as the context drops the pending call if the form is destroyed first.
    QTimer::singleShot(minimising ? 0 : 250, this, [this] { resizeIfChanged(); });
  }
}

// Resize events and state changes both end here, and the comparison keeps one change from running
// Form_Resize twice. The new values are stored before the hook, so a repeat with the same size and
// state stops at once. The initial state of -1 matches no WindowState result, so the first call on
// a loaded form gets through.
void Form::resizeIfChanged() {
  if (!loaded_ || (size() == resizedSize_ && WindowState() == resizedState_)) return;
  resizedSize_ = size();
  resizedState_ = WindowState();
  Form_Resize();
}

bool Form::eventFilter(QObject *watched, QEvent *event) {
  if (watched == client_) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto *mouse = static_cast<QMouseEvent *>(event);
      const QPointF at = mouse->position();
      Form_MouseDown(mouseButtonFromQt(mouse->button()), shiftStateFromQt(mouse->modifiers()),
                     at.x() * twipsPerPixelX(), at.y() * twipsPerPixelY());
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto *mouse = static_cast<QMouseEvent *>(event);
      // Qt sends the release to the widget that was pressed, even with the pointer outside it;
      // dragging off the client area before letting go is therefore no click.
      if (mouse->button() == Qt::LeftButton &&
          client_->rect().contains(mouse->position().toPoint()))
        Form_Click();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form::Form_MouseDown(int, int, double, double) {}

int Form::WindowState() const {
  const Qt::WindowStates state = windowState();
  // Tested first because Qt can report minimised and maximised together; such a window counts as
  // 1.
  if (state & Qt::WindowMinimized) return 1;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
  return 0;
}

// The calls name QWidget because this int version hides the inherited one; unqualified, a Qt state
// would convert to int and come back here.
void Form::setWindowState(int state) {
  switch (state) {
  case 0:
    QWidget::setWindowState(Qt::WindowNoState);
    break;
  case 1:
    QWidget::setWindowState(Qt::WindowMinimized);
    break;
  case 2:
    QWidget::setWindowState(Qt::WindowMaximized);
    break;
  default:
    break; // no such state: the window stays as it is
  }
}

int Form::pixelMetric(Metric which) const {
  switch (which) {
  case LeftMetric:
    return pos().x();
  case TopMetric:
    return pos().y();
  case WidthMetric:
    return width();
  case HeightMetric:
    return height();
  }
  return 0;
}

bool Form::setPixelMetric(Metric which, int pixels) {
  switch (which) {
  case LeftMetric:
    move(pixels, pos().y());
    break;
  case TopMetric:
    move(pos().x(), pixels);
    break;
  case WidthMetric:
    resize(std::max(1, pixels), height());
    break;
  case HeightMetric:
    resize(width(), std::max(1, pixels));
    break;
  }
  return true;
}

double Form::ScaleWidth() const {
  // A hidden window may not have applied its latest size to the client widget yet; activating the
  // layout brings the width up to date.
  if (!isVisible() && layout()) layout()->activate();
  return pixelsToTwipsX(client_->width());
}

double Form::ScaleHeight() const {
  if (!isVisible() && layout()) layout()->activate();
  return pixelsToTwipsY(client_->height());
}

// Asks menuWidget, since menuBar() would create a bar. barShown_ stands in for the bar's own
// visibility, which is false while the window is hidden. A bar that wraps into rows gets its
// height from the window's width.
int Form::menuBarHeight() const {
  const QWidget *bar = menuWidget();
  if (!bar || !barShown_) return 0;
  return bar->hasHeightForWidth() ? bar->heightForWidth(width()) : bar->sizeHint().height();
}

void Form::setClientSize(double width, double height) {
  const int w = std::max(1, twipsToPixelsX(width));
  const int h = std::max(1, twipsToPixelsY(height)) + menuBarHeight();
  // A fixed window has equal minimum and maximum sizes, so a plain resize would be held at the old
  // size.
  if (!sizable_)
    setFixedSize(w, h);
  else
    resize(w, h);
}

void Form::setSizable(bool sizable) {
  sizable_ = sizable;
  if (sizable) {
    // Qt hides a window when its flags change, so a form already on the screen has to be shown
    // again afterwards.
    setWindowFlags(Qt::Window);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
  }
}

// ---- Controls ------------------------------------------------------------------------

void Form::addControl(Control *control) {
  controls_.push_back(control);
}

void Form::removeControl(Control *control) {
  std::erase(controls_, control);
  if (focusControl_ == control) focusControl_ = nullptr;
  // Going through the setters also disables the shortcuts, not just the pointer.
  if (defaultButton_ == control) setDefaultButton(nullptr);
  if (cancelButton_ == control) setCancelButton(nullptr);
}

Control *Form::control(const QString &name, int index) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(), [&](const Control *c) {
    return c->Index() == index && c->Name().compare(name, Qt::CaseInsensitive) == 0;
  });
  return found == controls_.end() ? nullptr : *found;
}

void Form::setTabOrder(std::initializer_list<Control *> order) {
  const Control *previous = nullptr;
  for (const Control *control : order) {
    // Qt links tab stops in pairs: for A, B, C this sets A before B, then B before C.
    if (previous) QWidget::setTabOrder(previous->focusTarget(), control->focusTarget());
    previous = control;
  }
}

void Form::focusArrived(Control &control) {
  if (focusControl_ == &control)
    return; // back from another window: the focus never left this control
  Control *previous = focusControl_;
  // Moved before the handlers run, so ActiveControl already gives the new control inside the old
  // one's onLostFocus.
  focusControl_ = &control;
  if (destroyingControls_ > 0) return;
  if (previous) runHandler(previous->onLostFocus);
  runHandler(control.onGotFocus);
}

void Form::focusLeft(Control &control) {
  // If focusArrived has already moved the record on, it has run this control's onLostFocus too;
  // returning here avoids a second run.
  if (focusControl_ != &control) return;
  focusControl_ = nullptr;
  if (destroyingControls_ == 0) runHandler(control.onLostFocus);
}

// ---- Default and cancel buttons ------------------------------------------------------

void Form::setDefaultButton(CommandButton *button) {
  defaultButton_ = button;
  // The shortcuts are created with the first default button and reused after that. Without a
  // button they are disabled, which leaves the keys to the focused widget.
  if (button && defaultKeys_.empty()) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
      auto *shortcut = new QShortcut(QKeySequence(key), this);
      shortcut->setContext(Qt::WindowShortcut);
      connect(shortcut, &QShortcut::activated, this, [this] { pressDefaultButton(); });
      defaultKeys_.push_back(shortcut);
    }
  }
  for (QShortcut *shortcut : defaultKeys_)
    shortcut->setEnabled(button != nullptr);
}

void Form::setCancelButton(CommandButton *button) {
  cancelButton_ = button;
  if (button && !cancelKey_) {
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancelKey_->setContext(Qt::WindowShortcut);
    connect(cancelKey_, &QShortcut::activated, this, [this] { pressCancelButton(); });
  }
  if (cancelKey_) cancelKey_->setEnabled(button != nullptr);
}

void Form::pressDefaultButton() {
  // Enter presses the button that has the focus, and the default button otherwise.
  if (auto *focused = qobject_cast<QPushButton *>(focusWidget())) {
    focused->click();
    return;
  }
  if (defaultButton_) defaultButton_->button()->click();
}

void Form::pressCancelButton() {
  if (cancelButton_) cancelButton_->button()->click();
}

// ---- Menus ---------------------------------------------------------------------------

void Form::addBarAction(QAction *action) {
  barActions_.emplace_back(action);
  updateMenuBar();
}

void Form::removeBarAction(QAction *action) {
  // Entries whose action has been deleted have become null and are swept out as well.
  std::erase_if(barActions_, [action](const QPointer<QAction> &a) { return a == action || !a; });
}

void Form::updateMenuBar() {
  // Only the visible entries stand on the bar: an invisible menu must not keep its
  // access letter from a control with the same letter.
  const bool any = std::any_of(barActions_.begin(), barActions_.end(),
                               [](const QPointer<QAction> &a) { return a && a->isVisible(); });
  // menuBar() below creates a bar when there is none, so a form without visible entries leaves
  // before that.
  if (!any && !menuWidget()) return;
  // The client area keeps its size when the menu bar comes or goes; the bar's height
  // before this change is the one last applied.
  const int clientHeight = height() - barHeight_;
  QMenuBar *bar = menuBar();
  // Removing every action before adding the visible ones keeps the bar in creation order when a
  // hidden entry returns.
  for (const QPointer<QAction> &action : barActions_)
    if (action) bar->removeAction(action);
  for (const QPointer<QAction> &action : barActions_)
    if (action && action->isVisible()) bar->addAction(action);
  bar->setVisible(any);
  // Must be set before menuBarHeight, which returns 0 while it is false.
  barShown_ = any;
  barHeight_ = menuBarHeight();
  if (clientHeight > 0) resize(width(), clientHeight + barHeight_);
}

void Form::PopupMenu(Menu &menu, MenuItem *defaultItem) {
  QMenu *popup = menu.menu();
  // Null clears the bold item left by an earlier call on the same menu.
  popup->setDefaultAction(defaultItem ? defaultItem->action() : nullptr);
  popup->popup(QCursor::pos());
}
