/*
 * Shows icons and draws lines on plain Qt widgets. A PictureHolder passes each icon to its
 * control's PictureSurface, which repaints, and remembers the number the icon came from. A Line
 * keeps its end points in twips; each change runs place(), which sizes the widget around the line
 * and gives it the points to paint.
 */
#include "controls/controls_pictures.h"

#include "platform/icons.h"

#include <QPainter>

#include <algorithm>

// ---- PictureSurface ------------------------------------------------------------------

void PictureSurface::setIcon(const QIcon &icon) {
  icon_ = icon;
  update();
}

void PictureSurface::paintEvent(QPaintEvent *event) {
  QFrame::paintEvent(event);
  // The frame is already painted, so a surface without a picture still shows its border.
  if (icon_.isNull()) return;
  QPainter painter(this);
  icon_.paint(&painter, contentsRect(), Qt::AlignCenter,
              isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

// ---- PictureHolder -------------------------------------------------------------------

void PictureHolder::setPicture(const QIcon &icon) {
  number_ = 0;
  surface_->setIcon(icon);
}

void PictureHolder::setPicture(const QPixmap &pixmap) {
  setPicture(QIcon(pixmap));
}

// Goes straight to the surface, because setPicture would reset the number to 0. The number is kept
// even when the icon turns out to be null, so hasPicture() is the test for a visible picture.
void PictureHolder::setPictureNumber(int number) {
  surface_->setIcon(iconByNumber(number));
  number_ = number;
}

void PictureHolder::clearPicture() {
  setPicture(QIcon());
}

bool PictureHolder::hasPicture() const {
  return !surface_->icon().isNull();
}

// ---- Image ---------------------------------------------------------------------------

Image::Image(Container &parent, const QString &name, int index)
    : Control(parent, name, index, new PictureSurface),
      PictureHolder(static_cast<PictureSurface *>(widget())) {}

// ---- Line ----------------------------------------------------------------------------

namespace {
class LineSurface : public QWidget {
public:
  // The widget of a slanting line covers a whole rectangle, which must not catch clicks meant for
  // what lies there.
  LineSurface() { setAttribute(Qt::WA_TransparentForMouseEvents); }

  void setLine(QPoint from, QPoint to, const QColor &color, int width) {
    from_ = from;
    to_ = to;
    color_ = color;
    width_ = width;
    update();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
  }

private:
  QPoint from_;
  QPoint to_;
  QColor color_;
  int width_ = 1;
};
} // namespace

Line::Line(Container &parent, const QString &name, int index)
    : Control(parent, name, index, new LineSurface) {
  place();
}

void Line::setX1(double twips) {
  x1_ = twips;
  place();
}

void Line::setY1(double twips) {
  y1_ = twips;
  place();
}

void Line::setX2(double twips) {
  x2_ = twips;
  place();
}

void Line::setY2(double twips) {
  y2_ = twips;
  place();
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  place();
}

void Line::setBorderColor(int bgr) {
  color_ = bgr;
  place();
}

void Line::setBorderWidth(int pixels) {
  // A width of 0 or less becomes 1, which also keeps the margin in place() positive.
  width_ = std::max(1, pixels);
  place();
}

void Line::place() {
  // The widget covers the line and its pen, and stays behind the container's controls.
  const QPoint from(twipsToPixelsX(x1_), twipsToPixelsY(y1_));
  const QPoint to(twipsToPixelsX(x2_), twipsToPixelsY(y2_));
  // The end points may come in any order, hence normalized(). At 15 twips per pixel, a line from
  // (300, 300) to (1500, 300) runs from pixel (20, 20) to (100, 20); with width 1 the bounds start
  // at (19, 19), and the widget draws from (1, 1) to (81, 1).
  const QRect bounds = QRect(from, to).normalized().adjusted(-width_, -width_, width_, width_);
  widget()->setGeometry(bounds);
  static_cast<LineSurface *>(widget())->setLine(from - bounds.topLeft(), to - bounds.topLeft(),
                                                colorFromBgr(color_), width_);
  // Lowering happens at every change, so where two lines overlap, the one changed last lies
  // underneath.
  widget()->lower();
}
