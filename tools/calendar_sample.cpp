// Writes one calendar page, every option ticked, to a PDF file, so that a person can look at
// the page as it prints in this computer's fonts (pdftoppm turns it into a picture).
//
//   calendar_sample <file.pdf> [month year]
#include "printing/calendar_page.h"

#include "solunar/display.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: calendar_sample <file.pdf> [month year]\n");
    return 2;
  }
  solunar::NullDisplay nowhere;
  solunar::SolunarState state(solunar::Flavor::Main);
  // Sydney, ten hours ahead of Greenwich.
  state.place = {-(33 + 52 / 60.0), 151 + 12 / 60.0, 10, -10};
  state.setDisplay(&nowhere);
  QString problem;
  auto pdf = makePdfPrinter(QString::fromLocal8Bit(argv[1]), QStringLiteral("Quillmere Calendar"),
                            problem);
  if (!pdf) {
    std::fprintf(stderr, "%s\n", qPrintable(problem));
    return 1;
  }
  PrinterModel model(*pdf);
  quillmere::CalendarPage page(state, model);
  page.month = argc == 4 ? std::atoi(argv[2]) : 3;
  page.year = argc == 4 ? std::atoi(argv[3]) : 2025;
  if (page.month < 1 || page.month > 12 || page.year < 1000 || page.year > 9999) {
    std::fprintf(stderr, "month 1 to 12, year of four digits\n");
    return 2;
  }
  page.options = {true, true, true, true, true};
  page.location = {"33", "52", "S", "151", "12", "E", "10", "AUS Eastern Standard Time"};
  page.website = QStringLiteral("https://quillmere.org");
  const PrintOutcome outcome = page.print();
  if (!outcome.done) {
    std::fprintf(stderr, "%s\n", qPrintable(outcome.problem));
    return 1;
  }
  return 0;
}
