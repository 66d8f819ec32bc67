/*
 * Builds the real services as members and hands out pointers to them, valid only while the
 * SystemPlatform object lives.
 */
#include "platform/platform_services.h"

SystemPlatform::SystemPlatform(const QString &programTitle)
    : timeZone_(clock_), messages_(programTitle), help_(messages_, launcher_),
      program_(ProgramInfo::running(programTitle)) {
  saveFailures_.watch(settings_);
}

PlatformServices SystemPlatform::services() {
  return {&settings_, &messages_, &help_, &launcher_, &clock_, &timeZone_, program_, &notifyArea_};
}
