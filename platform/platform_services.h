// The services through which the programs reach the outside world, chosen at one place: the
// real ones for the programs, recorders and a fixed clock for tests.
#pragma once

#include "platform/clock.h"
#include "platform/help_service.h"
#include "platform/message_box.h"
#include "platform/program_info.h"
#include "platform/run_command.h"
#include "platform/save_failure_notice.h"
#include "platform/settings_store.h"
#include "platform/time_zone.h"

#include <QTemporaryDir>

struct PlatformServices {
  SettingsStore *settings = nullptr;
  MessageBoxService *messages = nullptr;
  HelpService *help = nullptr;
  ProcessLauncher *launcher = nullptr;
  const Clock *clock = nullptr;
  const TimeZoneSource *timeZone = nullptr;
  ProgramInfo program;
};

// The computer's own services for the running program with this title.
class SystemPlatform {
public:
  explicit SystemPlatform(const QString &programTitle);
  SystemPlatform(const SystemPlatform &) = delete;
  SystemPlatform &operator=(const SystemPlatform &) = delete;
  PlatformServices services();

private:
  SettingsStore settings_;
  SystemClock clock_;
  SystemTimeZone timeZone_;
  QtMessageBoxService messages_;
  SaveFailureNotice saveFailures_{messages_};
  DesktopHelpService help_;
  QtProcessLauncher launcher_;
  ProgramInfo program_;
};

// Services for tests: the store in a fresh temporary folder (config/settings.ini), a program
// folder beside it (program/), recorders for boxes, help and program starts, a clock standing
// at the given moment and a zone ten hours east of Greenwich in standard time. A save that
// fails shows its box on the recorder, as the programs do.
class TestPlatform {
public:
  explicit TestPlatform(const QString &programTitle = MainProgramTitle,
                        const QDateTime &now = QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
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
};
