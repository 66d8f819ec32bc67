// An exclusive lock between processes, held on a lock file beside the file it guards.
//
// The lock is the system's advisory lock (flock) on the lock file, not the file's presence:
// the system drops it the moment its holder's process ends, however it ends, so a writer
// killed while holding it costs the next one nothing. Waiting writers sleep in the system
// until the lock is free instead of looking again at intervals. The lock file itself stays.
#pragma once

#include <QString>

#include <chrono>

class FileLock {
public:
  explicit FileLock(QString lockFilePath) : path_(std::move(lockFilePath)) {}
  ~FileLock();
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;

  // Waits at most `timeout` for the lock, creating the lock file when there is none. False
  // with `reason` set, a sentence, when the file cannot be made or the lock stayed taken.
  bool acquire(std::chrono::milliseconds timeout, QString &reason);
  bool held() const { return fd_ >= 0; }
  // Lets the lock go; the destructor does it too.
  void release();

private:
  QString path_;
  int fd_ = -1;
};
