// The control layer's common ground: lengths in twips, blue-green-red colours, key codes,
// and the Control base that every kind of control derives from.
//
// A window's code works with controls by the names and rules its design uses: each
// control wraps one real Qt widget (the user clicks and types into that widget), keeps its
// name and array index, measures itself in twips relative to its container, and reports
// what happens to it through std::function members such as onClick or onKeyPress. Writing
// a value into a control from code runs its change or click handler once for every actual
// change, as a user's change does.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

class Form;
class QKeyEvent;

// ---- Lengths -------------------------------------------------------------------------
// Twips are 1/1440 inch. The screen's logical resolution decides how many make a pixel:
// 15 at 96 dots per inch.
double twipsPerPixelX();
double twipsPerPixelY();
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);

// Left, Top, Width and Height in twips of something placed in whole pixels: a control
// in its container, or a window on the screen. Widgets stand on whole pixels, so a
// length read back from the pixels alone would drift (1000 twips become 67 pixels, and
// 67 pixels read back as 1005). While the pixels are still the ones a written value
// gave, the written value is the answer; once something else has moved the widget, the
// pixels are.
class TwipsGeometry {
public:
  enum Metric { LeftMetric, TopMetric, WidthMetric, HeightMetric };

  double Left() const { return metric(LeftMetric); }
  double Top() const { return metric(TopMetric); }
  double Width() const { return metric(WidthMetric); }
  double Height() const { return metric(HeightMetric); }
  void setLeft(double twips) { setMetric(LeftMetric, twips); }
  void setTop(double twips) { setMetric(TopMetric, twips); }
  void setWidth(double twips) { setMetric(WidthMetric, twips); }
  void setHeight(double twips) { setMetric(HeightMetric, twips); }
  void Move(double left, double top);
  void Move(double left, double top, double width, double height);

protected:
  ~TwipsGeometry() = default;
  virtual int pixelMetric(Metric which) const = 0;
  // Places the widget; false when it refuses the value and stays as it was.
  virtual bool setPixelMetric(Metric which, int pixels) = 0;

private:
  struct Written {
    double twips = 0.0;
    int pixels = 0;
    bool known = false;
  };

  double metric(Metric which) const;
  void setMetric(Metric which, double twips);

  Written written_[4];
};

// ---- Colours -------------------------------------------------------------------------
// Colours are blue-green-red numbers: red in the low byte, then green, then blue
// (12582912 is blue, 255 red). The few desktop colours that windows ask for by role carry
// the high bit, as in ButtonFaceColor.
constexpr int ButtonFaceColor = static_cast<int>(0x8000000Fu);
constexpr int ButtonTextColor = static_cast<int>(0x80000012u);
constexpr int WindowBackgroundColor = static_cast<int>(0x80000005u);
constexpr int WindowTextColor = static_cast<int>(0x80000008u);
// Plain grey and white. An etched line is a grey line with a white one under it (the About
// boxes, the journal); the grey also draws the distance gauge's scale.
constexpr int GreyColor = 0x808080;
constexpr int WhiteColor = 0xFFFFFF;

QColor colorFromBgr(int value);
int bgrFromColor(const QColor &color);

// ---- Keys, buttons, shift state ------------------------------------------------------
// Key codes as KeyDown and KeyUp report them: letters are their capital's character code
// and digits their own, whatever the shift state.
namespace KeyCodes {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;
} // namespace KeyCodes

// Shift state bits of key and mouse events.
constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;

// Mouse buttons as mouse events report them.
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;

// The key code of a Qt key, 0 for a key without one.
int keyCodeFromQt(int qtKey);
int shiftStateFromQt(Qt::KeyboardModifiers modifiers);
int mouseButtonFromQt(Qt::MouseButton button);
// The character code that a key press types (13 for Enter, 8 for Backspace, 27 for
// Escape), 0 when the key types nothing.
int asciiFromKeyEvent(const QKeyEvent &event);
// The Qt key that types the character code, Qt::Key_unknown when there is none.
int qtKeyFromAscii(int ascii);

// ---- Containers ----------------------------------------------------------------------
// What a control can stand in: the window itself, a frame or a picture box. Positions
// are measured from the container's top left corner.
class Container {
public:
  virtual Form &ownerForm() = 0;
  virtual QWidget *clientWidget() = 0;

protected:
  ~Container() = default;
};

// Left, right or centred text.
enum class TextAlign { Left, Right, Center };
Qt::Alignment qtAlignment(TextAlign align);

// Runs a handler if one is set. The handler is copied first, so a handler that replaces
// itself while it runs does no harm.
template <class... Params, class... Args>
void runHandler(const std::function<void(Params...)> &handler, Args &&...args) {
  if (handler) {
    auto copy = handler;
    copy(std::forward<Args>(args)...);
  }
}

// ---- Control -------------------------------------------------------------------------
class Control : public TwipsGeometry {
public:
  Control(const Control &) = delete;
  Control &operator=(const Control &) = delete;
  virtual ~Control();

  const QString &Name() const { return name_; }
  // The index within a control array; -1 for a control that is no array element.
  int Index() const { return index_; }
  Form &form() const { return *form_; }
  Container &container() const { return *container_; }
  QWidget *widget() const { return widget_; }

  // Lines have no Left, Top, Width or Height of their own: they are placed by their end
  // points. Whoever walks a window's controls to move them passes such controls over.
  virtual bool hasGeometry() const { return true; }
  // A drop-down list keeps the height its font gives it and ignores a new one.
  virtual bool heightIsFixed() const { return false; }

  // Position and size in twips (TwipsGeometry) are relative to the container.

  // The control's own switches: a control inside a hidden frame is still Visible, one
  // inside a disabled frame still Enabled, as the window's code set them.
  bool Visible() const { return visible_; }
  void setVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  QString ToolTipText() const;
  void setToolTipText(const QString &text);

  int BackColor() const;
  void setBackColor(int bgr);
  int ForeColor() const;
  void setForeColor(int bgr);

  double FontSize() const;
  void setFontSize(double points);
  bool FontBold() const;
  void setFontBold(bool bold);
  QString FontName() const;
  void setFontName(const QString &family);

  // Moves the keyboard focus here. The focus handlers run at once, also while the window
  // is not the active one: the control then has the focus when the window next becomes
  // active. Nothing happens for a control that cannot take the focus.
  void SetFocus();
  bool hasFocus() const;

  // Events. Key handlers may change the key they receive: a KeyPress code set to 0
  // swallows the key, another code types that character instead; a KeyDown code set to 0
  // swallows the key before it reaches KeyPress or the widget.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(int &KeyAscii)> onKeyPress;
  std::function<void(int &KeyCode, int Shift)> onKeyDown;
  std::function<void(int &KeyCode, int Shift)> onKeyUp;

protected:
  Control(Container &parent, const QString &name, int index, QWidget *widget);

  // The widget that takes the focus and the keys for this control.
  virtual QWidget *focusTarget() const { return widget_; }
  // Surfaces (labels, frames, pictures) report their own mouse clicks; buttons, lists and
  // boxes report clicks through their own widget's signals.
  virtual bool clicksFromMouse() const { return false; }
  virtual QPalette::ColorRole backRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole foreRole() const { return QPalette::WindowText; }
  // Every event of the control's widget passes here first; true stops it.
  virtual bool filterEvent(QObject *watched, QEvent *event);

  int pixelMetric(Metric which) const override;
  bool setPixelMetric(Metric which, int pixels) override;

private:
  friend class Form;
  class Relay;
  // True for the control's own widget and anything inside it, its drop-down list included.
  bool ownsWidget(const QWidget *widget) const;
  bool keyPressed(QKeyEvent *event);
  bool keyReleased(QKeyEvent *event);
  void replayKey(int ascii);

  QString name_;
  int index_;
  Form *form_;
  Container *container_;
  QPointer<QWidget> widget_;
  std::unique_ptr<Relay> relay_;
  bool visible_ = true;
  bool enabled_ = true;
  bool replaying_ = false;
  bool afterDoubleClick_ = false;
};

// Any widget of our own (the prediction chart, say) as a control of a window: it takes
// part in the window's control order, its geometry and its focus events.
class WidgetControl : public Control {
public:
  // Takes ownership of widget.
  WidgetControl(Container &parent, const QString &name, QWidget *widget, int index = -1);

  template <class W> W *widgetAs() const { return static_cast<W *>(widget()); }
};

// A control array: elements that share one name and differ by index (cmd(0), cmd(1)).
// Elements are created in the order they are loaded, which is their place in the
// window's control order. Parent is the kind of thing the elements stand in (a Container
// for controls, a Menu for menu items).
template <class T, class Parent = Container> class ControlArray {
public:
  explicit ControlArray(QString name) : name_(std::move(name)) {}
  // All elements in one parent.
  ControlArray(Parent &parent, QString name, std::initializer_list<int> indexes)
      : name_(std::move(name)) {
    for (int index : indexes)
      load(index, parent);
  }
  // Each element in its own parent.
  ControlArray(QString name, std::initializer_list<std::pair<int, Parent *>> elements)
      : name_(std::move(name)) {
    for (const auto &[index, parent] : elements)
      load(index, *parent);
  }

  // Creates the element with this index; an index already loaded keeps its element.
  T &load(int index, Parent &parent) {
    auto &slot = elements_[index];
    if (!slot) slot = std::make_unique<T>(parent, name_, index);
    return *slot;
  }
  bool exists(int index) const { return elements_.count(index) != 0; }
  T &operator()(int index) const { return *elements_.at(index); }
  const QString &name() const { return name_; }

  // Calls f(index, element) for every element, in index order.
  template <class F> void each(F f) const {
    for (const auto &[index, element] : elements_)
      f(index, *element);
  }

private:
  QString name_;
  std::map<int, std::unique_ptr<T>> elements_;
};
