// What one full refresh of the main window computes, without a window: the phase tables,
// a 60-day prediction chart plus the displayed day, sun, distance and periods.

#include <benchmark/benchmark.h>

#include "solunar/state.h"

namespace {

using solunar::Date;
using solunar::SolunarState;

void placeInLondon(SolunarState &s) {
  s.place.latitude = 51 + 29 / 60.0;
  s.place.longitude = 0;
  s.place.Gmt = 0;
  s.place.GMTvar = 0;
}

// The refresh of a displayed day in the given month of 2000; January's phase tables are those
// of the year before.
void fullRefresh(benchmark::State &bench) {
  const int month = static_cast<int>(bench.range(0));
  SolunarState s; // no window attached: the box writes go nowhere
  placeInLondon(s);
  const Date shown = solunar::dateFromCivil(2000, month, 14);
  const std::string shownText = solunar::longDateText(shown);
  for (auto _ : bench) {
    s.phaselabelon = true;
    s.datetext = shownText;
    s.workdate = shown;
    s.phaseTablesFor(shown);
    s.phaselabelon = false; // the chart computes its days without captions
    for (int i = 1; i <= 60; ++i) {
      s.workdate = shown + i - 1;
      s.calcmoon();
    }
    s.phaselabelon = true;
    s.workdate = shown;
    s.calcmoon();
    s.Sunriseset();
    s.workdate = shown;
    s.lundist();
    s.majorminor();
    benchmark::DoNotOptimize(s.results);
  }
}
BENCHMARK(fullRefresh)->Arg(3)->Arg(1)->Unit(benchmark::kMicrosecond);

// The single operations, to see where a refresh spends its time.
template <void (SolunarState::*operation)()> void single(benchmark::State &bench) {
  SolunarState s;
  placeInLondon(s);
  const Date day = solunar::dateFromCivil(2000, 3, 14);
  s.datetext = solunar::longDateText(day);
  s.workdate = day;
  s.calcmoontime();
  for (auto _ : bench) {
    s.workdate = day;
    (s.*operation)();
    benchmark::DoNotOptimize(s.results);
  }
}
BENCHMARK(single<&SolunarState::calcmoontime>)->Name("calcmoontime");
BENCHMARK(single<&SolunarState::calcmoon>)->Name("calcmoon");
BENCHMARK(single<&SolunarState::Sunriseset>)->Name("Sunriseset");
BENCHMARK(single<&SolunarState::moonriseset>)->Name("moonriseset");
BENCHMARK(single<&SolunarState::majorminor>)->Name("majorminor");
BENCHMARK(single<&SolunarState::lundist>)->Name("lundist");

} // namespace

BENCHMARK_MAIN();
