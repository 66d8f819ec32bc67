// One companion per user: a second start while one runs would add a second pair of icons.
#pragma once

#include <QLockFile>
#include <QString>

namespace quillwatch {

class SingleInstance {
public:
  // Takes the lock at `lockPath` unless a running program holds it. A lock left by a program
  // that is gone is taken over.
  explicit SingleInstance(const QString &lockPath = defaultLockPath());
  // True when this program is the one that runs.
  bool acquired() const { return acquired_; }

  // In the user's runtime folder, which the system empties at log-off.
  static QString defaultLockPath();

private:
  QLockFile lock_;
  bool acquired_ = false;
};

} // namespace quillwatch
