#include "controls/chart_widget.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr double kDesignWidth = ChartWidget::kDesignWidthTwips / kTwipsPerPixel;
constexpr double kDesignHeight = ChartWidget::kDesignHeightTwips / kTwipsPerPixel;

const char *const kCategoryTitle = "Future Dates";
const char *const kValueTitle = "Prediction %";

// The series sits in front of a backdrop the user picks, so it keeps one warm colour with a
// dark outline that reads against light and dark backdrops alike.
const QColor kSeries(244, 190, 44);

// In the 3D types the series stands in this slice of the depth, front to back, so that the
// walls show around it.
constexpr double kFrontZ = 0.15;
constexpr double kBackZ = 0.85;

bool is3d(int type) {
  return type % 2 == 0;
}

QColor fromBgr(int bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Text, axes and grid take black or white, whichever stands out from the backdrop.
QColor inkFor(const QColor &backdrop) {
  const double luminance =
      0.299 * backdrop.red() + 0.587 * backdrop.green() + 0.114 * backdrop.blue();
  return luminance > 140 ? QColor(24, 24, 24) : QColor(255, 255, 255);
}

QPainterPath polygonPath(const QPolygonF &polygon) {
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

QPainterPath strokeOf(const QPolygonF &line, double width) {
  QPainterPath path;
  path.addPolygon(line);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(path);
}

QPainterPath discAt(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

QPointF midpoint(QPointF a, QPointF b) {
  return (a + b) / 2;
}

} // namespace

struct ChartWidget::Layout {
  QFont font;
  QFont titleFont;
  double fontScale = 1;
  double lineWidth = 1;
  double gap = 0;
  double minHit = 0; // the least size of a point's click area, so a flat point stays clickable
  QRectF plot;       // the front face
  QPointF depth;     // from the front face to the back wall; none in 2D
  double slot = 0;   // the width of one row
  int rows = 0;
  double labelWidth = 0;
  bool labelsUpright = false; // turned a quarter, reading upwards
  int labelStep = 1;          // only every labelStep-th row shows its label
  int valueStep = 20;
  QColor backdrop;
  QColor ink;

  double x(int row) const { return plot.left() + (row - 0.5) * slot; }
  double y(double value) const {
    return plot.bottom() - std::clamp(value, 0.0, 100.0) / 100.0 * plot.height();
  }
  QPointF at(QPointF front, double z) const { return front + z * depth; }
};

namespace {

struct Shape {
  QPainterPath path;
  QBrush brush;
  QPen pen;
};

} // namespace

struct ChartWidget::Scene {
  std::vector<Shape> shapes;                   // painted in this order
  std::vector<std::vector<QPainterPath>> hits; // per row: the areas a click selects it in
  std::vector<QPointF> anchors;                // per row
  void add(const QPainterPath &path, const QBrush &brush, const QPen &pen, int row = 0) {
    shapes.push_back({path, brush, pen});
    if (row > 0) hits[row - 1].push_back(path);
  }
};

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ChartWidget::setChartType(int type) {
  if (type < 0 || type >= kChartTypeCount) return false;
  type_ = type;
  update();
  return true;
}

void ChartWidget::setRowCount(int count) {
  rows_.resize(static_cast<size_t>(std::max(count, 0)));
  update();
}

QString ChartWidget::rowLabel(int row) const {
  return row >= 1 && row <= rowCount() ? rows_[row - 1].label : QString();
}

void ChartWidget::setRowLabel(int row, const QString &label) {
  if (row < 1 || row > rowCount()) return;
  rows_[row - 1].label = label;
  update();
}

double ChartWidget::rowValue(int row) const {
  return row >= 1 && row <= rowCount() ? rows_[row - 1].value : 0.0;
}

void ChartWidget::setRowValue(int row, double value) {
  if (row < 1 || row > rowCount()) return;
  rows_[row - 1].value = value;
  update();
}

void ChartWidget::setBackdropColor(int bgr) {
  backdrop_ = bgr & 0xFFFFFF;
  update();
}

QSize ChartWidget::sizeHint() const {
  return QSize(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
}

ChartWidget::Layout ChartWidget::layout() const {
  Layout lay;
  const double w = width();
  const double h = height();
  lay.rows = rowCount();
  lay.backdrop = fromBgr(backdrop_);
  lay.ink = inkFor(lay.backdrop);

  // Text grows more slowly than the chart, so a maximised window gets more room for the
  // series rather than just larger letters.
  const double sizeScale = std::min(w / kDesignWidth, h / kDesignHeight);
  lay.fontScale = std::clamp(std::sqrt(std::max(sizeScale, 0.0)), 0.8, 1.8);
  lay.font = font();
  lay.font.setPixelSize(
      std::max(7, static_cast<int>(std::lround(QFontInfo(font()).pixelSize() * lay.fontScale))));
  lay.titleFont = lay.font;
  lay.titleFont.setBold(true);
  lay.lineWidth = std::max(1.0, lay.fontScale);

  const QFontMetricsF fm(lay.font);
  const QFontMetricsF titleFm(lay.titleFont);
  const double fh = fm.height();
  lay.gap = std::round(fh * 0.35);
  lay.minHit = 4 * lay.fontScale;
  const double margin = std::round(fh * 0.6);

  for (const Row &row : rows_)
    lay.labelWidth = std::max(lay.labelWidth, fm.horizontalAdvance(row.label));

  const double left = margin + titleFm.height() + lay.gap +
                      fm.horizontalAdvance(QStringLiteral("100")) + 2 * lay.gap;
  const double right = margin + fh;
  const double top = margin + fh / 2;
  const int slotCount = std::max(lay.rows, 1);

  // The oblique depth follows the width of a row, so that a 3D bar looks about as deep as it
  // is wide, within limits that keep the walls visible and the plot large.
  double d = 0;
  if (is3d(type_)) {
    const double roughSlot = (w - left - right) / slotCount;
    const double most = std::max(4.0, 0.08 * std::min(w, h));
    d = std::clamp(0.8 * roughSlot, std::min(4 * lay.fontScale, most), most);
  }
  lay.depth = QPointF(d, -0.7 * d);

  const double plotLeft = left;
  const double plotRight = std::max(plotLeft + 1, w - right - d);
  lay.slot = (plotRight - plotLeft) / slotCount;

  // Row labels: side by side while they fit, else turned upright, and thinned out to every
  // n-th row when even upright ones would overlap.
  if (lay.labelWidth + lay.gap <= lay.slot) {
    lay.labelsUpright = false;
    lay.labelStep = 1;
  } else {
    lay.labelsUpright = true;
    lay.labelStep = std::max(1, static_cast<int>(std::ceil(fh * 1.15 / lay.slot)));
  }
  const double labelExtent = lay.labelsUpright ? lay.labelWidth : fh;
  const double bottom = margin + titleFm.height() + lay.gap + labelExtent + 2 * lay.gap;

  const double plotTop = top - lay.depth.y();
  const double plotBottom = std::max(plotTop + 1, h - bottom);
  lay.plot = QRectF(QPointF(plotLeft, plotTop), QPointF(plotRight, plotBottom));

  lay.valueStep = 100;
  for (int step : {10, 20, 25, 50}) {
    if (lay.plot.height() * step / 100.0 >= fh * 1.6) {
      lay.valueStep = step;
      break;
    }
  }
  return lay;
}

ChartWidget::Scene ChartWidget::scene(const Layout &lay) const {
  Scene sc;
  const int n = lay.rows;
  sc.hits.resize(static_cast<size_t>(n));
  sc.anchors.resize(static_cast<size_t>(n));
  if (n == 0) return sc;

  const double base = lay.plot.bottom();
  const QPen outline(kSeries.darker(260), std::max(1.0, lay.lineWidth * 0.8));
  const QColor topColour = kSeries.lighter(125);
  const QColor sideColour = kSeries.darker(145);
  const double depthMid = (kFrontZ + kBackZ) / 2;

  std::vector<QPointF> tops(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i)
    tops[i - 1] = QPointF(lay.x(i), lay.y(rows_[i - 1].value));

  // The stretch of the series line that belongs to row i: from halfway to the row before to
  // halfway to the row after. A single row gets a short level stretch across its own slot.
  auto stretch = [&](int i) {
    const QPointF p = tops[i - 1];
    if (n == 1) return QPolygonF{p - QPointF(lay.slot * 0.3, 0), p, p + QPointF(lay.slot * 0.3, 0)};
    const QPointF a = i > 1 ? midpoint(tops[i - 2], p) : p;
    const QPointF c = i < n ? midpoint(p, tops[i]) : p;
    return QPolygonF{a, p, c};
  };
  auto shifted = [&](const QPolygonF &poly, double z) {
    QPolygonF out;
    for (const QPointF &p : poly)
      out << lay.at(p, z);
    return out;
  };
  // The face swept by a line segment moving from the front of the series to its back.
  auto sweep = [&](QPointF a, QPointF b) {
    return QPolygonF{lay.at(a, kFrontZ), lay.at(b, kFrontZ), lay.at(b, kBackZ), lay.at(a, kBackZ)};
  };

  switch (type_) {
  case Bar2d:
  case Step2d: {
    const double barWidth = type_ == Bar2d ? lay.slot * 0.6 : lay.slot;
    const double hitWidth = std::max(barWidth, std::min(lay.slot, lay.minHit * 1.5));
    // The steps are one shape, so that no seams show between neighbouring columns.
    QPolygonF steps{QPointF(lay.plot.left(), base)};
    for (int i = 1; i <= n; ++i) {
      const QPointF p = tops[i - 1];
      const QRectF bar(QPointF(p.x() - barWidth / 2, p.y()), QPointF(p.x() + barWidth / 2, base));
      if (type_ == Bar2d) {
        QPainterPath barPath;
        barPath.addRect(bar);
        sc.add(barPath, kSeries, outline);
      }
      steps << bar.topLeft() << bar.topRight();
      const QRectF hit(QPointF(p.x() - hitWidth / 2, std::min(p.y(), base - lay.minHit)),
                       QPointF(p.x() + hitWidth / 2, base));
      QPainterPath hitPath;
      hitPath.addRect(hit);
      sc.hits[i - 1].push_back(hitPath);
      sc.anchors[i - 1] = hit.center();
    }
    if (type_ == Step2d) {
      steps << QPointF(lay.plot.right(), base);
      sc.add(polygonPath(steps), kSeries, outline);
    }
    break;
  }
  case Line2d: {
    QPainterPath line;
    line.addPolygon(QPolygonF(tops.begin(), tops.end()));
    sc.add(
        line, Qt::NoBrush,
        QPen(kSeries.darker(260), lay.lineWidth * 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    sc.add(line, Qt::NoBrush,
           QPen(kSeries, lay.lineWidth * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double radius = std::clamp(lay.slot * 0.22, 2.2 * lay.fontScale, 4.5 * lay.fontScale);
    for (int i = 1; i <= n; ++i) {
      const QPointF p = tops[i - 1];
      sc.add(discAt(p, radius), kSeries, outline);
      sc.hits[i - 1].push_back(discAt(p, std::max(radius + 2, lay.minHit + 1)));
      sc.hits[i - 1].push_back(strokeOf(stretch(i), 2 * lay.minHit));
      sc.anchors[i - 1] = p;
    }
    break;
  }
  case Area2d:
  case Area3d: {
    const double z = type_ == Area3d ? kFrontZ : 0.0;
    QPolygonF edge = n == 1 ? QPolygonF{QPointF(lay.plot.left(), tops[0].y()),
                                        QPointF(lay.plot.right(), tops[0].y())}
                            : QPolygonF(tops.begin(), tops.end());
    if (type_ == Area3d) {
      for (qsizetype k = 0; k + 1 < edge.size(); ++k)
        sc.add(polygonPath(sweep(edge[k], edge[k + 1])), topColour, outline);
      const QPointF last = edge.back();
      sc.add(polygonPath(sweep(last, QPointF(last.x(), base))), sideColour, outline);
    }
    QPolygonF front = edge;
    front.prepend(QPointF(edge.front().x(), base));
    front.append(QPointF(edge.back().x(), base));
    sc.add(polygonPath(shifted(front, z)), kSeries, outline);

    for (int i = 1; i <= n; ++i) {
      QPolygonF part = n == 1 ? edge : stretch(i);
      QPolygonF slice = part;
      slice.prepend(QPointF(part.front().x(), base));
      slice.append(QPointF(part.back().x(), base));
      sc.hits[i - 1].push_back(polygonPath(shifted(slice, z)));
      sc.hits[i - 1].push_back(strokeOf(shifted(part, z), 2 * lay.minHit));
      if (type_ == Area3d)
        for (qsizetype k = 0; k + 1 < part.size(); ++k)
          sc.hits[i - 1].push_back(polygonPath(sweep(part[k], part[k + 1])));
      // Halfway down the middle of the slice: inside the drawing wherever the value is not 0.
      const double mx = (part.front().x() + part.back().x()) / 2;
      const QPointF &p = tops[i - 1];
      double my = p.y();
      if (n > 1 && mx != p.x()) {
        const QPointF q = mx < p.x() ? part.front() : part.back();
        my = p.y() + (q.y() - p.y()) * (mx - p.x()) / (q.x() - p.x());
      }
      sc.anchors[i - 1] = lay.at(QPointF(mx, (my + base) / 2), z);
    }
    break;
  }
  case Bar3d:
  case Step3d: {
    const double barWidth = type_ == Bar3d ? lay.slot * 0.6 : lay.slot;
    for (int i = 1; i <= n; ++i) {
      const QPointF p = tops[i - 1];
      const double x0 = p.x() - barWidth / 2;
      const double x1 = p.x() + barWidth / 2;
      const QPointF frontTopLeft(x0, p.y());
      const QPointF frontTopRight(x1, p.y());
      const QPointF frontBottomRight(x1, base);
      sc.add(polygonPath(sweep(frontBottomRight, frontTopRight)), sideColour, outline, i);
      sc.add(polygonPath(sweep(frontTopLeft, frontTopRight)), topColour, outline, i);
      const QRectF front(lay.at(frontTopLeft, kFrontZ), lay.at(frontBottomRight, kFrontZ));
      QPainterPath frontPath;
      frontPath.addRect(front);
      sc.add(frontPath, kSeries, outline, i);
      sc.anchors[i - 1] = front.height() >= lay.minHit ? front.center() : lay.at(p, depthMid);
    }
    break;
  }
  case Line3d: {
    // A ribbon: the swept face of the line on top, a thin front strip to give it body.
    const double thickness = std::clamp(0.35 * lay.depth.x(), 2 * lay.fontScale, 6 * lay.fontScale);
    const QPointF down(0, thickness);
    auto segment = [&](QPointF a, QPointF b) {
      const QPointF fa = lay.at(a, kFrontZ);
      const QPointF fb = lay.at(b, kFrontZ);
      return std::pair{polygonPath(sweep(a, b)),
                       polygonPath(QPolygonF{fa, fb, fb + down, fa + down})};
    };
    const QPolygonF edge = n == 1 ? stretch(1) : QPolygonF(tops.begin(), tops.end());
    for (qsizetype k = 0; k + 1 < edge.size(); ++k) {
      const auto [top, strip] = segment(edge[k], edge[k + 1]);
      sc.add(top, topColour, outline);
      sc.add(strip, kSeries, outline);
    }
    for (int i = 1; i <= n; ++i) {
      const QPolygonF part = stretch(i);
      for (qsizetype k = 0; k + 1 < part.size(); ++k) {
        const auto [top, strip] = segment(part[k], part[k + 1]);
        sc.hits[i - 1].push_back(top);
        sc.hits[i - 1].push_back(strip);
      }
      sc.anchors[i - 1] = lay.at(tops[i - 1], depthMid);
      sc.hits[i - 1].push_back(discAt(sc.anchors[i - 1], lay.minHit + 1));
    }
    break;
  }
  }
  return sc;
}

ChartWidget::Hit ChartWidget::hitTest(QPointF pos) const {
  const Layout lay = layout();
  const Scene sc = scene(lay);
  Hit hit;
  double nearest = 0;
  for (int i = 1; i <= lay.rows; ++i) {
    for (const QPainterPath &area : sc.hits[i - 1]) {
      if (!area.contains(pos)) continue;
      const QPointF off = pos - sc.anchors[i - 1];
      const double distance = std::hypot(off.x(), off.y());
      if (hit.kind != Hit::Kind::Point || distance < nearest) {
        hit = {Hit::Kind::Point, i};
        nearest = distance;
      }
      break;
    }
  }
  if (hit.kind == Hit::Kind::Point) return hit;

  // The plot is the front face, the back wall and what lies between them.
  const QRectF &p = lay.plot;
  const QPolygonF plotArea{p.bottomLeft(),
                           p.topLeft(),
                           lay.at(p.topLeft(), 1),
                           lay.at(p.topRight(), 1),
                           lay.at(p.bottomRight(), 1),
                           p.bottomRight()};
  if (p.contains(pos) || plotArea.containsPoint(pos, Qt::OddEvenFill)) hit.kind = Hit::Kind::Plot;
  return hit;
}

QRectF ChartWidget::plotRect() const {
  return layout().plot;
}

std::optional<QPointF> ChartWidget::pointAnchor(int point) const {
  if (point < 1 || point > rowCount()) return std::nullopt;
  const Layout lay = layout();
  return scene(lay).anchors[point - 1];
}

void ChartWidget::paintEvent(QPaintEvent *) {
  const Layout lay = layout();
  const Scene sc = scene(lay);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), lay.backdrop);

  const QRectF &plot = lay.plot;
  QColor gridColour = lay.ink;
  gridColour.setAlpha(70);
  QColor wallColour = lay.ink;
  wallColour.setAlpha(22);
  const QPen gridPen(gridColour, 1);
  const QPen axisPen(lay.ink, lay.lineWidth);

  // Walls and grid behind the series.
  if (is3d(type_)) {
    auto wall = [&](QPointF a, QPointF b) {
      painter.drawPolygon(QPolygonF{a, b, lay.at(b, 1), lay.at(a, 1)});
    };
    painter.setPen(gridPen);
    painter.setBrush(wallColour);
    painter.drawRect(plot.translated(lay.depth));
    wall(plot.topLeft(), plot.bottomLeft());
    wall(plot.bottomLeft(), plot.bottomRight());
  }
  painter.setPen(gridPen);
  for (int v = lay.valueStep; v <= 100; v += lay.valueStep) {
    const QPointF a(plot.left(), lay.y(v));
    const QPointF b(plot.right(), lay.y(v));
    if (is3d(type_))
      painter.drawPolyline(QPolygonF{a, lay.at(a, 1), lay.at(b, 1)});
    else
      painter.drawLine(a, b);
  }

  for (const Shape &shape : sc.shapes) {
    painter.setPen(shape.pen);
    painter.setBrush(shape.brush);
    painter.drawPath(shape.path);
  }

  // Axes, their numbers and row labels.
  painter.setPen(axisPen);
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.setFont(lay.font);
  const QFontMetricsF fm(lay.font);
  const double fh = fm.height();
  for (int v = 0; v <= 100; v += lay.valueStep) {
    const double y = lay.y(v);
    painter.drawLine(QPointF(plot.left() - lay.gap, y), QPointF(plot.left(), y));
    const QRectF box(0, y - fh / 2, plot.left() - 2 * lay.gap, fh);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
  }
  const double labelTop = plot.bottom() + 2 * lay.gap;
  for (int i = 1; i <= lay.rows; i += lay.labelStep) {
    const double x = lay.x(i);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + lay.gap));
    const QString &text = rows_[i - 1].label;
    if (lay.labelsUpright) {
      painter.save();
      painter.translate(x, labelTop);
      painter.rotate(-90);
      painter.drawText(QRectF(-lay.labelWidth, -fh / 2, lay.labelWidth, fh),
                       Qt::AlignRight | Qt::AlignVCenter, text);
      painter.restore();
    } else {
      const double half = lay.labelWidth / 2 + lay.gap;
      painter.drawText(QRectF(x - half, labelTop, 2 * half, fh), Qt::AlignHCenter | Qt::AlignTop,
                       text);
    }
  }

  // Axis titles: the value title upright along the left edge, the row title under the labels.
  painter.setFont(lay.titleFont);
  const QFontMetricsF titleFm(lay.titleFont);
  const double th = titleFm.height();
  const double margin = std::round(fh * 0.6);
  painter.drawText(QRectF(0, height() - margin - th, width(), th), Qt::AlignCenter,
                   QString::fromLatin1(kCategoryTitle));
  painter.save();
  painter.translate(margin + th / 2, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-height() / 2.0, -th / 2, height(), th), Qt::AlignCenter,
                   QString::fromLatin1(kValueTitle));
  painter.restore();
}

// A press selects and a double click activates what lies under the mouse; only the left
// button counts.
bool ChartWidget::raiseClickEvent(QMouseEvent *event, bool activated) {
  if (event->button() != Qt::LeftButton) return false;
  const Hit hit = hitTest(event->position());
  const auto &pointEvent = activated ? onPointActivated : onPointSelected;
  const auto &plotEvent = activated ? onPlotActivated : onPlotSelected;
  if (hit.kind == Hit::Kind::Point && pointEvent)
    pointEvent(hit.point);
  else if (hit.kind == Hit::Kind::Plot && plotEvent)
    plotEvent();
  return true;
}

void ChartWidget::mousePressEvent(QMouseEvent *event) {
  if (!raiseClickEvent(event, false)) QWidget::mousePressEvent(event);
}

void ChartWidget::mouseDoubleClickEvent(QMouseEvent *event) {
  if (!raiseClickEvent(event, true)) QWidget::mouseDoubleClickEvent(event);
}

void ChartWidget::focusOutEvent(QFocusEvent *event) {
  // Opening a menu or switching to another window is no move of the focus to another control;
  // only such a move counts as the chart losing it.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && onLostFocus)
    onLostFocus();
  QWidget::focusOutEvent(event);
}
