// The services through which the programs reach the outside world, chosen at one place: the
// real ones for the programs here; recorders and a fixed clock for tests in the test support
// library (tests/support/test_platform.h).
#pragma once

#include "platform/clock.h"
#include "platform/help_service.h"
#include "platform/message_box.h"
#include "platform/notify_area.h"
#include "platform/program_info.h"
#include "platform/run_command.h"
#include "platform/save_failure_notice.h"
#include "platform/settings_store.h"
#include "platform/time_zone.h"

struct PlatformServices {
  SettingsStore *settings = nullptr;
  MessageBoxService *messages = nullptr;
  HelpService *help = nullptr;
  ProcessLauncher *launcher = nullptr;
  const Clock *clock = nullptr;
  const TimeZoneSource *timeZone = nullptr;
  ProgramInfo program;
  NotifyArea *notifyArea = nullptr;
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
  QtProcessLauncher launcher_;
  DesktopHelpService help_;
  ProgramInfo program_;
  QtNotifyArea notifyArea_;
};
