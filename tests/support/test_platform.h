// Services for tests: the store in a fresh temporary folder (config/settings.ini), a program
// folder beside it (program/), recorders for boxes, help and program starts, a clock standing
// at the given moment, a zone ten hours east of Greenwich in standard time and a notification
// area that keeps its icons instead of showing them. A save that fails shows its box on the
// recorder, as the programs do.
#pragma once

#include "platform/platform_services.h"
#include "tests/support/fixed_clock_zone.h"
#include "tests/support/recorders.h"

#include <QDateTime>
#include <QTemporaryDir>

// The moment a test platform's clock shows unless a test names another.
inline QDateTime defaultTestMoment() {
  return QDateTime(QDate(2024, 6, 15), QTime(12, 0));
}

class TestPlatform {
public:
  explicit TestPlatform(const QString &programTitle = MainProgramTitle,
                        const QDateTime &now = defaultTestMoment());
  TestPlatform(const TestPlatform &) = delete;
  TestPlatform &operator=(const TestPlatform &) = delete;
  PlatformServices services();

  QTemporaryDir folder;
  SettingsStore settings;
  FixedClock clock;
  FixedTimeZone timeZone;
  RecordingMessageBox messages;
  SaveFailureNotice saveFailures{messages};
  RecordingHelpService help;
  RecordingProcessLauncher launcher;
  ProgramInfo program;
  RecordingNotifyArea notifyArea;
};
