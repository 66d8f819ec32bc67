// ST's load: the companion's whole start-up, from the stored settings to the window it
// ends with.
#include "companion/st.h"

#include "companion/alarm_scan.h"
#include "companion/companion_module.h"
#include "companion/form1.h"
#include "platform/settings_keys.h"
#include "platform/stored_values.h"

namespace quillwatch {

namespace {

QString stored(const char *key, const SettingValue &fallback) {
  return companionModule().settings().GetSetting(SharedSettings, QString::fromLatin1(key),
                                                 fallback);
}

// A stored box state or icon switch: any number but 0 ticks.
int tickFrom(const QString &text) {
  return leadingNumber(text) != 0 ? 1 : 0;
}

// Where the companion calculates for until the main program has stored a place.
constexpr PlaceDefaults companionPlaceDefaults{-39, 150, 13};

} // namespace

void ST::Form_Load() {
  if (!readSettings()) return;
  // The window stays hidden while the rest of the start-up runs.
  Hide();
  computeToday();
  setIconBoxes();
  if (alarmOn_ && runAlarmScan()) return;
  if (Check2.Value()) {
    Show();
    return;
  }
  // The alarm found no day and there is neither an icon nor a window: nothing would ever let
  // the user reach this companion, so it ends rather than run unseen until log-off.
  if (!cEnable.Value() && !Check1.Value()) companionModule().endCompanion();
}

bool ST::readSettings() {
  CompanionModule &module = companionModule();
  solunar::SolunarState &state = module.state;
  if (!storedSwitch(stored(SettingKeys::textipshow, true), true)) tooltipss();

  state.moonorth = storedSwitch(stored(SettingKeys::moonorth, true), true);
  module.startmoon = stored(SettingKeys::showmoon, 1);
  module.startfish = stored(SettingKeys::showfish, 1);
  alarmOn_ = stored(SettingKeys::runalarm, {}) == QLatin1String("True");
  // Where the main program has never run, it is looked for beside the companion, where
  // both programs are installed.
  module.quillpath = stored(SettingKeys::quillpath, module.services.program.folder);
  Check2.setValue(tickFrom(stored(SettingKeys::displayform, 1)));

  // Nothing to show and no alarm to look for: the companion has nothing to do.
  if (module.noIconAtStart() && !alarmOn_) {
    module.endCompanion();
    return false;
  }

  state.place = storedPlace(module.settings(), SharedSettings, companionPlaceDefaults);
  return true;
}

void ST::computeToday() {
  CompanionModule &module = companionModule();
  solunar::SolunarState &state = module.state;
  const solunar::Date now = module.clock().nowSerial();
  today_ = module.clock().today();
  state.workdate = now;
  state.phaseTablesFor(now);

  state.basedate = today_;
  state.calcmoon();
  state.Sunriseset();
  state.results.Datval = today_;
  state.moonriseset();
  state.majorminor();

  const solunar::SolunarDay &day = state.results;
  Picture1.setPictureNumber(day.phaseicon);
  Picture2.setBackColor(QString::fromStdString(day.predictcolor).toInt());
  Text9.setText(QString::number(day.moonage));
  todayResults_ = day;
}

void ST::setIconBoxes() {
  CompanionModule &module = companionModule();
  cEnable.setValue(0);
  cmd(1).setEnabled(false);
  // The prediction icon first, then the moon-phase icon; each box ticked adds its icon.
  Check1.setValue(tickFrom(module.startfish));
  cEnable.setValue(tickFrom(module.startmoon));
}

bool ST::runAlarmScan() {
  CompanionModule &module = companionModule();
  solunar::SolunarState &state = module.state;
  state.alarmscan = true;
  const AlarmRule rule =
      alarmRuleFor(stored(SettingKeys::daytype, 0), stored(SettingKeys::daysinadvance, 0));
  const std::optional<int> found = scanForAlarm(state, today_, rule);
  if (found)
    module.windows().alarmWindow().showAlarm(*found, today_ + *found);
  else
    state.alarmscan = false;
  // An icon switched on from now on shows today, as the window does.
  state.results = todayResults_;
  return found.has_value();
}

} // namespace quillwatch
