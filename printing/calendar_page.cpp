#include "printing/calendar_page.h"

#include "solunar/dates.h"
#include "solunar/prediction_scale.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

namespace {

constexpr double gridSize = 20;   // points: the day numbers, and the size the columns go by
constexpr double dataSize = 7;    // points: the lines under a day number
constexpr double smallestSize = 5; // points: no cell line is squeezed below this
constexpr int columnWidth = 12;   // tab columns per day cell

QString text(const std::string &s) {
  return QString::fromStdString(s);
}

} // namespace

QString locationLine(const PageLocation &l) {
  return QStringLiteral("Location: Lat: ") + l.latdeg + QStringLiteral(". ") + l.latmin +
         QStringLiteral("' ") + l.NorS + QStringLiteral("   Lon: ") + l.londeg +
         QStringLiteral(". ") + l.lonmin + QStringLiteral("' ") + l.WorE +
         QStringLiteral("  Gmt: ") + l.gmt + QStringLiteral(" hrs  ") + l.zone;
}

QString creditLine(const QString &website) {
  return QStringLiteral("This document was created with Quillmere, available from ") + website;
}

PrintOutcome CalendarPage::print() {
  weekdayOfFirst = solunar::weekday(solunar::dateFromCivil(year, month, 1));
  started = false;
  sixthWeekCount = 0;
  sixthWeek = false;
  sixthWeekReturn = {};
  printer_.setLandscape();
  header();
  printer_.setFontSize(gridSize);
  firstRowTop = printer_.currentY();
  grid();
  legends();
  return printer_.endDocument();
}

void CalendarPage::header() {
  PrinterModel &p = printer_;
  p.setFontSize(20);
  p.tab(27);
  p.printLine(QStringLiteral("Quillmere Solunar Fishing Calendar"));
  p.printLine();
  state_.monthnum = month;
  state_.MonthNameOf();
  p.printLine(QStringLiteral("  ") + text(state_.monthname) + QLatin1Char(' ') +
              QString::number(year));
  p.setFontSize(14);
  p.printLine();
  p.setFontSize(20);
  p.print(QStringLiteral("  Sun"));
  const char *const days[] = {" Mon", " Tue", " Wed", " Thu", " Fri", " Sat"};
  for (int c = 1; c <= 6; ++c) {
    p.tab(columnWidth * c + 1);
    p.print(QString::fromLatin1(days[c - 1]));
  }
  p.printLine();
  p.setFontSize(12);
  p.printLine(QStringLiteral("  ") + QString(135, QLatin1Char('_')));
}

void CalendarPage::grid() {
  PrinterModel &p = printer_;
  const int lastDay = solunar::daysInMonth(year, month);
  for (row = 1; row <= 6; ++row) {
    for (column = 1; column <= 7; ++column) {
      if (!started && column == weekdayOfFirst) {
        day = 1;
        calcdata();
        started = true;
      } else if (started && day <= lastDay) {
        if (row == 6) {
          // A sixth week has at most the 30th and 31st; they go into the first cells of the
          // first row, which such a month leaves empty.
          ++sixthWeekCount;
          sixthWeek = true;
          if (sixthWeekCount == 1) {
            sixthWeekReturn = p.position();
            p.moveTo(0, firstRowTop);
          }
        }
        calcdata();
      }
      if (column <= 6) p.tab(columnWidth * column + 1);
      ++day;
    }
    if (row <= 5) {
      p.setFontSize(24);
      p.printLine();
      p.setFontSize(8);
      for (int i = 0; i < 3; ++i)
        p.printLine();
      p.printLine(QString(5, QLatin1Char(' ')) + QString(189, QLatin1Char('_')));
      p.setFontSize(gridSize);
    } else {
      if (sixthWeek) p.moveTo(sixthWeekReturn.x(), sixthWeekReturn.y());
      p.setFontSize(10);
      p.printLine();
    }
  }
}

void CalendarPage::legends() {
  PrinterModel &p = printer_;
  // One legend line: the prediction mark, its meaning, what stands between the
  // two legends at size 8 from its column, and the data legend's entry.
  const auto line = [&](double marksSize, const QString &marks, const QString &meaning,
                        int middleTab, const QString &middle, const QString &abbreviation,
                        const QString &entry) {
    p.setFontSize(marksSize);
    p.print(marks);
    p.setFontSize(10);
    p.tab(12);
    p.print(meaning);
    if (!middle.isEmpty()) {
      p.setFontSize(8);
      p.tab(middleTab);
      p.print(middle);
      p.setFontSize(10);
    }
    p.tab(134);
    p.print(abbreviation);
    p.tab(145);
    p.printLine(entry);
  };
  p.setFontSize(10);
  p.print(QStringLiteral("     Fishing Prediction Legend:"));
  p.tab(134);
  p.printLine(QStringLiteral("Data Legend:"));
  p.printLine();
  line(10, QStringLiteral("  "), QStringLiteral("=   Poor"), 0, {}, QStringLiteral("Maj"),
       QStringLiteral("=   Major Fishing Time"));
  line(20, QStringLiteral("  *"), QStringLiteral("=   Fair"), 64, locationLine(location),
       QStringLiteral("Min"), QStringLiteral("=   Minor Fishing Time"));
  line(20, QStringLiteral("  **"), QStringLiteral("=   Good"), 63, creditLine(website),
       QStringLiteral("S Rise/Set"), QStringLiteral("=   Sunrise & Sunset"));
  line(20, QStringLiteral("  ***"), QStringLiteral("=   Excellent"), 0, {},
       QStringLiteral("M Rise/Set"), QStringLiteral("=   Moonrise & Moonset"));
}

double CalendarPage::cellRight() const {
  return columnWidth * column * printer_.averageCharWidth(gridSize);
}

void CalendarPage::cellText(QPointF at, const QString &line) {
  PrinterModel &p = printer_;
  // The fixed offsets were laid out for narrower type than most screens' fonts: a line
  // that would reach into the next day's cell is set a little smaller instead.
  double size = dataSize;
  const double room = cellRight() - at.x();
  const double width = p.textWidth(line, dataSize);
  if (width > room && width > 0)
    size = std::max(smallestSize, std::floor(dataSize * room / width * 4) / 4);
  p.setFontSize(size);
  p.moveTo(at.x(), at.y());
  p.print(line);
  p.setFontSize(dataSize);
}

void CalendarPage::cellLine(double offsetY, const QString &line) {
  cellText({X0 + 140, Y0 + offsetY}, line);
}

void CalendarPage::calcdata() {
  PrinterModel &p = printer_;
  solunar::SolunarState &s = state_;
  p.setFontSize(gridSize);
  const solunar::Date printed = solunar::dateFromCivil(year, month, day);
  s.workdate = printed;
  s.datetext = solunar::numericDateText(printed);
  s.phaseTablesFor(printed);
  s.calcmoon();

  if (column == 1) p.print(QStringLiteral(" "));
  X0 = p.currentX();
  Y0 = p.currentY();
  p.print(QLatin1Char(' ') + QString::number(day));
  X1 = p.currentX();
  Y1 = p.currentY();

  const solunar::SolunarDay &r = s.results;
  double marksEnd = X1;
  if (options.prediction) {
    if (const solunar::PredictionLevel *level = solunar::predictionLevel(r.predictpct)) {
      p.setFontSize(22);
      p.print(QString::fromLatin1(level->printedMarks.data(),
                                  static_cast<qsizetype>(level->printedMarks.size())));
      marksEnd = p.currentX();
    }
  }
  if (options.newfull) {
    // The disc stands at a fixed distance from the number; where the stars come out wider
    // than that in this printer's font, the disc and its label move right so as not to
    // cover them.
    const double clear = std::max(0.0, marksEnd + 40 + 150 - (X1 + 780));
    const auto moon = [&](const QColor &fill, const QString &label, const std::string &time) {
      p.circle({X1 + 780 + clear, Y1 + 200}, 150, fill);
      cellText({X1 + 980 + clear, Y1 + 80}, label);
      cellText({X1 + 980 + clear, Y1 + 230}, text(time));
      p.moveTo(X1, Y1);
    };
    if (r.daystonew == 0)
      moon(Qt::black, QStringLiteral("New Moon"), s.tables.newmoontime[r.phaseindex]);
    if (r.daystofull == 0)
      moon(Qt::white, QStringLiteral("Full Moon"), s.tables.fullmoontime[r.phaseindex]);
  }
  p.setFontSize(gridSize);
  // After each kind of line the position goes back to the end of the day number.
  const auto backToNumber = [&] {
    p.moveTo(X1, Y1);
    p.setFontSize(gridSize);
  };
  const auto pair = [](const char *first, const std::string &a, const char *second,
                       const std::string &b) {
    return QString::fromLatin1(first) + text(a) + QString::fromLatin1(second) + text(b);
  };
  if (options.sunrise) {
    s.Sunriseset();
    cellLine(800, pair("S  Rise: ", r.sunrisetext, "  Set: ", r.sunsettext));
    backToNumber();
  }
  if (options.moonrise) {
    s.moonriseset();
    cellLine(940, pair("M  Rise: ", r.moonrisetext, "  Set: ", r.moonsettext));
    backToNumber();
  }
  if (options.majorminor) {
    s.majorminor();
    cellLine(520, pair("Maj: ", r.majorabove, " Maj: ", r.majorbelow));
    cellLine(660, pair("Min: ", r.minorabove, " Min: ", r.minorbelow));
    backToNumber();
  }
}

} // namespace quillmere
