// Form1's full refresh: every activation of the window, and the settings panel's "&Apply "
// and "&Ok", recompute the whole view from the store and the date boxes.
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "platform/settings_keys.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace quillmere {

void Form1::Form_Activate() {
  Activateform();
}

void Form1::Activateform() {
  MainModule &module = mainModule();
  SettingsStore &store = module.settings();
  solunar::SolunarState &state = module.state;

  state.phaselabelon = true;
  startflag = false;

  // Reload the panel, validate it and save it; a rejection shows its message and the
  // refresh goes on with what the store holds.
  settings();
  checklatlon();

  state.moonorth =
      storedSwitch(store.GetSetting(SharedSettings, SettingKeys::moonorth, true), true);

  // A key the store lacks reads as the panel shows it while nothing is stored: 0 N, 0 W and
  // the computer's offset, which settings() has just found. So the first start computes for
  // what the panel shows, and the printed page and the journal, which use this place, agree.
  state.place = storedPlace(store, SharedSettings, {.gmt = zoneoffsethours});

  graphday = storedCount(store.GetSetting(MainSettings, SettingKeys::graphday, defaultChartDays),
                         fewestChartDays, mostChartDays, defaultChartDays);
  Text11(0).setText(QString::number(graphday));
  chart().setRowCount(graphday);

  // A day typed but not yet applied may not form a date with the month and the year; it is
  // rolled as a date step rolls it, the year held to the range. The refresh computes
  // everything below itself, so the month list and the year box stay quiet while the roll
  // writes them. A typed day, rolled or not, also decides the weekday and "&Today".
  state.datetext = shownDateText().toStdString();
  if (const auto shown = solunar::dateFromText(state.datetext)) {
    state.workdate = *shown;
  } else {
    QScopedValueRollback quiet(startflag, true);
    rollDateBoxes();
  }
  const solunar::Date shown = state.workdate;
  showDateMarks(shown);
  state.phaseTablesFor(shown);

  fillChart(graphday);

  // The displayed date last, so that its caption is the one that stays on the window.
  computeShownDay();
  showDistance();
  state.majorminor();

  startflag = false;
  errorflag = false;
}

} // namespace quillmere
