#include "platform/program_info.h"

#include <QCoreApplication>

ProgramInfo ProgramInfo::running(const QString &title) {
  return {QCoreApplication::applicationDirPath(), title, QUILL_VERSION_MAJOR, QUILL_VERSION_MINOR,
          QUILL_VERSION_PATCH};
}
