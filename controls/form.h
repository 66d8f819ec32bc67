// Form: the base of every window of both programs.
//
// A window class derives from Form, declares its controls and menus as members (their
// declaration order is the window's own control order), and overrides the Form_ hooks it
// handles. Load() runs Form_Load once before the window is first shown; Show() loads,
// shows and raises the window. Form_Activate runs each time the window becomes the active
// window of its own program: at its first showing and at every return from another of
// the program's windows, but not at a return from another program. Closing, by the
// window's frame or by Unload() from code, asks Form_QueryUnload and Form_Unload, either
// of which may cancel it.
#pragma once

#include "controls/controls.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <vector>

class CommandButton;
class Menu;
class MenuItem;
class QAction;
class QShortcut;

class Form : public QMainWindow, public Container, public TwipsGeometry {
public:
  // How a window is being closed, as Form_QueryUnload learns it.
  enum UnloadMode { ClosedByFrame = 0, ClosedByCode = 1 };

  explicit Form(const QString &name);
  ~Form() override;

  QString Name() const { return objectName(); }

  // ---- Lifecycle ----
  // Runs Form_Load the first time; later calls do nothing until the window is unloaded.
  void Load();
  // Loads the window if needed, shows it and brings it to the front.
  void Show();
  void Hide();
  // Closes the window from code; Form_QueryUnload hears ClosedByCode.
  void Unload();
  bool Loaded() const { return loaded_; }
  // True once a closing went through; the window is then gone for the program.
  bool isUnloaded() const { return unloaded_; }
  // Deletes the window (later, from the event loop) once it has been unloaded.
  void setDeleteOnUnload(bool on) { deleteOnUnload_ = on; }

  // ---- Properties ----
  QString Caption() const { return windowTitle(); }
  void setCaption(const QString &caption) { setWindowTitle(caption); }
  void setIcon(const QIcon &icon) { setWindowIcon(icon); }
  bool Visible() const { return isVisible(); }

  // 0 normal, 1 minimised, 2 maximised.
  int WindowState() const;
  void setWindowState(int state);

  // The window's place on the screen and its size in twips (TwipsGeometry). The size
  // is the window's own, menu bar included; the frame that the desktop draws around it
  // is not counted, since its size is not known before the window is first shown and
  // differs between desktops.

  // The client area, where the controls stand (below the menu bar), in twips.
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Sizes the window so that its client area has this size.
  void setClientSize(double width, double height);
  // A window that is not sizable keeps its size and offers no minimise or maximise button.
  void setSizable(bool sizable);
  bool Sizable() const { return sizable_; }

  // ---- Controls ----
  // Every control of the window in creation order, those inside frames and picture
  // boxes included.
  const std::vector<Control *> &controls() const { return controls_; }
  // The control with this name (compared without regard to case) and array index (-1
  // for a control that is no array element); null when there is none.
  Control *control(const QString &name, int index = -1) const;
  // The control that holds the keyboard focus as the focus handlers have seen it.
  Control *ActiveControl() const { return focusControl_; }
  // Tab order of the controls that take the focus, first to last.
  void setTabOrder(std::initializer_list<Control *> order);

  // Opens the menu at the mouse position, with its default item drawn in bold. It
  // returns at once; the chosen item's onClick runs when the user picks it.
  void PopupMenu(Menu &menu, MenuItem *defaultItem = nullptr);

  // The mouse went down on the window's background (X and Y in twips). Also the way in
  // for anything that reports a mouse event to its owner window.
  virtual void Form_MouseDown(int Button, int Shift, double X, double Y);

  // The buttons that Enter and Escape press (set through CommandButton::setDefault and
  // setCancel).
  void setDefaultButton(CommandButton *button);
  void setCancelButton(CommandButton *button);
  CommandButton *defaultButton() const { return defaultButton_; }
  CommandButton *cancelButton() const { return cancelButton_; }

  Form &ownerForm() override { return *this; }
  QWidget *clientWidget() override { return client_; }

protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int &Cancel, int UnloadMode);
  virtual void Form_Unload(int &Cancel);
  // A click on the window's background.
  virtual void Form_Click() {}

  bool event(QEvent *event) override;
  int pixelMetric(Metric which) const override;
  bool setPixelMetric(Metric which, int pixels) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  friend class Control;
  friend class ActivationTracker;
  friend class Menu;
  friend class MenuItem;

  void addControl(Control *control);
  void removeControl(Control *control);
  void focusArrived(Control &control);
  void focusLeft(Control &control);
  void runActivate() { Form_Activate(); }
  void resizeIfChanged();
  // The menus and commands of the menu bar, in creation order.
  void addBarAction(QAction *action);
  void removeBarAction(QAction *action);
  void updateMenuBar();
  void pressDefaultButton();
  void pressCancelButton();
  int menuBarHeight() const;

  QWidget *client_;
  std::vector<Control *> controls_;
  Control *focusControl_ = nullptr;
  // While a control's widget is deleted (the window is going), the focus moves it causes
  // run no handlers: the window's other members may be gone already.
  int destroyingControls_ = 0;
  CommandButton *defaultButton_ = nullptr;
  CommandButton *cancelButton_ = nullptr;
  std::vector<QShortcut *> defaultKeys_;
  QShortcut *cancelKey_ = nullptr;
  std::vector<QPointer<QAction>> barActions_;
  int barHeight_ = 0; // pixels, 0 while the menu bar is hidden
  bool barShown_ = false;
  QSize resizedSize_;
  int resizedState_ = -1;
  bool loaded_ = false;
  bool unloaded_ = false;
  bool deleteOnUnload_ = false;
  bool closingByCode_ = false;
  bool sizable_ = true;
};

// Which window of the program was active last. A window's Form_Activate runs when it
// becomes active after another window of the program was; a window that is activated
// again after the user was in another program (or in no window at all) is the last
// active one already, so nothing runs. Message boxes and menus are no forms and leave
// the record alone.
class ActivationTracker {
public:
  // Called when the platform activates the window; tests call it to stand in for the
  // desktop.
  static void formActivated(Form &form);
  static Form *lastActiveForm();
  // Forgets the last active window (between tests).
  static void reset();
};

// The one window of a kind that a program keeps: created when first asked for, deleted
// when it has been closed, so that the next request creates it afresh.
template <class T> class FormInstance {
public:
  FormInstance() : make_([] { return new T(); }) {}
  explicit FormInstance(std::function<T *()> make) : make_(std::move(make)) {}
  FormInstance(const FormInstance &) = delete;
  FormInstance &operator=(const FormInstance &) = delete;
  ~FormInstance() { delete form_.data(); }

  // The window, created when there is none.
  T &get() {
    if (!form_ || form_->isUnloaded()) {
      form_ = make_();
      form_->setDeleteOnUnload(true);
    }
    return *form_;
  }
  // The window when one exists and has not been closed.
  T *ifOpen() const { return form_ && !form_->isUnloaded() ? form_.data() : nullptr; }
  // Deletes the window at once, without its unload handling, as the end of the program does.
  void reset() { delete form_.data(); }

private:
  std::function<T *()> make_;
  QPointer<T> form_;
};
