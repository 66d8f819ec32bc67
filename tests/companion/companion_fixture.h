// The companion for tests: its module on a store in a temporary folder, a recording
// notification area, recorders for help and program starts, and a clock standing at a fixed
// moment. A test writes the settings it is about, then starts the companion as the program
// does, by loading the data window.
#pragma once

#include "companion/companion_module.h"
#include "companion/form1.h"
#include "companion/frm_about.h"
#include "companion/st.h"
#include "platform/settings_keys.h"
#include "quillwatch/module_start.h"
#include "quillwatch/windows.h"
#include "tests/support/window_fixture.h"

#include <initializer_list>
#include <utility>

class CompanionFixture : public WindowFixture<quillwatch::ST> {
protected:
  // 19 June 2024 at noon: an "Excellent" day whose moon is 12 days old at the companion's
  // default place.
  CompanionFixture() : WindowFixture(CompanionTitle, QDateTime(QDate(2024, 6, 19), QTime(12, 0))) {
    open({[this] { quillwatch::startCompanionModule(platform.services(), [this] { ++ends; }); },
          []() -> quillwatch::ST & { return quillwatch::windows().dataWindow(); },
          [] { quillwatch::windows().closeAll(); }});
  }
  // The windows report to members of this fixture (the count of ends): they go first.
  ~CompanionFixture() override { closeWindow(); }

  quillwatch::CompanionModule &module() { return quillwatch::companionModule(); }
  quillwatch::Windows &windows() { return quillwatch::windows(); }
  quillwatch::ST &st() { return form(); }
  quillwatch::Form1 &alarm() { return windows().alarmWindow(); }

  void store(std::initializer_list<std::pair<const char *, const char *>> values) {
    for (const auto &[key, value] : values)
      platform.settings.SaveSetting(SharedSettings, QString::fromLatin1(key),
                                    QString::fromLatin1(value));
  }
  QString stored(const char *key) {
    return platform.settings.GetSetting(SharedSettings, QString::fromLatin1(key), "(missing)");
  }
  void startOn(const QDate &day) {
    platform.clock.set(QDateTime(day, QTime(12, 0)));
    start();
  }
  // The companion's start: the data window loads and does the whole start-up.
  void start() { st().Load(); }
  // A new companion on the same store, as the next log-on starts it.
  void restart() {
    rebuildWindow();
    ends = 0;
  }

  bool alarmShown() {
    quillwatch::Form1 *window = windows().findAlarmWindow();
    return window && window->isVisible();
  }

  RecordingNotifyArea &tray = platform.notifyArea;
  int ends = 0;
};
