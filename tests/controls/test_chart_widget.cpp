#include "controls/chart_widget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = ChartWidget::Hit::Kind;

const QSize kDesign(ChartWidget::kDesignWidthTwips / 15, ChartWidget::kDesignHeightTwips / 15);
const QSize kMaximised(976, 755);

const int kAllTypes[] = {ChartWidget::Bar3d,  ChartWidget::Bar2d,  ChartWidget::Line3d,
                         ChartWidget::Line2d, ChartWidget::Area3d, ChartWidget::Area2d,
                         ChartWidget::Step3d, ChartWidget::Step2d};

// The four steps of the prediction, in an order that puts every step beside every other.
const double kValues[] = {100, 0, 33, 66, 100, 0, 33, 66, 100, 0};

void fill(ChartWidget &chart, int rows) {
  chart.setRowCount(rows);
  for (int i = 1; i <= rows; ++i) {
    chart.setRowLabel(i, QStringLiteral("%1/3").arg(i));
    chart.setRowValue(i, kValues[(i - 1) % std::size(kValues)]);
  }
}

// Where row `row` of a chart with `rows` rows stands across the plot, `offset` slots to the
// side of its middle, at the height of `value` on the value axis.
QPointF plotSpot(const ChartWidget &chart, int rows, int row, double offset, double value) {
  const QRectF plot = chart.plotRect();
  const double slot = plot.width() / rows;
  return QPointF(plot.left() + (row - 0.5 + offset) * slot,
                 plot.bottom() - value / 100.0 * plot.height());
}

void sendMouse(QWidget &widget, QEvent::Type type, QPointF pos,
               Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

void click(QWidget &widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(widget, QEvent::MouseButtonPress, pos, button);
  sendMouse(widget, QEvent::MouseButtonRelease, pos, button);
}

// The events a double click delivers: press, release, double click, release.
void doubleClick(QWidget &widget, QPointF pos) {
  click(widget, pos);
  sendMouse(widget, QEvent::MouseButtonDblClick, pos);
  sendMouse(widget, QEvent::MouseButtonRelease, pos);
}

struct EventLog {
  std::vector<std::string> events;
  explicit EventLog(ChartWidget &chart) {
    chart.onPointSelected = [this](int p) {
      events.push_back("point selected " + std::to_string(p));
    };
    chart.onPointActivated = [this](int p) {
      events.push_back("point activated " + std::to_string(p));
    };
    chart.onPlotSelected = [this] { events.push_back("plot selected"); };
    chart.onPlotActivated = [this] { events.push_back("plot activated"); };
    chart.onLostFocus = [this] { events.push_back("lost focus"); };
  }
};

TEST(ChartWidget, ChartTypesKeepTheirStoredNumbers) {
  const struct {
    int type;
    int stored;
  } cases[] = {{ChartWidget::Bar3d, 0},  {ChartWidget::Bar2d, 1},  {ChartWidget::Line3d, 2},
               {ChartWidget::Line2d, 3}, {ChartWidget::Area3d, 4}, {ChartWidget::Area2d, 5},
               {ChartWidget::Step3d, 6}, {ChartWidget::Step2d, 7}};
  ChartWidget chart;
  for (const auto &c : cases) {
    EXPECT_EQ(c.type, c.stored);
    EXPECT_TRUE(chart.setChartType(c.stored));
    EXPECT_EQ(chart.chartType(), c.stored);
  }
  for (int bad : {-1, 8, 100}) {
    ASSERT_TRUE(chart.setChartType(ChartWidget::Line2d));
    EXPECT_FALSE(chart.setChartType(bad)) << bad;
    EXPECT_EQ(chart.chartType(), ChartWidget::Line2d) << bad;
  }
}

TEST(ChartWidget, RowsKeepLabelsAndValuesAcrossCountChanges) {
  ChartWidget chart;
  EXPECT_EQ(chart.rowCount(), 0);
  chart.setRowCount(3);
  chart.setRowLabel(1, QStringLiteral("3/21"));
  chart.setRowValue(1, 100);
  chart.setRowLabel(3, QStringLiteral("31/12"));
  chart.setRowValue(3, 33);

  chart.setRowCount(5);
  EXPECT_EQ(chart.rowCount(), 5);
  EXPECT_EQ(chart.rowLabel(1), QStringLiteral("3/21"));
  EXPECT_EQ(chart.rowValue(1), 100);
  EXPECT_EQ(chart.rowLabel(3), QStringLiteral("31/12"));
  EXPECT_EQ(chart.rowValue(3), 33);
  EXPECT_EQ(chart.rowLabel(5), QString());
  EXPECT_EQ(chart.rowValue(5), 0);

  chart.setRowCount(2);
  chart.setRowCount(3);
  EXPECT_EQ(chart.rowLabel(3), QString()) << "a dropped row comes back empty";
  EXPECT_EQ(chart.rowValue(3), 0);

  // Rows outside 1..rowCount: row 0 is no row, since rows count from 1.
  for (int outside : {0, 4, -1}) {
    chart.setRowLabel(outside, QStringLiteral("x"));
    chart.setRowValue(outside, 66);
    EXPECT_EQ(chart.rowLabel(outside), QString()) << outside;
    EXPECT_EQ(chart.rowValue(outside), 0) << outside;
  }
  EXPECT_EQ(chart.rowCount(), 3);

  chart.setRowCount(-5);
  EXPECT_EQ(chart.rowCount(), 0);
}

TEST(ChartWidget, BackdropIsPaintedFromBlueGreenRedNumber) {
  const struct {
    int bgr;
    QColor painted;
  } cases[] = {{12615680, QColor(0, 128, 192)}, // C08000: the program's default colour
               {0x0500FF, QColor(255, 0, 5)},
               {0x008000, QColor(0, 128, 0)},
               {16777215, QColor(255, 255, 255)}};
  ChartWidget chart;
  chart.resize(kDesign);
  for (const auto &c : cases) {
    chart.setBackdropColor(c.bgr);
    EXPECT_EQ(chart.backdropColor(), c.bgr);
    QImage image(chart.size(), QImage::Format_RGB32);
    chart.render(&image);
    EXPECT_EQ(image.pixelColor(1, 1), c.painted) << c.bgr;
    EXPECT_EQ(image.pixelColor(chart.width() - 2, 1), c.painted) << c.bgr;
  }
}

// Clicks placed from the plot's own rectangle, not from the chart's drawing code: a click on
// a bar or a step's column, on a line's point, beside them in the plot, and outside the plot.
TEST(ChartWidget, ClicksFallOnThePointOrThePlot) {
  struct Case {
    int type;
    int row;
    double offset; // slots from the middle of the row
    double value;  // height of the click on the value axis
    Kind kind;
    int point;
  };
  const Case cases[] = {
      {ChartWidget::Bar2d, 1, 0, 50, Kind::Point, 1},   // inside a full bar
      {ChartWidget::Bar2d, 3, 0, 20, Kind::Point, 3},   // inside a bar of 33
      {ChartWidget::Bar2d, 3, 0, 60, Kind::Plot, 0},    // above that bar
      {ChartWidget::Bar2d, 1, 0.45, 50, Kind::Plot, 0}, // in the gap beside the bar
      {ChartWidget::Bar2d, 2, 0, 0.5, Kind::Point, 2},  // a bar of 0 is still clickable
      {ChartWidget::Bar2d, 10, 0, 0.5, Kind::Point, 10},
      {ChartWidget::Step2d, 1, 0.45, 50, Kind::Point, 1}, // steps fill their whole row
      {ChartWidget::Step2d, 4, -0.45, 30, Kind::Point, 4},
      {ChartWidget::Step2d, 4, 0, 90, Kind::Plot, 0},
      {ChartWidget::Step2d, 6, 0, 0.5, Kind::Point, 6},
      {ChartWidget::Bar3d, 3, 0, 15, Kind::Point, 3},
      {ChartWidget::Bar3d, 3, 0, 80, Kind::Plot, 0},
      {ChartWidget::Step3d, 4, 0.3, 30, Kind::Point, 4},
      {ChartWidget::Step3d, 3, 0, 90, Kind::Plot, 0},
      {ChartWidget::Line2d, 4, 0, 66, Kind::Point, 4}, // on the point itself
      {ChartWidget::Line2d, 5, 0, 100, Kind::Point, 5},
      {ChartWidget::Line2d, 6, 0, 0, Kind::Point, 6},
      {ChartWidget::Line2d, 4, 0, 20, Kind::Plot, 0},      // well below the point
      {ChartWidget::Line2d, 4, 0.3, 76.2, Kind::Point, 4}, // on the line, nearer point 4
      {ChartWidget::Line2d, 4, 0.7, 89.8, Kind::Point, 5}, // on the line, nearer point 5
  };
  for (QSize size : {kDesign, kMaximised}) {
    ChartWidget chart;
    chart.resize(size);
    fill(chart, 10);
    for (const Case &c : cases) {
      ASSERT_TRUE(chart.setChartType(c.type));
      const QPointF spot = plotSpot(chart, 10, c.row, c.offset, c.value);
      const ChartWidget::Hit hit = chart.hitTest(spot);
      EXPECT_EQ(hit.kind, c.kind) << "type " << c.type << " row " << c.row << " offset " << c.offset
                                  << " value " << c.value << " size " << size.width();
      if (c.kind == Kind::Point) {
        EXPECT_EQ(hit.point, c.point) << "type " << c.type << " row " << c.row;
      }
    }
    // Titles, value numbers and row labels lie outside the plot.
    for (QPointF outside : {QPointF(2, 2), QPointF(2, size.height() - 2),
                            QPointF(chart.plotRect().left() - 6, chart.plotRect().center().y()),
                            plotSpot(chart, 10, 3, 0, -8)}) {
      EXPECT_EQ(chart.hitTest(outside).kind, Kind::Nothing) << outside.x() << "," << outside.y();
    }
  }
}

// Every type, sizes and row counts from one row to the most the window charts: the spot the
// chart names for a point is drawn over and selects that same point.
TEST(ChartWidget, EveryPointIsDrawnWhereItIsClicked) {
  for (QSize size : {kDesign, kMaximised}) {
    for (int rows : {1, 10, 60}) {
      for (int type : kAllTypes) {
        ChartWidget chart;
        chart.resize(size);
        chart.setBackdropColor(12615680);
        chart.setChartType(type);
        fill(chart, rows);
        QImage image(chart.size(), QImage::Format_RGB32);
        chart.render(&image);
        for (int i = 1; i <= rows; ++i) {
          const auto anchor = chart.pointAnchor(i);
          ASSERT_TRUE(anchor.has_value());
          const ChartWidget::Hit hit = chart.hitTest(*anchor);
          EXPECT_EQ(hit.kind, Kind::Point) << "type " << type << " rows " << rows << " row " << i;
          EXPECT_EQ(hit.point, i) << "type " << type << " rows " << rows;
          if (chart.rowValue(i) > 0) {
            EXPECT_NE(image.pixelColor(anchor->toPoint()), QColor(0, 128, 192))
                << "nothing drawn at point " << i << " of type " << type << " rows " << rows;
          }
        }
        EXPECT_FALSE(chart.pointAnchor(0).has_value());
        EXPECT_FALSE(chart.pointAnchor(rows + 1).has_value());
      }
    }
  }
}

TEST(ChartWidget, EmptyChartHasOnlyThePlot) {
  ChartWidget chart;
  chart.resize(kDesign);
  for (int type : kAllTypes) {
    chart.setChartType(type);
    EXPECT_EQ(chart.hitTest(chart.plotRect().center()).kind, Kind::Plot) << type;
  }
}

TEST(ChartWidget, ClicksAndDoubleClicksRaiseTheirEvents) {
  ChartWidget chart;
  chart.resize(kDesign);
  chart.setChartType(ChartWidget::Bar2d);
  fill(chart, 10);
  EventLog log(chart);
  const QPointF point5 = plotSpot(chart, 10, 5, 0, 50);
  const QPointF beside = plotSpot(chart, 10, 3, 0, 80);

  const struct {
    const char *what;
    std::function<void()> action;
    std::vector<std::string> events;
  } cases[] = {
      {"click on a point", [&] { click(chart, point5); }, {"point selected 5"}},
      {"double click on a point",
       [&] { doubleClick(chart, point5); },
       {"point selected 5", "point activated 5"}},
      {"click beside the points", [&] { click(chart, beside); }, {"plot selected"}},
      {"double click beside the points",
       [&] { doubleClick(chart, beside); },
       {"plot selected", "plot activated"}},
      {"right click on a point", [&] { click(chart, point5, Qt::RightButton); }, {}},
      {"click on the title",
       [&] { doubleClick(chart, QPointF(chart.width() / 2.0, chart.height() - 3)); },
       {}},
  };
  for (const auto &c : cases) {
    log.events.clear();
    c.action();
    EXPECT_EQ(log.events, c.events) << c.what;
  }
}

TEST(ChartWidget, LosingTheFocusToAnotherControlRaisesLostFocus) {
  QWidget window;
  auto *chart = new ChartWidget(&window);
  auto *other = new QLineEdit(&window);
  auto *box = new QVBoxLayout(&window);
  box->addWidget(chart);
  box->addWidget(other);
  EventLog log(*chart);
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(window.isActiveWindow());

  chart->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(chart->hasFocus());
  EXPECT_TRUE(log.events.empty());
  other->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(log.events, std::vector<std::string>{"lost focus"});

  // A menu opening over the window or another window taking over is no move to another
  // control of this window.
  const struct {
    Qt::FocusReason reason;
    bool raises;
  } reasons[] = {{Qt::MouseFocusReason, true},
                 {Qt::TabFocusReason, true},
                 {Qt::PopupFocusReason, false},
                 {Qt::ActiveWindowFocusReason, false}};
  for (const auto &r : reasons) {
    log.events.clear();
    QFocusEvent out(QEvent::FocusOut, r.reason);
    QApplication::sendEvent(chart, &out);
    EXPECT_EQ(log.events.size(), r.raises ? 1u : 0u) << r.reason;
  }
}

} // namespace
