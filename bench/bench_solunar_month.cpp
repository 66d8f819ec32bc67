// What a printed calendar month computes, without a printer: for each of 31 days the phase
// tables, moon phase, sun, moon and periods, as the calendar page does with every kind of
// data chosen.

#include <benchmark/benchmark.h>

#include "solunar/state.h"

namespace {

using solunar::Date;
using solunar::SolunarState;

// A 31-day month of 2000; in January each day's phase tables come from the year before.
void printedMonth(benchmark::State &bench) {
  const int month = static_cast<int>(bench.range(0));
  SolunarState s; // no window attached: the box writes go nowhere
  s.place.latitude = 51 + 29 / 60.0;
  s.place.longitude = 0;
  s.place.Gmt = 0;
  s.place.GMTvar = 0;
  for (auto _ : bench) {
    for (int d = 1; d <= 31; ++d) {
      const Date day = solunar::dateFromCivil(2000, month, d);
      s.datetext = solunar::numericDateText(day);
      s.workdate = day;
      s.phaseTablesFor(day);
      s.calcmoon();
      s.Sunriseset();
      s.moonriseset();
      s.majorminor();
      benchmark::DoNotOptimize(s.results);
    }
  }
}
BENCHMARK(printedMonth)->Arg(3)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
