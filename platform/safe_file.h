// Reading and replacing a small file of ours without trusting what stands at its name.
#pragma once

#include <QByteArray>
#include <QString>

enum class FileRead { Missing, Read, Refused };

// Why a file was refused.
enum class FileRefusal {
  NotAFile,   // a folder, a FIFO, a device
  TooLarge,   // larger than the reader takes
  Unreadable, // it cannot be opened or read
};

// Reads the whole file into `bytes`. Missing when there is nothing at the path; Refused when
// what is there is no regular file (a FIFO, a device, a folder), is larger than `maxBytes`, or
// cannot be read, and then `why`, when given, says which. Never opens a device and never waits
// on a FIFO.
FileRead readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes,
                         FileRefusal *why = nullptr);

// Puts `bytes` in place of the file in one step: a new file beside it, written, flushed to the
// disk and checked for its size, then renamed over the old one. A symbolic link to a regular
// file stays a link, and its target is replaced. The new file keeps the old one's permissions.
// On any failure the old file is left as it was, the new one is removed, and `reason` says in
// a sentence what went wrong.
bool replaceFile(const QString &path, const QByteArray &bytes, QString &reason);

// Removes the new files that a replaceFile() of this path left when its process was killed
// before the rename. Only for a caller that holds the lock under which every replaceFile() of
// the path runs: another writer's new file would be taken from under it.
void removeLeftoverReplacements(const QString &path);

// Renames what stands at `path` to "<path>.<state>-<yyyyMMdd-hhmmss>" ("-2", "-3" and so on
// added when that name is taken), so that a file the program cannot use is kept for the user
// instead of being written over. `state` says what is wrong with it ("damaged"). False, with
// `reason` saying why in a sentence, when it cannot be renamed.
bool moveAside(const QString &path, const QString &state, QString &reason);
