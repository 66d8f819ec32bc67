#include "platform/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

// One drawing in the resources, shown as drawn or mirrored left to right.
struct Drawing {
  QString path; // empty: no picture
  bool mirrored = false;
};

// The waning moons 107 to 111 are the waxing drawings 105 to 101 mirrored as pixels,
// not drawings of their own: the antialiasing of a mirrored drawing is not quite the
// mirror of the original's, and the reversed moon set swaps n and 212 - n, so the two
// must be exact mirror images for the pictures not to change when the user reverses
// the moon.
Drawing drawingByNumber(int number) {
  if (number >= 100 && number <= 106)
    return {QStringLiteral(":/resources/moon_%1.svg").arg(number)};
  if (number >= 107 && number <= 111)
    return {QStringLiteral(":/resources/moon_%1.svg").arg(212 - number), true};
  if (number >= 201 && number <= 204)
    return {QStringLiteral(":/resources/fish_%1.svg").arg(number)};
  return {};
}

Drawing drawingOf(NamedPicture picture) {
  switch (picture) {
  case NamedPicture::Earth:
    return {QStringLiteral(":/resources/earth.svg")};
  case NamedPicture::GaugeMarker:
    return {QStringLiteral(":/resources/gauge_marker.svg")};
  case NamedPicture::AboutCrescent:
    return {QStringLiteral(":/resources/about_crescent.svg")};
  case NamedPicture::Fish:
    return {QStringLiteral(":/resources/fish_outline.svg")};
  case NamedPicture::QuillmereApp:
    return {QStringLiteral(":/resources/app_quillmere.svg")};
  case NamedPicture::QuillwatchApp:
    return {QStringLiteral(":/resources/app_quillwatch.svg")};
  }
  return {};
}

// Draws the picture at exactly the requested size, or at the drawing's own size for
// an empty size; a drawing that cannot be read gives a null pixmap.
QPixmap renderPicture(const Drawing &drawing, QSize size) {
  if (drawing.path.isEmpty()) return {};
  QSvgRenderer renderer(drawing.path);
  if (!renderer.isValid()) return {};
  if (size.isNull()) size = renderer.defaultSize();
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  if (drawing.mirrored) image.mirror(true, false);
  return QPixmap::fromImage(std::move(image));
}

// An icon engine that draws the picture anew for each size asked for. A tray or a
// title bar asks for 16, 22 or 24 pixels, a window for 32 or more; scaling one
// stored bitmap would blur the thin moon crescents at the small sizes.
class PictureEngine final : public QIconEngine {
public:
  explicit PictureEngine(Drawing drawing) : drawing_(std::move(drawing)) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
  }

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
    QPixmap drawn = renderPicture(drawing_, size);
    // Greyed and highlighted forms look as the style makes them for any other icon.
    if (!drawn.isNull() && mode != QIcon::Normal && qobject_cast<QApplication *>(qApp)) {
      QStyleOption option;
      option.palette = QApplication::palette();
      drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    return drawn;
  }

  QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

  // The sizes that trays and menus ask for most; any other size is drawn just as well.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int px : {16, 22, 24, 32, 48, 64})
      sizes.append(QSize(px, px));
    return sizes;
  }

  QIconEngine *clone() const override { return new PictureEngine(drawing_); }
  QString key() const override { return QStringLiteral("QuillPicture"); }
  bool isNull() override { return false; }

private:
  Drawing drawing_;
};

QIcon iconOf(const Drawing &drawing) {
  if (drawing.path.isEmpty()) return {};
  return QIcon(new PictureEngine(drawing));
}

QPixmap pixmapOf(const Drawing &drawing, int px) {
  if (px < 0) return {};
  return renderPicture(drawing, QSize(px, px));
}

} // namespace

QIcon iconByNumber(int number) {
  return iconOf(drawingByNumber(number));
}

QPixmap pixmapByNumber(int number, int px) {
  return pixmapOf(drawingByNumber(number), px);
}

QIcon pictureIcon(NamedPicture picture) {
  return iconOf(drawingOf(picture));
}

QPixmap picturePixmap(NamedPicture picture, int px) {
  return pixmapOf(drawingOf(picture), px);
}
