// The printed calendar page: one landscape page with a title, the month, a grid of week rows
// from Sunday to Saturday with one cell a day, and the legends. The page is written on a
// PrinterModel and knows nothing of the dialog it was asked for from, so the same page goes
// to the printer, a PDF file or a recorder.
#pragma once

#include "controls/printer_model.h"
#include "solunar/state.h"

#include <QPointF>
#include <QString>

namespace quillmere {

// What each day's cell carries.
struct PageOptions {
  bool prediction = true; // the prediction stars behind the day number
  bool sunrise = false;   // the sunrise and sunset line
  bool moonrise = false;  // the moonrise and moonset line
  bool majorminor = true; // the major and minor period lines
  bool newfull = false;   // the new or full moon disc with its label and time
};

// The observer's place as the location line prints it: the stored texts of the latitude and
// longitude, and the offset and zone name as the settings panel shows them.
struct PageLocation {
  QString latdeg = QStringLiteral("0");
  QString latmin = QStringLiteral("0");
  QString NorS = QStringLiteral("N");
  QString londeg = QStringLiteral("0");
  QString lonmin = QStringLiteral("0");
  QString WorE = QStringLiteral("W");
  QString gmt;  // the panel's offset from Greenwich
  QString zone; // the panel's time-zone name
};

class CalendarPage {
public:
  // Every day is computed through `state`, with the observer's place it holds; the
  // operations write their usual outputs, the main window's boxes included.
  CalendarPage(solunar::SolunarState &state, PrinterModel &printer)
      : state_(state), printer_(printer) {}

  int month = 1; // 1..12
  int year = 2000;
  PageOptions options;
  PageLocation location;
  QString website; // the address the credit line names

  // Lays out the whole page and ends the document, so that it is printed.
  PrintOutcome print();

  // Prints the cell of day `day` of the page's month at the print position.
  void calcdata();

  // The state of one print, open to tests.
  int weekdayOfFirst = 0; // 1 Sunday .. 7 Saturday
  int row = 0;
  int column = 0;
  int day = 0;
  bool started = false;
  double firstRowTop = 0;
  int sixthWeekCount = 0;
  bool sixthWeek = false;
  QPointF sixthWeekReturn;
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;

private:
  void header();
  void grid();
  void legends();
  // A line of the cell at `offsetY` below its origin, at size 7 unless it would run past
  // the cell's right edge in this printer's font: then as much smaller as it takes.
  void cellLine(double offsetY, const QString &text);
  // A moon label at `at`, held inside the cell in the same way.
  void cellText(QPointF at, const QString &text);
  double cellRight() const;

  solunar::SolunarState &state_;
  PrinterModel &printer_;
};

// The page's location line.
QString locationLine(const PageLocation &location);

// The address of the program's site, for the credit line when no other is stored.
inline const QString DefaultWebsite = QStringLiteral("https://quillmere.org");

// The page's credit line.
QString creditLine(const QString &website);

} // namespace quillmere
