// The page in the printer's real fonts: laid out with the metrics of a PDF file, then
// written to one and read back with pdftotext.
#include "printing/calendar_page.h"
#include "tests/support/full_disk.h"
#include "tests/support/recording_printer.h"

#include "solunar/display.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using quillmere::CalendarPage;

namespace {

// Prints one demanding month with all options on, either to a recorder that borrows the PDF's font
// metrics or to the PDF itself. Both go through printOn(), so what the recorder holds can be
// compared with what the file contains.
class PrintedPdf : public ::testing::Test {
protected:
  PrintedPdf() {
    // Sydney, ten hours ahead of Greenwich.
    state.place.latitude = -(33 + 52 / 60.0);
    // East is positive and south negative: 151 degrees 12 minutes becomes 151.2, and the latitude
    // about -33.87. Dividing by 60.0 matters, as 12 / 60 in whole numbers is 0.
    state.place.longitude = 151 + 12 / 60.0;
    state.place.Gmt = 10;
    // The same offset as Gmt with its sign turned; the two have to be changed together.
    state.place.GMTvar = -10;
    // The calculations write their results to a display; this one discards them, since only the
    // page matters here.
    state.setDisplay(&nowhere);
    path = folder.filePath(QStringLiteral("March 2025.pdf"));
    QString problem;
    pdf = makePdfPrinter(path, QStringLiteral("Quillmere Calendar"), problem);
    // An ASSERT cannot be used in a constructor, so the failure is noted here and the tests check
    // the pointer again before using it.
    EXPECT_NE(pdf, nullptr) << problem.toStdString();
  }

  // Prints March 2025, which needs a sixth week, with every option on.
  PrintOutcome printOn(PrinterBackend &backend) {
    // The model and the page last for this call only, so a second print starts from the top of a
    // new page on the given backend.
    PrinterModel model(backend);
    CalendarPage page(state, model);
    // The 1st is a Saturday and weeks begin on Sunday: six empty cells and 31 days make 37, more
    // than the 35 of five weeks.
    page.month = 3;
    page.year = 2025;
    page.options = {true, true, true, true, true};
    page.location = {"33", "52", "S", "151", "12", "E", "10", "AUS Eastern Standard Time"};
    page.website = QStringLiteral("https://example.org/quillmere");
    const PrintOutcome outcome = page.print();
    // Copied out because the page is gone once the function returns, and the cell test needs to
    // know where the header ends.
    firstRowTop = page.firstRowTop;
    return outcome;
  }

  // Stands before the state that is given its address, and the folder before the printer that
  // writes into it. Members are destroyed in reverse order, so what is used outlives its user.
  solunar::NullDisplay nowhere;
  solunar::SolunarState state{solunar::Flavor::Main};
  QTemporaryDir folder;
  QString path;
  std::unique_ptr<PaintedPrinter> pdf;
  double firstRowTop = 0;
};

TEST_F(PrintedPdf, DayLinesStayInTheirCellsAndTheWeekdaysOnTheColumns) {
  ASSERT_NE(pdf, nullptr);
  // Built on the PDF printer, the recorder measures text in its real fonts without writing to the
  // file.
  RecordingPrinter laidOut(*pdf);
  printOn(laidOut);
  // A cell is twelve average characters wide at 20 points, whatever the size of the text inside
  // it.
  const double cell = 12 * pdf->averageCharWidth(20);
  ASSERT_GT(cell, 0);
  int cellTexts = 0;
  for (const PrintOp &op : laidOut.texts()) {
    // The cells' lines and moon labels: everything below the header and above the legends
    // at the small sizes.
    if (op.at.y() < firstRowTop || op.fontSize > 7 || op.text.trimmed().isEmpty()) continue;
    ++cellTexts;
    // The column follows from where the text begins. With a cell of 2400, a text at 5000 lies in
    // column 3 and must end by 7200.
    const int column = static_cast<int>(op.at.x() / cell) + 1;
    const double right = op.at.x() + pdf->textWidth(op.text, op.fontSize);
    // The small allowance is for rounding in the sums, not for overhang.
    EXPECT_LE(right, column * cell + 0.01) << op.text.toStdString() << " in column " << column;
  }
  // Four lines in each of 31 cells make 124, and the moon labels add more. Without this count, a
  // filter that let nothing through would pass.
  EXPECT_GT(cellTexts, 4 * 31);
  const QStringList weekdays{" Mon", " Tue", " Wed", " Thu", " Fri", " Sat"};
  for (int c = 0; c < 6; ++c) {
    const PrintOp *name = laidOut.findText(weekdays[c]);
    ASSERT_NE(name, nullptr);
    // Sunday stands at the left margin and is left out, so Monday, with c = 0, begins one cell in
    // and Saturday six.
    EXPECT_NEAR(name->at.x(), (c + 1) * cell, 0.01) << weekdays[c].toStdString();
  }
}

TEST_F(PrintedPdf, TheFileHoldsEachDaysLines) {
  ASSERT_NE(pdf, nullptr);
  // The first run gives the texts to look for and the second writes the file; both use the same
  // state and month.
  RecordingPrinter laidOut(*pdf);
  printOn(laidOut);
  const PrintOutcome outcome = printOn(*pdf);
  ASSERT_TRUE(outcome.done) << outcome.problem.toStdString();
  EXPECT_EQ(outcome.savedFile, path);
  // The whole page fits the paper without shrinking much.
  const QRectF covered = pdf->extent();
  // The extent is in twips, twenty to a point, so 10000 is 500 points or nearly seven inches.
  EXPECT_GT(covered.width(), 10000);

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // A missing tool fails the test instead of letting it pass unchecked.
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
  QProcess reader;
  // The last argument sends the text to standard output, where it is read without a second file.
  reader.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
  ASSERT_TRUE(reader.waitForFinished(30000));
  ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  // pdftotext pads with blanks to imitate the layout, and the page's own lines hold runs of them
  // too. Reducing both sides to single blanks lets them be compared.
  const auto collapse = [](QString text) {
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  };
  const QString printed = collapse(QString::fromUtf8(reader.readAllStandardOutput()));
  EXPECT_TRUE(printed.contains(QStringLiteral("Quillmere Solunar Fishing Calendar")));
  EXPECT_TRUE(printed.contains(QStringLiteral("March 2025")));
  EXPECT_TRUE(printed.contains(QStringLiteral("Location: Lat: 33. 52' S Lon: 151. 12' E")));

  // The four lines of the 19th, as the page laid them out.
  const QList<PrintOp> texts = laidOut.texts();
  // Stays -1 when the 19th has no number on the page, which the assertion after the loop catches.
  qsizetype at = -1;
  for (qsizetype i = 0; i < texts.size(); ++i)
    if (texts[i].fontSize == 20 && texts[i].text == QStringLiteral(" 19")) at = i;
  ASSERT_GE(at, 0);
  QStringList lines;
  // Takes the next four small texts that hold a colon and a blank and are longer than ten
  // characters, which passes over rulings, moon names and stars.
  for (qsizetype i = at + 1; i < texts.size() && lines.size() < 4; ++i)
    if (texts[i].fontSize <= 7 && texts[i].text.contains(QLatin1Char(':')) &&
        texts[i].text.contains(QLatin1Char(' ')) && texts[i].text.size() > 10)
      lines << collapse(texts[i].text).trimmed();
  ASSERT_EQ(lines.size(), 4);
  for (const QString &line : lines)
    EXPECT_TRUE(printed.contains(line)) << line.toStdString();
}

// Prints the page once to learn its size, then again under a limit one byte smaller. A file of
// 50000 bytes would get room for 49999, so the failure comes at the very end, where it is easiest
// to miss.
TEST_F(PrintedPdf, APageTheDiskCannotHoldIsToldAndLeavesNoFile) {
  ASSERT_NE(pdf, nullptr);
  ASSERT_TRUE(printOn(*pdf).done);
  const qint64 whole = QFileInfo(path).size();
  ASSERT_GT(whole, 1);
  const QString second = folder.filePath(QStringLiteral("March 2025 again.pdf"));
  QString problem;
  const auto again = makePdfPrinter(second, QStringLiteral("Quillmere Calendar"), problem);
  ASSERT_NE(again, nullptr) << problem.toStdString();
  // Declared outside the block because the limit has to end with the block, before the outcome and
  // the folder are looked at.
  PrintOutcome outcome;
  {
    // Room for all of the page but its last byte: the disk is full as the file is finished.
    const FullDisk disk(static_cast<rlim_t>(whole - 1));
    // Without a working limit the second print would succeed and the test would be checking the
    // wrong thing.
    ASSERT_TRUE(disk.active());
    outcome = printOn(*again);
  }
  EXPECT_FALSE(outcome.done);
  EXPECT_TRUE(outcome.savedFile.isEmpty());
  EXPECT_TRUE(outcome.problem.contains(QStringLiteral("could not be saved")))
      << outcome.problem.toStdString();
  // Neither a cut-off page nor a temporary file may remain, just the page from the first print.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
            QStringList{QStringLiteral("March 2025.pdf")});
}

// What a poppler tool makes of a PDF file: its standard output, or nothing when it fails.
QByteArray popplerOutput(const QString &tool, const QStringList &arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  // The function returns a value, so an ASSERT, which returns nothing, cannot be used here.
  EXPECT_FALSE(program.isEmpty()) << tool.toStdString() << " (poppler-utils) is needed";
  QProcess reader;
  reader.start(program, arguments);
  // The exit code means something only once the program has finished, so the wait is checked
  // first. A failure is recorded and the caller goes on with empty output.
  if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << ": " << reader.readAllStandardError().toStdString();
    return {};
  }
  return reader.readAllStandardOutput();
}

// A page that does not fit the paper: `lines` lines of `words` words at 20 points, and a disc
// beyond the end of the last line and below it, where the page reaches furthest.
struct Oversize {
  const char *name;
  int lines;
  int words;
};

// The model shrinks a page that is too large when the document ends, so the result can be measured
// only in the finished file.
class PageOnPaper : public ::testing::TestWithParam<Oversize> {};

TEST_P(PageOnPaper, EveryTextAndDiscLiesInsideThePrintableArea) {
  const Oversize &c = GetParam();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("page.pdf"));
  QString problem;
  const auto pdf = makePdfPrinter(path, QStringLiteral("Oversize"), problem);
  ASSERT_NE(pdf, nullptr) << problem.toStdString();
  PrinterModel model(*pdf);
  model.setLandscape();
  model.setFontSize(20);
  QStringList words;
  for (int line = 1; line <= c.lines; ++line) {
    QStringList onLine;
    // Each word names its line and place, as in "L2W3", so a missing, repeated or misplaced word
    // can be told from the others.
    for (int word = 1; word <= c.words; ++word)
      onLine << QStringLiteral("L%1W%2").arg(line).arg(word);
    model.printLine(onLine.join(QLatin1Char(' ')));
    words << onLine;
  }
  // Taken before the disc is drawn, because the disc is placed from the corner of the text.
  const QRectF text = pdf->extent();
  // The centre lies 300 twips beyond the corner and the radius is 150, so the disc reaches 450
  // twips past the text both ways. A scale worked out from the text alone would cut it off.
  model.circle(text.bottomRight() + QPointF(300, 300), 150, QColor(Qt::black));
  ASSERT_TRUE(model.endDocument().done);

  // In points from the paper's top-left corner, as the poppler tools measure.
  const QPageLayout layout = pdf->pageLayout();
  const QRectF printable = layout.paintRect(QPageLayout::Point);
  const QRectF paper = layout.fullRect(QPageLayout::Point);
  // Dividing by 20 turns twips into points. Had the page fitted unshrunk, the checks below would
  // prove nothing.
  ASSERT_TRUE(paper.width() < text.width() / 20 || paper.height() < text.height() / 20)
      << "the page fits the paper as it is";

  // Every word is on the paper once, inside the printable area.
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
  QStringList found;
  const QString boxes =
      QString::fromUtf8(popplerOutput(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
  for (auto m = word.globalMatch(boxes); m.hasNext();) {
    const QRegularExpressionMatch w = m.next();
    const QRectF box(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                     QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
    // Half a point is allowed because the tool's word boxes are rounded.
    EXPECT_TRUE(printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
        << w.captured(5).toStdString() << " at " << box.x() << ", " << box.y();
    found << w.captured(5);
  }
  // Comparing the joined lists finds words that are lost, doubled or out of order in one step.
  EXPECT_EQ(found.join(QLatin1Char(' ')).toStdString(), words.join(QLatin1Char(' ')).toStdString());

  // Everything drawn, the disc with it, lies inside the printable area and reaches its edge:
  // the page is shrunk just enough, not cut off. At 72 dots an inch a dot is a point.
  const QString image = folder.filePath(QStringLiteral("page"));
  // With -singlefile the tool adds .png to the given name and no page number, which is the name
  // opened next.
  popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"),
                                             QStringLiteral("-gray"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), path, image});
  const QImage rendered(image + QStringLiteral(".png"));
  ASSERT_FALSE(rendered.isNull());
  // Starts empty and grows to the smallest rectangle around the pixels darker than middle grey, so
  // faint edges do not count.
  QRect ink;
  for (int y = 0; y < rendered.height(); ++y)
    for (int x = 0; x < rendered.width(); ++x)
      if (qGray(rendered.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
  EXPECT_TRUE(printable.adjusted(-1.5, -1.5, 1.5, 1.5).contains(QRectF(ink)))
      << "ink from " << ink.left() << ", " << ink.top() << " to " << ink.right() << ", "
      << ink.bottom();
  // One edge is enough: the tall page is limited by its height and the wide one by its width.
  EXPECT_TRUE(ink.right() >= printable.right() - 3 || ink.bottom() >= printable.bottom() - 3)
      << "ink ends at " << ink.right() << ", " << ink.bottom();
}

// One case goes past the paper downwards and the other sideways. At 480 twips a line, 60 lines
// come to 1440 points, far more than a landscape sheet's height.
INSTANTIATE_TEST_SUITE_P(Pages, PageOnPaper,
                         ::testing::Values(Oversize{"TooTall", 60, 3}, Oversize{"TooWide", 2, 40}),
                         [](const auto &info) { return std::string(info.param.name); });

// The region is passed in, so the result does not depend on the settings of the computer running
// the test.
TEST(PdfPaper, LetterWhereTheRegionMeasuresInInchesA4Elsewhere) {
  const struct {
    QLocale region;
    const char *size; // landscape, in points
  } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "792 x 612"},
               {QLocale(QLocale::German, QLocale::Germany), "842 x 595"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.region.name().toStdString());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    QString problem;
    const auto pdf = makePdfPrinter(path, QStringLiteral("Paper"), problem, c.region);
    ASSERT_NE(pdf, nullptr) << problem.toStdString();
    PrinterModel model(*pdf);
    // Turns the sheet, so the width comes first: Letter is 792 by 612 and A4 842 by 595.
    model.setLandscape();
    model.printLine(QStringLiteral("A page"));
    ASSERT_TRUE(model.endDocument().done);
    // Stops at "pts" because pdfinfo may add the paper's name after it.
    static const QRegularExpression pageSize(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+) pts"));
    const QRegularExpressionMatch m =
        pageSize.match(QString::fromUtf8(popplerOutput(QStringLiteral("pdfinfo"), {path})));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1).toStdString(), c.size);
  }
}

// A file with the wanted name is there already. The new page must get a name of its own, with "
// (2)" added, and the old file must keep its content.
TEST(PrintDestination, WithoutPrintersThePageGoesToANewPdfInTheFolder) {
  QTemporaryDir folder;
  SystemPrintDestination destination(folder.filePath(QStringLiteral("Documents")), false);
  QFile taken(folder.filePath(QStringLiteral("Documents/Calendar March 2025.pdf")));
  ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("Documents"))));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  taken.write("kept");
  taken.close();
  QString problem;
  auto printer = destination.open(QStringLiteral("Calendar March 2025"), problem);
  ASSERT_NE(printer, nullptr) << problem.toStdString();
  PrinterModel model(*printer);
  model.printLine(QStringLiteral("A page"));
  const PrintOutcome outcome = model.endDocument();
  ASSERT_TRUE(outcome.done) << outcome.problem.toStdString();
  EXPECT_EQ(outcome.savedFile, folder.filePath(QStringLiteral("Documents/Calendar March 2025 (2).pdf")));
  EXPECT_TRUE(QFile::exists(outcome.savedFile));
  // Opened again after printing, since an overwritten file would exist just the same and only its
  // content tells.
  ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
  EXPECT_EQ(taken.readAll(), "kept");
}

TEST(PrintDestination, AFolderThatCannotBeWrittenIsToldAndNothingStarted) {
  QTemporaryDir folder;
  // A file where the folder would have to be.
  QFile blocker(folder.filePath(QStringLiteral("Documents")));
  // Opening for writing creates the file, and a folder of that name can then not be made.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SystemPrintDestination destination(blocker.fileName(), false);
  QString problem;
  EXPECT_EQ(destination.open(QStringLiteral("Calendar"), problem), nullptr);
  // The message has to give both halves of the trouble: there is no printer, and the named folder
  // could not be used instead.
  EXPECT_TRUE(problem.contains(QStringLiteral("No printer"))) << problem.toStdString();
  EXPECT_TRUE(problem.contains(blocker.fileName())) << problem.toStdString();
}

// Follows the current position through each call. Columns count from 1, so column n begins at (n -
// 1) * 120 twips at 10 points.
TEST(PrinterModelTest, TabsMoveOnTheLineOrToTheNextAndLinesBreakByTheSize) {
  RecordingPrinter recorder;
  PrinterModel p(recorder);
  p.setFontSize(10); // columns of 120 twips, lines of 240
  p.print(QStringLiteral("abc"));
  EXPECT_EQ(p.position(), QPointF(360, 0));
  p.tab(4); // exactly where the text ended: stays on the line
  EXPECT_EQ(p.position(), QPointF(360, 0));
  // Column 3 begins at 240, but the text has reached 360, so the position drops one line of 240
  // and then goes to the column.
  p.tab(3); // already past column 3
  EXPECT_EQ(p.position(), QPointF(240, 240));
  // The break returns to the left margin and goes down one line, from 240 to 480.
  p.printLine(QStringLiteral("x"));
  EXPECT_EQ(p.position(), QPointF(0, 480));
  p.setFontSize(20);
  // The height of the break follows the size now set: 20 points give 480, so 480 becomes 960. An
  // empty line records no text.
  p.printLine();
  EXPECT_EQ(p.position(), QPointF(0, 960));
  // Drawing a circle moves the current position to its centre, so what is printed next begins
  // there.
  p.circle({500, 700}, 150, QColor(Qt::black));
  EXPECT_EQ(p.position(), QPointF(500, 700));
  p.moveTo(10, 20);
  EXPECT_EQ(p.position(), QPointF(10, 20));
  // Two texts and two circles: the empty line left nothing, and moveTo() is recorded as an
  // unfilled circle of radius 1 at its target.
  ASSERT_EQ(recorder.ops.size(), 4);
  EXPECT_EQ(recorder.ops[0], (PrintOp{PrintOp::Kind::Text, {0, 0}, 10, "abc", 0, {}}));
  EXPECT_EQ(recorder.ops[2].fill, QColor(Qt::black));
  EXPECT_EQ(recorder.ops[3], (PrintOp{PrintOp::Kind::Circle, {10, 20}, 0, {}, 1, {}}));
}

} // namespace
