// Draws the prediction chart in each of its types to PNG files, so that a person can check
// how it looks at the main window's design size and maximised on a 1920 by 1080 screen.
//
//   chart_gallery <folder>
#include "controls/chart_widget.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

struct TypeName {
  int type;
  const char *name;
};

const TypeName kTypes[] = {
    {ChartWidget::Bar3d, "3d_bar"},   {ChartWidget::Bar2d, "2d_bar"},
    {ChartWidget::Line3d, "3d_line"}, {ChartWidget::Line2d, "2d_line"},
    {ChartWidget::Area3d, "3d_area"}, {ChartWidget::Area2d, "2d_area"},
    {ChartWidget::Step3d, "3d_step"}, {ChartWidget::Step2d, "2d_step"},
};

// A made-up run of predictions with the four steps of the scale, good days bunched around two
// moon events, as the chart shows them.
const int kSampleValues[] = {0, 0,  33, 0,  0, 0,  33, 33, 66,  66,  100, 100, 66, 33, 0,
                             0, 0,  0,  33, 0, 33, 33, 66, 100, 66,  100, 66,  33, 33, 0,
                             0, 33, 0,  0,  0, 0,  33, 66, 66,  100, 100, 66,  33, 0,  0,
                             0, 0,  33, 0,  0, 33, 66, 66, 100, 100, 66,  33,  33, 0,  0};

// The design client area of the main window is 9435 by 6060 twips (629 by 404 pixels); a
// maximised window on a 1920 by 1080 screen leaves about 1920 by 1017 pixels to the client.
constexpr double kMaximisedX = 1920.0 / 629.0;
constexpr double kMaximisedY = 1017.0 / 404.0;

bool render(ChartWidget &chart, QSize size, const QString &path) {
  chart.resize(size);
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  chart.render(&image);
  return image.save(path);
}

void fill(ChartWidget &chart, int rows) {
  chart.setRowCount(rows);
  const QDate first(1999, 3, 21);
  for (int i = 1; i <= rows; ++i) {
    const QDate day = first.addDays(i - 1);
    chart.setRowLabel(i, QStringLiteral("%1/%2").arg(day.month()).arg(day.day()));
    chart.setRowValue(i, kSampleValues[(i - 1) % std::size(kSampleValues)]);
  }
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: chart_gallery <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "chart_gallery: cannot create %s\n", argv[1]);
    return 1;
  }

  ChartWidget chart;
  const QSize design(ChartWidget::kDesignWidthTwips / 15, ChartWidget::kDesignHeightTwips / 15);
  const QSize maximised(qRound(design.width() * kMaximisedX),
                        qRound(design.height() * kMaximisedY));

  struct Picture {
    int type;
    int rows;
    QSize size;
    QString file;
    int backdrop = 12615680; // the program's default chart colour
  };
  std::vector<Picture> pictures;
  for (const TypeName &t : kTypes)
    pictures.push_back({t.type, 30, design, QStringLiteral("chart_%1.png").arg(t.name)});
  pictures.push_back(
      {ChartWidget::Bar3d, 30, maximised, QStringLiteral("chart_3d_bar_maximised.png")});
  pictures.push_back(
      {ChartWidget::Line2d, 60, design, QStringLiteral("chart_2d_line_60_days.png")});
  pictures.push_back(
      {ChartWidget::Step3d, 30, design, QStringLiteral("chart_3d_step_light.png"), 16777215});

  int failures = 0;
  for (const Picture &p : pictures) {
    chart.setChartType(p.type);
    chart.setBackdropColor(p.backdrop);
    fill(chart, p.rows);
    const QString path = folder.filePath(p.file);
    if (!render(chart, p.size, path)) {
      std::fprintf(stderr, "chart_gallery: cannot write %s\n", qPrintable(path));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
