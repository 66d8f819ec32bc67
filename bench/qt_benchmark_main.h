// The entry of a benchmark program that needs a Qt application (windows, fonts) but no
// display: the offscreen platform, then every benchmark the command line asks for.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

inline int runBenchmarksWithQt(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
