// One save of the settings store as a user's action makes it: the file read and checked under
// the lock, the change made, a new file written, flushed to the disk and renamed into place.
// Measured on a store the size the programs keep (about a hundred values, a few saved
// locations) and on a large one (4000 values), and for the read of a value that follows.
#include "platform/settings_store.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Store {
  explicit Store(int values) : store(dir.filePath(QStringLiteral("settings.ini"))) {
    for (int n = 0; n < values; ++n)
      store.SaveSetting(LocationEntry(QStringLiteral("Lake %1").arg(n / 8)),
                        QStringLiteral("key%1").arg(n % 8), n);
  }
  QTemporaryDir dir;
  SettingsStore store;
};

void BM_SaveOneValue(benchmark::State &state) {
  Store s(static_cast<int>(state.range(0)));
  int n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(s.store.SaveSetting(SharedSettings, QStringLiteral("latdeg"), ++n));
}
BENCHMARK(BM_SaveOneValue)->Arg(100)->Arg(4000)->Unit(benchmark::kMillisecond);

// A read right after another program's save: the store sees a new file and reads it whole.
void BM_ReadAfterAnotherProgramsSave(benchmark::State &state) {
  Store s(static_cast<int>(state.range(0)));
  SettingsStore other(s.store.filePath());
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    other.SaveSetting(SharedSettings, QStringLiteral("latdeg"), ++n);
    state.ResumeTiming();
    benchmark::DoNotOptimize(s.store.GetSetting(SharedSettings, QStringLiteral("latdeg")));
  }
}
BENCHMARK(BM_ReadAfterAnotherProgramsSave)->Arg(100)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
