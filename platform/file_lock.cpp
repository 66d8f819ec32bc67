#include "platform/file_lock.h"

#include <QFile>

#include <cerrno>
#include <condition_variable>
#include <system_error>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

int lockBlocking(int fd) {
  int result;
  do
    result = ::flock(fd, LOCK_EX);
  while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

// A wait for a lock that is taken. The system's wait has no time limit, so it runs on a
// thread of its own while the caller waits on it with one. A waiter given up on still gets
// the lock in its turn, and lets it go at once.
struct Waiter {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool abandoned = false;
  int error = 0;
};

// Returns 0 with the lock held through `fd`, ETIMEDOUT, or the error of the wait.
int lockWithin(int fd, std::chrono::milliseconds timeout) {
  // The waiting thread uses a copy of the descriptor: the lock belongs to the opened file,
  // which both share, and the copy keeps it open should the caller stop waiting and close
  // its own.
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return errno;
  auto waiter = std::make_shared<Waiter>();
  try {
    std::thread([waiter, copy] {
      const int error = lockBlocking(copy);
      std::lock_guard guard(waiter->mutex);
      waiter->finished = true;
      waiter->error = error;
      if (waiter->abandoned && error == 0) ::flock(copy, LOCK_UN);
      ::close(copy);
      waiter->done.notify_all();
    }).detach();
  } catch (const std::system_error &) {
    ::close(copy);
    return EAGAIN;
  }
  std::unique_lock guard(waiter->mutex);
  if (!waiter->done.wait_for(guard, timeout, [&] { return waiter->finished; })) {
    waiter->abandoned = true;
    return ETIMEDOUT;
  }
  return waiter->error;
}

} // namespace

FileLock::~FileLock() {
  release();
}

void FileLock::release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

bool FileLock::acquire(std::chrono::milliseconds timeout, QString &reason) {
  release();
  // Closed on exec: a program started from ours must not carry the lock away with it. Not
  // blocking: a FIFO at the lock file's name would otherwise hold the open for ever.
  const int fd = ::open(QFile::encodeName(path_).constData(),
                        O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) {
    reason = QStringLiteral("The lock file %1 cannot be made: %2.")
                 .arg(path_, qt_error_string(errno));
    return false;
  }
  int error = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
  if (error == EWOULDBLOCK) error = lockWithin(fd, timeout);
  if (error != 0) {
    ::close(fd);
    reason = error == ETIMEDOUT
                 ? QStringLiteral("Another program kept the file busy for more than %1 seconds.")
                       .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout).count())
                 : QStringLiteral("The lock file %1 cannot be locked: %2.")
                       .arg(path_, qt_error_string(error));
    return false;
  }
  fd_ = fd;
  return true;
}
