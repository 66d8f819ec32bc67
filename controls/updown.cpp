/*
 * Steps a whole number by arrow clicks and keeps a text box in line with it. A click goes through
 * step, which starts from startingValue and hands a changed number to moveTo; setValue ends in
 * moveTo too. The two range limits may be given in either order, because each use sorts them
 * first, as std::clamp needs.
 */
#include "controls/updown.h"

#include "controls/controls_text.h"

#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>

namespace {
// The two arrows stacked, each half the height, the up arrow on top.
class SpinnerWidget : public QWidget {
public:
  SpinnerWidget() : up(new QToolButton(this)), down(new QToolButton(this)) {
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton *button : {up, down}) {
      button->setFocusPolicy(Qt::NoFocus);
      button->setAutoRepeat(true);
    }
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setObjectName(QStringLiteral("up"));
    down->setObjectName(QStringLiteral("down"));
  }

  QToolButton *up;
  QToolButton *down;

protected:
  void resizeEvent(QResizeEvent *event) override {
    const QSize size = event->size();
    // An odd height gives its spare pixel to the lower arrow: 25 splits into 12 and 13.
    const int upHeight = size.height() / 2;
    up->setGeometry(0, 0, size.width(), upHeight);
    down->setGeometry(0, upHeight, size.width(), size.height() - upHeight);
  }
};

// The whole number a box holds, when it holds one and nothing else.
bool wholeNumber(const QString &text, int &number) {
  bool ok = false;
  number = text.trimmed().toInt(&ok);
  return ok;
}
} // namespace

UpDown::UpDown(Container &parent, const QString &name, int index)
    : Control(parent, name, index, new SpinnerWidget) {
  QObject::connect(upButton(), &QToolButton::clicked, upButton(), [this] { step(+1); });
  QObject::connect(downButton(), &QToolButton::clicked, downButton(), [this] { step(-1); });
}

QToolButton *UpDown::upButton() const {
  return static_cast<SpinnerWidget *>(widget())->up;
}
QToolButton *UpDown::downButton() const {
  return static_cast<SpinnerWidget *>(widget())->down;
}

void UpDown::setMin(int min) {
  min_ = min;
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
}

void UpDown::setMax(int max) {
  max_ = max;
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
}

void UpDown::setIncrement(int increment) {
  increment_ = std::max(1, increment);
}

void UpDown::setValue(int value) {
  value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (value != value_) moveTo(value);
}

int UpDown::startingValue() const {
  int number = 0;
  if (buddy_ && wholeNumber(buddy_->Text(), number) && number >= std::min(min_, max_) &&
      number <= std::max(min_, max_))
    return number;
  return value_;
}

void UpDown::step(int direction) {
  const int low = std::min(min_, max_);
  const int high = std::max(min_, max_);
  const int from = startingValue();
  int to = from + direction * increment_;
  // With a range of 0 to 10 and increment 3, a step up from 9 gives 12, which becomes 10, or 0
  // with wrap; the overshoot is not carried over.
  if (to > high)
    to = wrap_ ? low : high;
  else if (to < low)
    to = wrap_ ? high : low;
  // The start may come from the box, so value_ can lag behind it: with 10 in the box and value_ at
  // 4, a blocked step up sets value_ to 10 without running onChange.
  if (to != from)
    moveTo(to);
  else
    value_ = to;
  runHandler(direction > 0 ? onUpClick : onDownClick);
}

void UpDown::moveTo(int value) {
  // Stored first, so that handlers run by the box's change already read the new Value.
  value_ = value;
  if (buddy_) buddy_->setText(QString::number(value));
  runHandler(onChange);
}
