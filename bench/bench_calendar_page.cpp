// One month's printed page, every option ticked: laid out on the recording printer (the
// computations of each day and the page's text, tabs and circles, without paper), and
// written in full to a PDF file in this computer's fonts, as a computer without a printer
// prints it.

#include <benchmark/benchmark.h>

#include "printing/calendar_page.h"
#include "solunar/display.h"
#include "tests/support/recording_printer.h"

#include <QTemporaryDir>

namespace {

struct London {
  London() {
    state.place = {51.5, 0, 0, 0};
    state.setDisplay(&nowhere);
  }
  solunar::NullDisplay nowhere;
  solunar::SolunarState state{solunar::Flavor::Main};
};

PrintOutcome printMonth(solunar::SolunarState &state, PrinterBackend &backend, int month) {
  PrinterModel model(backend);
  quillmere::CalendarPage page(state, model);
  page.month = month;
  page.year = 2025;
  page.options = {true, true, true, true, true};
  return page.print();
}

void pageOnTheRecorder(benchmark::State &bench) {
  London london;
  for (auto _ : bench) {
    RecordingPrinter recorder;
    benchmark::DoNotOptimize(printMonth(london.state, recorder, static_cast<int>(bench.range(0))));
    benchmark::DoNotOptimize(recorder.ops.size());
  }
}
// March 2025 needs a sixth week; January takes its phases from the year before.
BENCHMARK(pageOnTheRecorder)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

void pageToPdf(benchmark::State &bench) {
  London london;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("page.pdf"));
  for (auto _ : bench) {
    QString problem;
    auto pdf = makePdfPrinter(path, QStringLiteral("Quillmere Calendar"), problem);
    if (!pdf) {
      bench.SkipWithError(problem.toStdString().c_str());
      return;
    }
    benchmark::DoNotOptimize(printMonth(london.state, *pdf, 3));
  }
}
BENCHMARK(pageToPdf)->Unit(benchmark::kMillisecond);

} // namespace
