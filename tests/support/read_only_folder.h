// A folder that nothing may be written into while the object lives, also for a test run with
// administrator rights: the permission bits stop an ordinary user, and the file system's
// immutable flag, where the file system has one, stops the administrator too.
#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(const QString &path) : path_(QFile::encodeName(path)) {
    ::chmod(path_.constData(), 0555);
    if (writable()) setImmutable(true);
    readOnly_ = !writable();
  }
  ~ReadOnlyFolder() {
    setImmutable(false);
    ::chmod(path_.constData(), 0755);
  }
  ReadOnlyFolder(const ReadOnlyFolder &) = delete;
  ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

  // False where the folder could not be made read-only; a test then has nothing to show.
  bool readOnly() const { return readOnly_; }

private:
  bool writable() const {
    const QByteArray probe = path_ + "/.write-probe";
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
  }
  void setImmutable(bool on) const {
    const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && bool(flags & FS_IMMUTABLE_FL) != on) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }

  QByteArray path_;
  bool readOnly_ = false;
};
