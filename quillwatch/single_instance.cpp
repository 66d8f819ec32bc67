#include "quillwatch/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace quillwatch {

SingleInstance::SingleInstance(const QString &lockPath) : lock_(lockPath) {
  // The companion runs for a whole session: only a holder that is gone makes the lock stale,
  // never its age.
  lock_.setStaleLockTime(0);
  acquired_ = lock_.tryLock(0);
}

QString SingleInstance::defaultLockPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(QStringLiteral("Quillwatch.lock"));
}

} // namespace quillwatch
