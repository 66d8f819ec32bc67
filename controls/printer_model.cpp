#include "controls/printer_model.h"

#include "platform/safe_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>

// ---- The model --------------------------------------------------------------------------

void PrinterModel::print(const QString &text) {
  if (text.isEmpty()) return;
  PrintOp op;
  op.kind = PrintOp::Kind::Text;
  op.at = position();
  op.fontSize = size_;
  op.text = text;
  backend_.text(op);
  x_ += backend_.textWidth(text, size_);
}

void PrinterModel::printLine(const QString &text) {
  print(text);
  x_ = 0;
  y_ += backend_.lineHeight(size_);
}

void PrinterModel::tab(int n) {
  const double column = std::max(n - 1, 0) * backend_.averageCharWidth(size_);
  // A hair of tolerance: a position that sits on the column after adding up widths is not
  // past it.
  if (x_ > column + 1e-6) y_ += backend_.lineHeight(size_);
  x_ = column;
}

void PrinterModel::circle(QPointF centre, double radius, std::optional<QColor> fill) {
  PrintOp op;
  op.kind = PrintOp::Kind::Circle;
  op.at = centre;
  op.radius = radius;
  op.fill = fill;
  backend_.circle(op);
  x_ = centre.x();
  y_ = centre.y();
}

// ---- Painting on a printer or a PDF -------------------------------------------------------

PaintedPrinter::PaintedPrinter(QPagedPaintDevice &device) : device_(device) {}

PaintedPrinter::~PaintedPrinter() = default;

QFont PaintedPrinter::fontOf(double points) const {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(points);
  return font;
}

const QFontMetricsF &PaintedPrinter::metrics(double points) const {
  for (const auto &[size, m] : metrics_)
    if (size == points) return *m;
  metrics_.emplace_back(points, std::make_unique<QFontMetricsF>(fontOf(points), &device_));
  return *metrics_.back().second;
}

double PaintedPrinter::twipsPerPixel() const {
  return 1440.0 / device_.logicalDpiX();
}

double PaintedPrinter::textWidth(const QString &text, double points) const {
  return metrics(points).horizontalAdvance(text) * twipsPerPixel();
}

double PaintedPrinter::lineHeight(double points) const {
  return metrics(points).lineSpacing() * twipsPerPixel();
}

double PaintedPrinter::averageCharWidth(double points) const {
  return metrics(points).averageCharWidth() * twipsPerPixel();
}

void PaintedPrinter::setLandscape() {
  device_.setPageOrientation(QPageLayout::Landscape);
}

QRectF PaintedPrinter::extent() const {
  QRectF covered;
  for (const PrintOp &op : ops_) {
    const QRectF box =
        op.kind == PrintOp::Kind::Text
            ? QRectF(op.at, QSizeF(textWidth(op.text, op.fontSize), lineHeight(op.fontSize)))
            : QRectF(op.at - QPointF(op.radius, op.radius), QSizeF(2 * op.radius, 2 * op.radius));
    covered = covered.isNull() ? box : covered.united(box);
  }
  return covered;
}

QPageLayout PaintedPrinter::pageLayout() const {
  return device_.pageLayout();
}

PrintOutcome PaintedPrinter::endDocument() {
  const double perPixel = twipsPerPixel();
  const QRectF printable = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
  const QRectF covered = extent();
  // Fonts differ from one computer to the next; a page that comes out wider or taller than
  // the paper is shrunk as a whole rather than cut off at the edge.
  double fit = 1.0;
  if (covered.right() > 0) fit = std::min(fit, printable.width() * perPixel / covered.right());
  if (covered.bottom() > 0) fit = std::min(fit, printable.height() * perPixel / covered.bottom());

  QPainter painter;
  bool painted = painter.begin(&device_);
  if (painted) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(fit, fit);
    const auto pixels = [perPixel](QPointF twips) { return twips / perPixel; };
    for (const PrintOp &op : ops_) {
      if (op.kind == PrintOp::Kind::Text) {
        painter.setFont(fontOf(op.fontSize));
        // The print position is the top of the line; QPainter writes on the baseline.
        painter.drawText(pixels(op.at) + QPointF(0, metrics(op.fontSize).ascent()), op.text);
      } else if (op.radius > 1) {
        // The one-twip circles only move the print position: on paper they are below a
        // printer's dot, and in a PDF viewer they would show as stray specks.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(op.fill ? QBrush(*op.fill) : QBrush(Qt::NoBrush));
        const double r = op.radius / perPixel;
        painter.drawEllipse(pixels(op.at), r, r);
      }
    }
    painted = painter.end();
  }
  PrintOutcome outcome;
  finish(painted, outcome);
  return outcome;
}

namespace {

class PrinterPage : public PaintedPrinter {
public:
  explicit PrinterPage(std::unique_ptr<QPrinter> printer)
      : PaintedPrinter(*printer), printer_(std::move(printer)) {}

protected:
  void finish(bool painted, PrintOutcome &outcome) override {
    outcome.done = painted && printer_->printerState() != QPrinter::Error &&
                   printer_->printerState() != QPrinter::Aborted;
    if (!outcome.done)
      outcome.problem = QStringLiteral("The printer \"%1\" did not take the calendar.")
                            .arg(printer_->printerName());
  }

private:
  std::unique_ptr<QPrinter> printer_;
};

class PdfPage : public PaintedPrinter {
public:
  PdfPage(QString path, std::unique_ptr<QBuffer> buffer, std::unique_ptr<QPdfWriter> writer)
      : PaintedPrinter(*writer), path_(std::move(path)), buffer_(std::move(buffer)),
        writer_(std::move(writer)) {}

protected:
  void finish(bool painted, PrintOutcome &outcome) override {
    // The painter's end has written the whole document into the buffer; it reaches the disk
    // in one checked step, so a full disk leaves no broken file and is reported.
    QString reason = QStringLiteral("the page could not be drawn");
    if (painted && replaceFile(path_, buffer_->data(), reason)) {
      outcome.done = true;
      outcome.savedFile = path_;
      return;
    }
    outcome.problem = QStringLiteral("The calendar could not be saved as \"%1\": %2")
                          .arg(QDir::toNativeSeparators(path_), reason);
  }

private:
  QString path_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

} // namespace

std::unique_ptr<PaintedPrinter> makeDefaultPrinter(const QString &jobName, QString &problem) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    problem = QStringLiteral("No printer is set up on this computer.");
    return nullptr;
  }
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!printer->isValid()) {
    problem = QStringLiteral("The printer \"%1\" cannot be used.").arg(info.printerName());
    return nullptr;
  }
  printer->setDocName(jobName);
  return std::make_unique<PrinterPage>(std::move(printer));
}

std::unique_ptr<PaintedPrinter> makePdfPrinter(const QString &path, const QString &title,
                                               QString &problem, const QLocale &region) {
  // Drawn in memory and put in its place in one step at the end, so that a page that fails
  // on the way leaves no broken file. The folder is checked now, before the page is started.
  if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
    problem = QStringLiteral("The calendar cannot be saved as \"%1\": the folder cannot be "
                             "written.")
                  .arg(QDir::toNativeSeparators(path));
    return nullptr;
  }
  auto file = std::make_unique<QBuffer>();
  file->open(QIODevice::WriteOnly);
  auto writer = std::make_unique<QPdfWriter>(file.get());
  writer->setResolution(1200);
  // The paper a printer would have here: Letter where the region measures in inches.
  if (region.measurementSystem() == QLocale::ImperialUSSystem)
    writer->setPageSize(QPageSize(QPageSize::Letter));
  writer->setTitle(title);
  writer->setCreator(QGuiApplication::applicationDisplayName());
  return std::make_unique<PdfPage>(path, std::move(file), std::move(writer));
}

// ---- Choosing where a page goes ---------------------------------------------------------

QString SystemPrintDestination::freePdfPath(const QString &folder, const QString &documentName) {
  const QDir dir(folder);
  QString path = dir.filePath(documentName + QStringLiteral(".pdf"));
  for (int n = 2; QFileInfo::exists(path) && n < 10000; ++n)
    path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(documentName).arg(n));
  return path;
}

std::unique_ptr<PrinterBackend> SystemPrintDestination::open(const QString &documentName,
                                                             QString &problem) {
  if (usePrinters_) {
    QString printerProblem;
    if (auto printer = makeDefaultPrinter(documentName, printerProblem)) return printer;
  }
  const QString folder = folder_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : folder_;
  const QString shown = QDir::toNativeSeparators(folder);
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    problem = QStringLiteral("No printer is set up on this computer, and the calendar cannot be "
                             "saved as a PDF file either: the folder \"%1\" cannot be made.")
                  .arg(shown);
    return nullptr;
  }
  QString fileProblem;
  if (auto pdf = makePdfPrinter(freePdfPath(folder, documentName), documentName, fileProblem))
    return pdf;
  problem = QStringLiteral("No printer is set up on this computer, and the calendar cannot be "
                           "saved as a PDF file either: %1")
                .arg(fileProblem);
  return nullptr;
}
