#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// The main window's prediction chart: one series of values from 0 to 100, one row per day,
// drawn in one of eight chart types. Rows count from 1, and so do the point numbers that the
// click events report, so that point n is row n.
class ChartWidget : public QWidget {
  Q_OBJECT

public:
  // The chart-type numbers the program stores and offers in its menu; they must not change,
  // because a stored chart type is read back as one of these numbers.
  enum ChartType : int {
    Bar3d = 0,
    Bar2d = 1,
    Line3d = 2,
    Line2d = 3,
    Area3d = 4,
    Area2d = 5,
    Step3d = 6,
    Step2d = 7,
  };
  static constexpr int kChartTypeCount = 8;

  // The chart's place in the main window at its design size, in twips (15 to a pixel).
  static constexpr int kDesignWidthTwips = 4800;
  static constexpr int kDesignHeightTwips = 4500;

  struct Hit {
    enum class Kind { Nothing, Plot, Point };
    Kind kind = Kind::Nothing;
    int point = 0; // the row, from 1, when kind is Point
  };

  explicit ChartWidget(QWidget *parent = nullptr);

  int chartType() const { return type_; }
  // Takes one of the eight numbers above; any other number leaves the type as it was and
  // answers false.
  bool setChartType(int type);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  // New rows start with an empty label and the value 0; a count below 0 counts as 0.
  void setRowCount(int count);
  // Reads of a row outside 1..rowCount() give an empty label and 0; writes there are ignored.
  QString rowLabel(int row) const;
  void setRowLabel(int row, const QString &label);
  double rowValue(int row) const;
  // The value is kept as given; the drawing holds it to the value axis, 0 to 100.
  void setRowValue(int row, double value);

  // The solid backdrop colour as a blue-green-red number: red in the low byte.
  int backdropColor() const { return backdrop_; }
  void setBackdropColor(int bgr);

  // Events. A click on a point selects it, a double click activates it; a click or double
  // click inside the plot but beside the points selects or activates the plot. The chart
  // losing the keyboard focus to another control raises onLostFocus.
  std::function<void(int point)> onPointSelected;
  std::function<void(int point)> onPointActivated;
  std::function<void()> onPlotSelected;
  std::function<void()> onPlotActivated;
  std::function<void()> onLostFocus;

  // What a mouse click at pos (widget pixels) falls on.
  Hit hitTest(QPointF pos) const;
  // The front face of the plot: rows run across it from left to right, and the values from 0
  // at its bottom edge to 100 at its top edge.
  QRectF plotRect() const;
  // A spot inside the drawing of a point that a click selects it at; none for a row that
  // does not exist.
  std::optional<QPointF> pointAnchor(int point) const;

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  struct Row {
    QString label;
    double value = 0;
  };
  struct Layout;
  struct Scene;

  Layout layout() const;
  Scene scene(const Layout &lay) const;
  bool raiseClickEvent(QMouseEvent *event, bool activated);

  std::vector<Row> rows_;
  int type_ = Bar2d;
  int backdrop_ = 0xFFFFFF;
};
