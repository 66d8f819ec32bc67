// The companion's start-up as the user waits for it at every log-on: today's values and an
// alarm scan of the fifteen days ahead. Once the computation alone (phase tables, moon
// phase, sun, moon, periods, a scan that finds nothing, so every day is looked at), once the
// whole load of the data window on the offscreen platform with its icons and store reads.
// A late-January start is the dearest: its scan runs past the tables of the year before and
// computes the next year's.
#include "companion/alarm_scan.h"
#include "companion/companion_module.h"
#include "companion/st.h"
#include "platform/settings_keys.h"
#include "quillwatch/module_start.h"
#include "quillwatch/windows.h"
#include "tests/support/test_platform.h"

#include <benchmark/benchmark.h>

namespace {

void computeStart(benchmark::State &bench, int year, int month, int day) {
  const solunar::Date today = solunar::dateFromCivil(year, month, day);
  for (auto _ : bench) {
    solunar::SolunarState state(solunar::Flavor::Companion);
    state.place = {-39, -150, 13, -13};
    state.workdate = today + 0.5;
    state.phaseTablesFor(state.workdate);
    state.basedate = today;
    state.calcmoon();
    state.Sunriseset();
    state.moonriseset();
    state.majorminor();
    state.alarmscan = true;
    // A level no day reaches: all sixteen days are scanned.
    benchmark::DoNotOptimize(quillwatch::scanForAlarm(state, today, {101, 15}));
  }
}
BENCHMARK_CAPTURE(computeStart, June, 2024, 6, 19)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(computeStart, LateJanuary, 2025, 1, 28)->Unit(benchmark::kMicrosecond);

void loadDataWindow(benchmark::State &bench, int year, int month, int day) {
  TestPlatform platform(CompanionTitle, QDateTime(QDate(year, month, day), QTime(12, 0)));
  // "Excellent Days" up to fifteen days ahead: the scan stops at the first one it finds and
  // the alarm window opens.
  platform.settings.SaveSetting(SharedSettings, SettingKeys::runalarm, "True");
  platform.settings.SaveSetting(SharedSettings, SettingKeys::daytype, "0");
  platform.settings.SaveSetting(SharedSettings, SettingKeys::daysinadvance, "15");
  for (auto _ : bench) {
    quillwatch::startCompanionModule(platform.services());
    quillwatch::windows().dataWindow().Load();
    bench.PauseTiming();
    quillwatch::windows().closeAll();
    bench.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(loadDataWindow, June, 2024, 6, 19)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadDataWindow, LateJanuary, 2025, 1, 28)->Unit(benchmark::kMillisecond);

} // namespace
