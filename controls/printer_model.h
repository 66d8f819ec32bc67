// The printer as the calendar page is written on it: a text printer with a movable print
// position, one font face of which only the size is ever set, tab columns, circles and an
// end of document. The model keeps the position and the size; what it draws and how wide a
// text is come from a backend: the computer's printer, a PDF file, or a recorder in tests.
#pragma once

#include <QColor>
#include <QLocale>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One thing put on the page. Positions are in twips (1/1440 inch) from the top-left corner
// of the printable area.
struct PrintOp {
  enum class Kind { Text, Circle };
  Kind kind = Kind::Text;
  QPointF at;             // text: the print position it starts at (top of its line); circle: centre
  double fontSize = 0;    // text: points
  QString text;           // text only
  double radius = 0;      // circle only, twips
  std::optional<QColor> fill; // circle only: the solid fill; none for an outline alone
  bool operator==(const PrintOp &) const = default;
};

// How a text measures on the page, in twips, for a font size in points.
class PrintMetrics {
public:
  virtual ~PrintMetrics() = default;
  virtual double textWidth(const QString &text, double points) const = 0;
  virtual double lineHeight(double points) const = 0;
  virtual double averageCharWidth(double points) const = 0;
};

// What became of a page at its end.
struct PrintOutcome {
  bool done = false;
  QString savedFile; // the PDF file the page went to, empty when it went to a printer
  QString problem;   // why the page was not printed, for the user
};

// The surface behind the model: measures in its own fonts and takes the page's operations.
class PrinterBackend : public PrintMetrics {
public:
  virtual void setLandscape() = 0;
  virtual void text(const PrintOp &op) = 0;
  virtual void circle(const PrintOp &op) = 0;
  // Ends the document, so that the page is printed. Only then does anything leave the
  // program: a page that fails on the way is not half printed.
  virtual PrintOutcome endDocument() = 0;
};

class PrinterModel {
public:
  explicit PrinterModel(PrinterBackend &backend) : backend_(backend) {}

  double currentX() const { return x_; }
  double currentY() const { return y_; }
  QPointF position() const { return {x_, y_}; }
  double fontSize() const { return size_; }
  void setFontSize(double points) { size_ = points; }
  void setLandscape() { backend_.setLandscape(); }

  // Prints the text at the print position and leaves the position behind it.
  void print(const QString &text);
  // Prints the text, then moves to the start of the next line at the current size.
  void printLine(const QString &text = {});
  // Moves to print column n (1 is x = 0; columns as wide as the average character of the
  // current size); when the position is already past it, to column n of the next line.
  void tab(int n);
  // Draws a circle, with a black outline and the fill when one is given, and leaves the
  // print position at its centre.
  void circle(QPointF centre, double radius, std::optional<QColor> fill = std::nullopt);
  // Moves the print position by drawing a circle of one twip there.
  void moveTo(double x, double y) { circle({x, y}, 1); }
  // The width of a text at a size, as this printer's font prints it.
  double textWidth(const QString &text, double points) const {
    return backend_.textWidth(text, points);
  }
  double averageCharWidth(double points) const { return backend_.averageCharWidth(points); }
  PrintOutcome endDocument() { return backend_.endDocument(); }

private:
  PrinterBackend &backend_;
  double x_ = 0;
  double y_ = 0;
  double size_ = 10;
};

class QPagedPaintDevice;
class QFont;
class QFontMetricsF;

// A backend that paints with QPainter on a QPrinter or a PDF file, in the application's
// font face, measured on that device itself so that the tabs and widths the page is laid out
// with are the ones it prints with. It keeps the page's operations and paints them all at the
// end of the document, shrunk as a whole when the page would not fit the paper's printable
// area.
class PaintedPrinter : public PrinterBackend {
public:
  ~PaintedPrinter() override;
  double textWidth(const QString &text, double points) const override;
  double lineHeight(double points) const override;
  double averageCharWidth(double points) const override;
  void setLandscape() override;
  void text(const PrintOp &op) override { ops_.push_back(op); }
  void circle(const PrintOp &op) override { ops_.push_back(op); }
  PrintOutcome endDocument() override;

  // The part of the page that its operations cover, in twips from the printable area's
  // corner: what the fit to the paper is worked out from.
  QRectF extent() const;
  // The paper, its orientation and the printable area on it.
  QPageLayout pageLayout() const;

protected:
  explicit PaintedPrinter(QPagedPaintDevice &device);
  // Called after the painting, which `painted` tells went well: finishes the output and
  // fills in `outcome`.
  virtual void finish(bool painted, PrintOutcome &outcome) = 0;

private:
  QFont fontOf(double points) const;
  const QFontMetricsF &metrics(double points) const;
  double twipsPerPixel() const;
  QPagedPaintDevice &device_;
  std::vector<PrintOp> ops_;
  mutable std::vector<std::pair<double, std::unique_ptr<QFontMetricsF>>> metrics_;
};

// The page to the computer's default printer, or nullptr with `problem` set when the
// printer cannot be used.
std::unique_ptr<PaintedPrinter> makeDefaultPrinter(const QString &jobName, QString &problem);

// The page to a PDF file at `path`, written in full or not at all, on the paper a printer
// would have in `region`; nullptr with `problem` set when the file cannot be written there.
std::unique_ptr<PaintedPrinter> makePdfPrinter(const QString &path, const QString &title,
                                               QString &problem,
                                               const QLocale &region = QLocale::system());

// Where "Print" sends a page.
class PrintDestination {
public:
  virtual ~PrintDestination() = default;
  // A printer for one page named `documentName`, or nullptr with `problem` saying why there
  // is none.
  virtual std::unique_ptr<PrinterBackend> open(const QString &documentName, QString &problem) = 0;
};

// The computer's default printer when it has one, otherwise a PDF file in the documents
// folder named after the document (with a number added rather than replacing a file).
class SystemPrintDestination : public PrintDestination {
public:
  // An empty folder stands for the user's documents folder; tests name one of their own and
  // may leave the printers out.
  explicit SystemPrintDestination(QString documentsFolder = {}, bool usePrinters = true)
      : folder_(std::move(documentsFolder)), usePrinters_(usePrinters) {}
  std::unique_ptr<PrinterBackend> open(const QString &documentName, QString &problem) override;

  // The file a PDF of `documentName` goes to in `folder`: the first name not taken yet.
  static QString freePdfPath(const QString &folder, const QString &documentName);

private:
  QString folder_;
  bool usePrinters_;
};
