/*
 * Reads a small file whole within a size limit, and replaces it by way of a temporary file that is
 * renamed into place. The reader checks what stands at the path before opening it and again on the
 * open descriptor. Replacing and cleaning up resolve the path through the same link rule and share
 * one name mark, so the cleanup looks in the folder where the temporary files were made. Moving a
 * file aside works on the path itself, without following a link.
 */
#include "platform/safe_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString newFileMark = QStringLiteral(".new-");

// Writes go to the link's target, so that a settings file that the user keeps elsewhere
// through a link stays where the user put it.
QString replacementTarget(const QString &path) {
  const QFileInfo info(path);
  // isFile() follows the link, so a dangling link or one to a folder yields the path itself, and
  // the rename then replaces the link.
  return info.isSymLink() && info.isFile() ? info.canonicalFilePath() : path;
}

QString withError(const QString &sentence, int error) {
  return sentence.arg(qt_error_string(error));
}

} // namespace

FileRead readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes,
                         FileRefusal *why) {
  bytes.clear();
  const auto refused = [why](FileRefusal reason) {
    if (why) *why = reason;
    return FileRead::Refused;
  };
  // Called only once one of the two checks has failed, so a regular file here must be the one that
  // is too large.
  const auto refusalOf = [](const struct stat &info) {
    return S_ISREG(info.st_mode) ? FileRefusal::TooLarge : FileRefusal::NotAFile;
  };
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  // A file where a folder of the path should be leaves nothing at the path either.
  if (::stat(name.constData(), &info) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing
                                               : refused(FileRefusal::Unreadable);
  // Looked at before opening: opening some devices already does something.
  if (!S_ISREG(info.st_mode) || info.st_size > maxBytes) return refused(refusalOf(info));

  // Without blocking, in case a FIFO took the file's place since the look.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  // The file may have been removed since the stat() above; that still counts as missing.
  if (fd < 0) return errno == ENOENT ? FileRead::Missing : refused(FileRefusal::Unreadable);
  FileRead result = FileRead::Refused;
  FileRefusal refusal = FileRefusal::Unreadable;
  // The name may lead to another file by now, so the checks are repeated on what was really
  // opened.
  const bool looked = ::fstat(fd, &info) == 0;
  if (looked && (!S_ISREG(info.st_mode) || info.st_size > maxBytes)) {
    refusal = refusalOf(info);
  } else if (looked) {
    // The file may grow while it is read; one byte over the limit is enough to refuse it.
    bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
      // With maxBytes 100 and a file of 60 bytes the buffer starts at 61, and the spare byte lets
      // the next read report the end. If the file grows, the buffer goes to min(101, 122) = 101,
      // and filling that refuses the file.
      if (filled == bytes.size()) {
        if (filled > maxBytes) {
          refusal = FileRefusal::TooLarge;
          break;
        }
        bytes.resize(std::min<qint64>(maxBytes + 1, qint64(bytes.size()) * 2));
      }
      const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      if (n == 0) {
        bytes.truncate(filled);
        result = FileRead::Read;
        break;
      }
      filled += n;
    }
  }
  ::close(fd);
  if (result == FileRead::Read) return result;
  // Bytes read before a failure are not handed to the caller.
  bytes.clear();
  return refused(refusal);
}

bool replaceFile(const QString &path, const QByteArray &bytes, QString &reason) {
  const QByteArray target = QFile::encodeName(replacementTarget(path));
  struct stat old {};
  const bool hadOld = ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);

  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = target + QFile::encodeName(newFileMark) +
                QByteArray::number(QRandomGenerator::global()->generate(), 36);
    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                0666);
    // Only a name already taken is worth another try; any other error would meet the next name
    // too.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    reason = withError(QStringLiteral("A new file cannot be made in its folder: %1."), errno);
    return false;
  }

  // The caller builds the sentence first, so close() and unlink() cannot disturb the errno it
  // reports.
  const auto fail = [&](const QString &why) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.constData());
    reason = why;
    return false;
  };
  const auto writeFailed = [](int error) {
    return withError(QStringLiteral("Writing the file failed: %1."), error);
  };
  // The umask cuts down the mode given to open() but not this one; without an old file the umask's
  // result stands.
  if (hadOld) ::fchmod(fd, old.st_mode & 07777);

  const char *data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(writeFailed(errno));
    // A write of nothing sets no errno, so a full disk is reported in its place.
    if (n == 0) return fail(writeFailed(ENOSPC));
    data += n;
    left -= n;
  }
  // A disk that fills up while the data goes out reports it here, not at the write.
  if (::fdatasync(fd) != 0) return fail(writeFailed(errno));
  struct stat written {};
  if (::fstat(fd, &written) != 0 || written.st_size != bytes.size())
    return fail(QStringLiteral("The file was not written in full."));
  const int closed = ::close(fd);
  // Cleared even when close() failed, so that fail() does not close a number that may already
  // belong to another file.
  fd = -1;
  if (closed != 0) return fail(writeFailed(errno));
  if (::rename(temporary.constData(), target.constData()) != 0)
    return fail(withError(QStringLiteral("The new file cannot take the old one's place: %1."),
                          errno));
  return true;
}

void removeLeftoverReplacements(const QString &path) {
  const QFileInfo target(replacementTarget(path));
  QDir folder = target.dir();
  const QStringList leftovers =
      folder.entryList({target.fileName() + newFileMark + QLatin1Char('*')},
                       QDir::Files | QDir::Hidden | QDir::System);
  for (const QString &name : leftovers)
    folder.remove(name);
}

bool moveAside(const QString &path, const QString &state, QString &reason) {
  const QString base = path + QLatin1Char('.') + state + QLatin1Char('-') +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
  QString target = base;
  // exists() follows links and misses a dangling one, which rename() would overwrite; hence the
  // second test.
  for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
    target = base + QLatin1Char('-') + QString::number(n);
  if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0)
    return true;
  reason =
      QStringLiteral("The %1 file cannot be moved aside: %2.").arg(state, qt_error_string(errno));
  return false;
}
