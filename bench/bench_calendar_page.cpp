// One month's printed page laid out on the recording printer, every option ticked: the
// computations of each day and the page's text, tabs and circles, without paper.

#include <benchmark/benchmark.h>

#include "printing/calendar_page.h"
#include "solunar/display.h"
#include "tests/support/recording_printer.h"

namespace {

void calendarPage(benchmark::State &bench) {
  solunar::NullDisplay nowhere;
  solunar::SolunarState state(solunar::Flavor::Main);
  state.place = {51.5, 0, 0, 0};
  state.setDisplay(&nowhere);
  for (auto _ : bench) {
    RecordingPrinter recorder;
    PrinterModel model(recorder);
    quillmere::CalendarPage page(state, model);
    page.month = static_cast<int>(bench.range(0));
    page.year = 2025;
    page.options = {true, true, true, true, true};
    benchmark::DoNotOptimize(page.print());
    benchmark::DoNotOptimize(recorder.ops.size());
  }
}
// March 2025 needs a sixth week; January takes its phases from the year before.
BENCHMARK(calendarPage)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
