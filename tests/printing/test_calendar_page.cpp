// The printed month page on the recording printer, whose fixed metrics make every tab column
// 12 twips per point wide: a day cell (12 columns at 20 points) is 2880 twips.
#include "printing/calendar_page.h"
#include "tests/support/recording_printer.h"

#include "solunar/display.h"
#include "solunar/prediction_scale.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

using quillmere::CalendarPage;

namespace {

constexpr double cellWidth = 12 * 20 * RecordingPrinter::charWidthPerPoint;
// A week row: a line at 24 points, three empty lines and the separator line at 8 points.
constexpr double rowHeight = (24 + 4 * 8) * RecordingPrinter::lineHeightPerPoint;

struct Cell {
  int row = 0;
  int column = 0;
  bool operator==(const Cell &) const = default;
};

class CalendarPageTest : public ::testing::Test {
protected:
  CalendarPageTest() {
    // London, on Greenwich time.
    state.place.latitude = 51.5;
    state.place.longitude = 0;
    state.place.Gmt = 0;
    state.place.GMTvar = 0;
    state.setDisplay(&nowhere);
    page.location.gmt = QStringLiteral("0");
    page.location.zone = QStringLiteral("GMT Standard Time");
    page.website = QStringLiteral("https://example.org/quillmere");
  }

  void print(int month, int year, quillmere::PageOptions options = {}) {
    page.month = month;
    page.year = year;
    page.options = options;
    outcome = page.print();
  }

  // The day numbers by day, from their " d" texts at 20 points.
  std::map<int, PrintOp> dayNumbers() const {
    static const QRegularExpression number(QStringLiteral("^ (\\d{1,2})$"));
    std::map<int, PrintOp> days;
    for (const PrintOp &op : recorder.texts())
      if (op.fontSize == 20)
        if (const auto m = number.match(op.text); m.hasMatch()) {
          const int day = m.captured(1).toInt();
          EXPECT_EQ(days.count(day), 0u) << "day " << day << " printed twice";
          days[day] = op;
        }
    return days;
  }

  Cell cellOf(const PrintOp &number) const {
    return {static_cast<int>((number.at.y() - page.firstRowTop) / rowHeight) + 1,
            static_cast<int>(number.at.x() / cellWidth) + 1};
  }

  // The first text after `op` in printing order that matches.
  const PrintOp *textAfter(const PrintOp &op, const QRegularExpression &pattern) const {
    const QList<PrintOp> texts = recorder.texts();
    const qsizetype from = texts.indexOf(op);
    for (qsizetype i = from + 1; i < texts.size(); ++i)
      if (pattern.match(texts[i].text).hasMatch()) return &recorder.ops[recorder.ops.indexOf(texts[i])];
    return nullptr;
  }

  solunar::NullDisplay nowhere;
  solunar::SolunarState state{solunar::Flavor::Main};
  RecordingPrinter recorder;
  PrinterModel model{recorder};
  CalendarPage page{state, model};
  PrintOutcome outcome;
};

constexpr quillmere::PageOptions allOptions{true, true, true, true, true};
constexpr quillmere::PageOptions noOptions{false, false, false, false, false};

struct MonthCase {
  const char *name;
  int month;
  int year;
  int days;
  Cell first;
  Cell last;
  Cell secondLast;
};

class MonthLayout : public CalendarPageTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(MonthLayout, EveryDayOnceInItsCellWithinFiveRows) {
  const MonthCase &c = GetParam();
  print(c.month, c.year, noOptions);
  const auto days = dayNumbers();
  ASSERT_EQ(days.size(), static_cast<size_t>(c.days));
  EXPECT_EQ(days.begin()->first, 1);
  EXPECT_EQ(days.rbegin()->first, c.days);
  EXPECT_EQ(cellOf(days.at(1)), c.first);
  EXPECT_EQ(cellOf(days.at(c.days)), c.last);
  EXPECT_EQ(cellOf(days.at(c.days - 1)), c.secondLast);
  for (const auto &[day, op] : days) {
    const Cell cell = cellOf(op);
    EXPECT_GE(cell.row, 1) << day;
    EXPECT_LE(cell.row, 5) << day;
  }
  // No two days share a cell.
  std::map<std::pair<int, int>, int> used;
  for (const auto &[day, op] : days) {
    const Cell cell = cellOf(op);
    EXPECT_EQ((used[{cell.row, cell.column}]++), 0) << "day " << day;
  }
  EXPECT_EQ(recorder.landscapeCalls, 1);
  EXPECT_EQ(recorder.endCalls, 1);
  EXPECT_TRUE(outcome.done);
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthLayout,
    ::testing::Values(
        MonthCase{"FirstOnSunday", 9, 2024, 30, {1, 1}, {5, 2}, {5, 1}},
        MonthCase{"FirstOnSaturday30Days", 6, 2024, 30, {1, 7}, {1, 1}, {5, 7}},
        MonthCase{"FirstOnSaturday31Days", 3, 2025, 31, {1, 7}, {1, 2}, {1, 1}},
        MonthCase{"FirstOnFriday31Days", 8, 2025, 31, {1, 6}, {1, 1}, {5, 7}},
        MonthCase{"CommonFebruaryFromSunday", 2, 2015, 28, {1, 1}, {4, 7}, {4, 6}},
        MonthCase{"LeapFebruaryFromThursday", 2, 2024, 29, {1, 5}, {5, 5}, {5, 4}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CalendarPageTest, LegendsStartAtTheSamePlaceWhateverTheMonthNeeds) {
  // A month with a sixth week moves back to its row before the legends.
  print(3, 2025, allOptions);
  const PrintOp *withSixthWeek = recorder.findText(QStringLiteral("     Fishing Prediction Legend:"));
  ASSERT_NE(withSixthWeek, nullptr);
  const QPointF sixthWeekPlace = withSixthWeek->at;
  recorder.ops.clear();
  PrinterModel fresh(recorder);
  CalendarPage february(state, fresh);
  february.month = 2;
  february.year = 2015;
  february.print();
  const PrintOp *plain = recorder.findText(QStringLiteral("     Fishing Prediction Legend:"));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->at, sixthWeekPlace);
  // Below six rows, the header and one line at 10 points.
  EXPECT_DOUBLE_EQ(plain->at.y(), february.firstRowTop + 5 * rowHeight +
                                      10 * RecordingPrinter::lineHeightPerPoint);
}

TEST_F(CalendarPageTest, HeaderLinesAndWeekdaysOnTheDayColumns) {
  print(12, 2024, noOptions);
  const QList<PrintOp> texts = recorder.texts();
  ASSERT_GE(texts.size(), 10);
  EXPECT_EQ(texts[0].text, QStringLiteral("Quillmere Solunar Fishing Calendar"));
  EXPECT_EQ(texts[0].at, QPointF(26 * 240, 0));
  EXPECT_EQ(texts[1].text, QStringLiteral("   December 2024"));
  EXPECT_EQ(texts[1].at.y(), 2 * 480);
  EXPECT_EQ(texts[2].text, QStringLiteral("  Sun"));
  const QStringList names{" Mon", " Tue", " Wed", " Thu", " Fri", " Sat"};
  // December 2024 begins on a Sunday, so days 1 to 7 stand in the seven columns.
  const auto days = dayNumbers();
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(texts[3 + c].text, names[c]);
    EXPECT_EQ(texts[3 + c].at.x(), days.at(c + 2).at.x()) << names[c].toStdString();
  }
  EXPECT_EQ(texts[9].text, QStringLiteral("  ") + QString(135, QLatin1Char('_')));
  EXPECT_EQ(texts[9].fontSize, 12);
  // The grid starts below the underscores.
  EXPECT_DOUBLE_EQ(page.firstRowTop, texts[9].at.y() + 12 * RecordingPrinter::lineHeightPerPoint);
}

TEST_F(CalendarPageTest, WithEveryOptionClearACellIsItsNumberAlone) {
  print(6, 2024, noOptions);
  EXPECT_TRUE(recorder.discs().isEmpty());
  for (const PrintOp &op : recorder.texts()) {
    EXPECT_NE(op.fontSize, 7) << op.text.toStdString();
    EXPECT_NE(op.fontSize, 22) << op.text.toStdString();
  }
}

TEST_F(CalendarPageTest, PredictionMarksFollowEachNumberAndPoorPrintsTwoBlanks) {
  print(6, 2024, {true, false, false, false, false});
  const QList<PrintOp> texts = recorder.texts();
  QStringList marks;
  for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i].fontSize != 20 || !texts[i].text.startsWith(QLatin1Char(' ')) ||
        !texts[i].text.mid(1).toInt())
      continue;
    const PrintOp &mark = texts[i + 1];
    EXPECT_EQ(mark.fontSize, 22);
    // Behind the number, on its line.
    EXPECT_EQ(mark.at, QPointF(texts[i].at.x() + texts[i].text.size() * 240, texts[i].at.y()));
    marks << mark.text;
  }
  ASSERT_EQ(marks.size(), 30);
  for (const QString &m : marks)
    EXPECT_TRUE(m == "  " || m == " *" || m == " **" || m == " ***") << m.toStdString();
  EXPECT_TRUE(marks.contains(QStringLiteral("  ")));
  EXPECT_TRUE(marks.contains(QStringLiteral(" ***")));
}

TEST_F(CalendarPageTest, DataLinesStandAtTheirOffsetsBelowTheCellOrigin) {
  print(6, 2024, {false, true, true, true, false});
  const auto days = dayNumbers();
  const PrintOp &number = days.at(12); // a Wednesday, away from the first column
  const QPointF origin = number.at;
  const struct {
    const char *start;
    double offset;
  } lines[] = {{"^Maj: ", 520}, {"^Min: ", 660}, {"^S  Rise: ", 800}, {"^M  Rise: ", 940}};
  for (const auto &line : lines) {
    const PrintOp *op = textAfter(number, QRegularExpression(QString::fromLatin1(line.start)));
    ASSERT_NE(op, nullptr) << line.start;
    EXPECT_EQ(op->at, origin + QPointF(140, line.offset)) << line.start;
    EXPECT_EQ(op->fontSize, 7) << line.start;
  }
  // The texts are the day's results: the last day printed leaves its own in the state.
  const PrintOp *last = textAfter(days.at(30), QRegularExpression(QStringLiteral("^S  Rise: ")));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->text, QString::fromStdString("S  Rise: " + state.results.sunrisetext +
                                               "  Set: " + state.results.sunsettext));
  EXPECT_EQ(state.datetext, "30-6-2024");
}

TEST_F(CalendarPageTest, NoCellLineRunsIntoTheNextCell) {
  // The first column's lines start one blank further in; the page sets a line that would
  // not fit a little smaller.
  print(3, 2025, allOptions);
  const double cell = cellWidth;
  int lines = 0;
  for (const PrintOp &op : recorder.texts()) {
    if (op.fontSize > 7 || op.text.trimmed().isEmpty()) continue;
    ++lines;
    const double right = op.at.x() + recorder.textWidth(op.text, op.fontSize);
    const int column = static_cast<int>(op.at.x() / cell) + 1;
    EXPECT_LE(right, column * cell) << op.text.toStdString();
    EXPECT_GE(op.fontSize, 5);
  }
  EXPECT_GT(lines, 4 * 31);
}

// The recorder's metrics with every text `factor` times as wide, in columns as wide as ever:
// a cell's lines come out too long for it, the longer the larger the factor.
class WideType : public PrintMetrics {
public:
  explicit WideType(double factor) : factor_(factor) {}
  double textWidth(const QString &text, double points) const override {
    return plain_.textWidth(text, points) * factor_;
  }
  double lineHeight(double points) const override { return plain_.lineHeight(points); }
  double averageCharWidth(double points) const override { return plain_.averageCharWidth(points); }

private:
  RecordingPrinter plain_;
  double factor_;
};

TEST_F(CalendarPageTest, NoCellTextIsSetBelowTheSmallestSizeHoweverLongItIs) {
  for (const double factor : {1.5, 3.0, 100.0}) {
    const WideType wide(factor);
    RecordingPrinter laidOut(wide);
    PrinterModel onWide(laidOut);
    CalendarPage month(state, onWide);
    month.month = 6;
    month.year = 2024;
    month.options = allOptions;
    month.print();
    int squeezed = 0;
    for (const PrintOp &op : laidOut.texts()) {
      if (op.fontSize > 7 || op.text.trimmed().isEmpty()) continue;
      EXPECT_GE(op.fontSize, 5) << op.text.toStdString() << " at " << factor << " times the width";
      if (op.fontSize < 7) ++squeezed;
    }
    EXPECT_GT(squeezed, 4 * 30) << factor;
  }
}

TEST_F(CalendarPageTest, NewAndFullMoonDiscsWithLabelAndTime) {
  // June 2024: new moon on the 6th, full moon on the 22nd.
  print(6, 2024, {false, false, false, false, true});
  const QList<PrintOp> discs = recorder.discs();
  ASSERT_EQ(discs.size(), 2);
  const auto days = dayNumbers();
  const struct {
    int day;
    QColor fill;
    const char *label;
  } moons[] = {{6, Qt::black, "New Moon"}, {22, Qt::white, "Full Moon"}};
  static const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d [AP]M$"));
  for (int i = 0; i < 2; ++i) {
    const PrintOp &number = days.at(moons[i].day);
    const QPointF numberEnd = number.at + QPointF(number.text.size() * 240, 0);
    EXPECT_EQ(discs[i].at, numberEnd + QPointF(780, 200)) << moons[i].label;
    EXPECT_EQ(discs[i].radius, 150);
    EXPECT_EQ(discs[i].fill, moons[i].fill);
    const PrintOp *label = textAfter(number, QRegularExpression(moons[i].label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->at, numberEnd + QPointF(980, 80));
    EXPECT_EQ(label->fontSize, 7);
    const PrintOp *time = textAfter(*label, clock);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->at, numberEnd + QPointF(980, 230));
  }
  const PrintOp *newTime = textAfter(days.at(6), clock);
  const PrintOp *fullTime = textAfter(days.at(22), clock);
  // Universal Time 12:37 and 01:08, to the minutes the tables reach.
  EXPECT_TRUE(newTime->text.startsWith(QStringLiteral("12:"))) << newTime->text.toStdString();
  EXPECT_TRUE(fullTime->text.startsWith(QStringLiteral("01:")) ||
              fullTime->text.startsWith(QStringLiteral("12:")))
      << fullTime->text.toStdString();
}

TEST_F(CalendarPageTest, JanuaryTakesItsPhasesFromTheYearBefore) {
  // January 2025: full moon on the 13th, new moon on the 29th; the new moon of 30 December
  // lies just before the month, so its first days are among the best of the month.
  print(1, 2025, {true, false, false, false, true});
  const QList<PrintOp> discs = recorder.discs();
  ASSERT_EQ(discs.size(), 2);
  const auto days = dayNumbers();
  const auto dayOfDisc = [&](const PrintOp &disc) {
    for (const auto &[day, op] : days)
      if (qAbs(disc.at.y() - op.at.y() - 200) < 1 && disc.at.x() > op.at.x() &&
          disc.at.x() - op.at.x() < cellWidth)
        return day;
    return 0;
  };
  EXPECT_EQ(dayOfDisc(discs[0]), 13);
  EXPECT_EQ(discs[0].fill, QColor(Qt::white));
  EXPECT_EQ(dayOfDisc(discs[1]), 29);
  EXPECT_EQ(discs[1].fill, QColor(Qt::black));
  const PrintOp *firstMark = textAfter(days.at(1), QRegularExpression(QStringLiteral("^ ?[ *]")));
  ASSERT_NE(firstMark, nullptr);
  EXPECT_TRUE(firstMark->text == " **" || firstMark->text == " ***") << firstMark->text.toStdString();
  // The working date is left on the last printed day, not on the year before.
  EXPECT_EQ(solunar::civilFromDate(state.workdate), (solunar::CivilDate{2025, 1, 31}));
}

TEST_F(CalendarPageTest, LegendsWithTheLocationAndCreditLines) {
  page.location = {"33", "52", "S", "151", "12", "E", "10", "AUS Eastern Standard Time"};
  print(6, 2024);
  const PrintOp *location = recorder.findText(
      QStringLiteral("Location: Lat: 33. 52' S   Lon: 151. 12' E  Gmt: 10 hrs  AUS Eastern "
                     "Standard Time"));
  ASSERT_NE(location, nullptr);
  EXPECT_EQ(location->fontSize, 8);
  EXPECT_EQ(location->at.x(), 63 * 8 * RecordingPrinter::charWidthPerPoint);
  const PrintOp *credit = recorder.findText(
      QStringLiteral("This document was created with Quillmere, available from "
                     "https://example.org/quillmere"));
  ASSERT_NE(credit, nullptr);
  EXPECT_EQ(credit->at.x(), 62 * 8 * RecordingPrinter::charWidthPerPoint);
  EXPECT_EQ(credit->at.y() - location->at.y(), 10 * RecordingPrinter::lineHeightPerPoint);
  const char *const entries[] = {"=   Poor",  "=   Fair", "=   Good", "=   Excellent"};
  const char *const data[] = {"=   Major Fishing Time", "=   Minor Fishing Time",
                              "=   Sunrise & Sunset", "=   Moonrise & Moonset"};
  for (int i = 0; i < 4; ++i) {
    const PrintOp *entry = recorder.findText(QString::fromLatin1(entries[i]));
    const PrintOp *datum = recorder.findText(QString::fromLatin1(data[i]));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(entry->at.x(), 11 * 120);
    EXPECT_EQ(datum->at.x(), 144 * 120);
    EXPECT_EQ(datum->at.y(), entry->at.y());
  }
  EXPECT_EQ(recorder.findText(QStringLiteral("  ***"))->fontSize, 20);
}

} // namespace

namespace {

TEST_F(CalendarPageTest, AMoonDiscNeverCoversTheStars) {
  // The fixed metrics make " ***" at 22 points far wider than the room before the disc.
  print(5, 2025, {true, false, false, false, true});
  const QList<PrintOp> discs = recorder.discs();
  ASSERT_EQ(discs.size(), 2);
  for (const PrintOp &disc : discs) {
    // The marks printed last before the disc.
    const PrintOp *marks = nullptr;
    for (const PrintOp &op : recorder.ops) {
      if (op == disc) break;
      if (op.kind == PrintOp::Kind::Text && op.fontSize == 22) marks = &op;
    }
    ASSERT_NE(marks, nullptr);
    EXPECT_GT(disc.at.x() - disc.radius, marks->at.x() + recorder.textWidth(marks->text, 22));
  }
}

} // namespace
