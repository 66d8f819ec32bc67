// Another program on the same settings store, for the store's tests that need more than one
// process: started by them, it plays one role on the store in the file it is given and ends
// with 0 when the role went as it should, 1 (with the reason on the error output) when not.
//
//   settings_store_child writer <file> <prefix> <count>   saves <prefix>0 .. in saves of their own
//   settings_store_child limited <file>                    saves on a disk that takes 4 KB a file
//   settings_store_child holder <file>                     takes the lock and waits to be killed
#include "platform/file_lock.h"
#include "platform/settings_keys.h"
#include "platform/settings_store.h"

#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int fail(const QString &why) {
  std::fprintf(stderr, "settings_store_child: %s\n", qPrintable(why));
  return 1;
}

// Writes its own keys, each in a save of its own.
int writer(SettingsStore &store, const QString &prefix, int count) {
  for (int n = 0; n < count; ++n)
    if (!store.SaveSetting(SharedSettings, prefix + QString::number(n), n))
      return fail(QStringLiteral("the save of %1%2 failed").arg(prefix).arg(n));
  return 0;
}

// A disk that takes no more than 4 KB in one file: the write runs short, and the store says so.
int limited(SettingsStore &store) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{4096, 4096};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return fail(QStringLiteral("no file size limit"));
  QString reason;
  store.setFailureReporter([&](const QString &, const QString &why) { reason = why; });
  if (store.SaveSetting(SharedSettings, SettingKeys::latdeg, "27"))
    return fail(QStringLiteral("a write that ran short was reported as saved"));
  if (!reason.contains(QStringLiteral("File too large")))
    return fail(QStringLiteral("the reason given was: ") + reason);
  return 0;
}

// Takes the lock, leaves a half-written new file as a write cut off would, says so on its
// output and waits to be killed.
int holder(const QString &file) {
  FileLock lock(file + QStringLiteral(".lock"));
  QString reason;
  if (!lock.acquire(std::chrono::seconds(5), reason)) return fail(reason);
  QFile leftover(file + QStringLiteral(".new-cutoff"));
  if (!leftover.open(QIODevice::WriteOnly)) return fail(leftover.errorString());
  leftover.write("[Quillwatch\\Settings]\nlat");
  leftover.close();
  std::fputs("holding\n", stdout);
  std::fflush(stdout);
  ::sleep(60);
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) return fail(QStringLiteral("usage: settings_store_child <role> <file> ..."));
  const QString role = QString::fromLocal8Bit(argv[1]);
  const QString file = QFile::decodeName(argv[2]);
  SettingsStore store(file);
  if (role == QLatin1String("writer") && argc == 5)
    return writer(store, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]).toInt());
  if (role == QLatin1String("limited")) return limited(store);
  if (role == QLatin1String("holder")) return holder(file);
  return fail(QStringLiteral("no such role: ") + role);
}
