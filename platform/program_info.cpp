/*
 * Formats the version and describes the running program; running() needs the QCoreApplication to
 * exist before it can report the folder.
 */
#include "platform/program_info.h"

#include "quill_version.h"

#include <QCoreApplication>

QString ProgramInfo::versionText() const {
  return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

ProgramInfo ProgramInfo::running(const QString &title) {
  return {QCoreApplication::applicationDirPath(), title, QUILL_VERSION_MAJOR, QUILL_VERSION_MINOR,
          QUILL_VERSION_PATCH};
}
