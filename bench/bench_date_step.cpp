// One date step of the main window as the user waits for it: the day spinner pressed with a
// 60-day chart, that is datechanged (roll-over, weekday, chart refill, moon phase, sun, moon
// and periods) and the distance step, on the offscreen window. The steps alternate up and
// down so the displayed date stays in one place; the step across a year end, which runs the
// recomputation twice through the year box, is measured on its own; so is a full refresh.
#include "calendar/form1.h"
#include "calendar/main_module.h"
#include "platform/settings_keys.h"
#include "quillmere/module_start.h"
#include "tests/support/test_platform.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace quillmere;

namespace {

struct Window {
  Window() {
    platform.settings.SaveSetting(SharedSettings, SettingKeys::currentloc, "London");
    platform.settings.SaveSetting(SharedSettings, SettingKeys::latdeg, "51");
    platform.settings.SaveSetting(SharedSettings, SettingKeys::latmin, "30");
    platform.settings.SaveSetting(SharedSettings, SettingKeys::lonmin, "7");
    platform.settings.SaveSetting(MainSettings, SettingKeys::graphday, "60");
    startMainModule(platform.services(), &colors);
    form = std::make_unique<Form1>();
    form->Load();
    form->Activateform();
  }

  // Puts the date into the boxes quietly, then applies it as Enter in the day box does.
  void show(int day, int month, int year) {
    form->startflag = true;
    form->Text1.setText(QString::number(day));
    form->Text10.setText(QString::number(year));
    form->Combo1.setListIndex(month - 1);
    form->startflag = false;
    int enter = KeyCodes::Return;
    form->Text1_KeyPress(enter);
  }

  TestPlatform platform;
  RecordingColorPicker colors;
  std::unique_ptr<Form1> form;
};

void stepDay(benchmark::State &bench, int day, int month, int year) {
  Window window;
  window.show(day, month, year);
  Form1 &form = *window.form;
  bool up = true;
  for (auto _ : bench) {
    int key = up ? KeyCodes::Up : KeyCodes::Down;
    form.Text1_KeyDown(key, 0);
    up = !up;
  }
  bench.SetLabel(form.Text1.Text().toStdString() + " " + form.Combo1.Text().toStdString());
}

void dayStepInJune(benchmark::State &bench) {
  stepDay(bench, 14, 6, 2024);
}
void dayStepAcrossTheYearEnd(benchmark::State &bench) {
  stepDay(bench, 31, 12, 2024);
}

// A full refresh, as each return to the main window runs it: the panel loaded, checked and
// saved back to the store on disk, then the whole view recomputed.
void fullRefresh(benchmark::State &bench) {
  Window window;
  window.show(14, 6, 2024);
  for (auto _ : bench)
    window.form->Activateform();
}

BENCHMARK(dayStepInJune)->Unit(benchmark::kMillisecond);
BENCHMARK(dayStepAcrossTheYearEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(fullRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
