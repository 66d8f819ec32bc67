// Measures the settings store under contention: several processes, each saving its own keys
// into one fresh store as fast as it can, then counts the values lost and reports the time
// each save took (waiting for the lock included).
//
//   store_contention [writers=4] [keys=1000]
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A writer: saves `count` keys named after `prefix` and prints the time of each save in
// microseconds, one a line, with "failed" for a save that returned false.
int writeKeys(const QString &file, const QString &prefix, int count) {
  SettingsStore store(file);
  for (int n = 0; n < count; ++n) {
    QElapsedTimer timer;
    timer.start();
    const bool saved = store.SaveSetting(SharedSettings, prefix + QString::number(n), n);
    const qint64 micros = timer.nsecsElapsed() / 1000;
    if (saved)
      std::printf("%lld\n", static_cast<long long>(micros));
    else
      std::printf("failed\n");
  }
  return 0;
}

int boundedNumber(const QString &text, int fallback, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok && value >= low && value <= high ? value : fallback;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 5 && args[1] == QLatin1String("--writer"))
    return writeKeys(args[2], args[3], boundedNumber(args[4], 0, 0, 1'000'000));

  const int writers = boundedNumber(args.value(1), 4, 1, 64);
  const int keys = boundedNumber(args.value(2), 1000, 1, 100'000);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("settings.ini"));

  std::vector<QProcess> children(static_cast<size_t>(writers));
  for (int i = 0; i < writers; ++i)
    children[size_t(i)].start(app.applicationFilePath(),
                              {QStringLiteral("--writer"), file,
                               QStringLiteral("w%1-").arg(i), QString::number(keys)});
  std::vector<qint64> waits;
  int failed = 0;
  for (QProcess &child : children) {
    child.waitForFinished(-1);
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
      if (line.isEmpty()) continue;
      if (line == "failed")
        ++failed;
      else
        waits.push_back(line.toLongLong());
    }
  }

  SettingsStore reader(file);
  int lost = 0;
  for (int i = 0; i < writers; ++i)
    for (int n = 0; n < keys; ++n)
      if (reader.GetSetting(SharedSettings, QStringLiteral("w%1-%2").arg(i).arg(n)) !=
          QString::number(n))
        ++lost;

  std::sort(waits.begin(), waits.end());
  const auto at = [&](double share) {
    return waits.empty() ? 0.0 : double(waits[size_t(share * double(waits.size() - 1))]) / 1000;
  };
  std::printf("%d writers x %d keys: %d values lost, %d saves reported failed\n", writers, keys,
              lost, failed);
  std::printf("time per save (ms): median %.2f, 99th percentile %.2f, worst %.2f\n", at(0.5),
              at(0.99), at(1.0));
  return lost == 0 && failed == 0 ? 0 : 1;
}
