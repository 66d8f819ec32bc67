// Form1's load and unload, "&Exit", and the focus parking of clicks on the window's
// background and frames.
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "platform/settings_keys.h"

#include <QCoreApplication>

#include <array>

namespace quillmere {

namespace {

constexpr int defaultChartColor = 12615680;
constexpr int defaultChartType = ChartWidget::Bar2d;

} // namespace

void Form1::wireLoadAndExit() {
  Command3.onClick = [this] { Command3_Click(); };
  Frame1.onClick = [this] { Frame1_Click(); };
  Frame2.onClick = [this] { Frame2_Click(); };
  Frame3.onClick = [this] { Frame3_Click(); };
  Frame5(1).onClick = [this] { Frame5_Click(1); };
  Frame6.onClick = [this] { Frame6_Click(); };
}

void Form1::Form_Load() {
  MainModule &module = mainModule();
  SettingsStore &store = module.settings();
  solunar::SolunarState &state = module.state;

  // The current location's name, then the saved names after "New Location". Nothing
  // selects an item here, so the list's own click handling does not run.
  Combo3.setText(store.GetSetting(SharedSettings, SettingKeys::currentloc));
  const int names =
      storedCount(store.GetSetting(LocationList, SettingKeys::nlist, 0), 0, mostSavedLocations, 0);
  for (int n = 1; n <= names; ++n)
    Combo3.AddItem(store.GetSetting(LocationList, SettingKeys::place(n)));

  // The date-entry order and the window's first Resizer; the chart is left alone.
  restoreDateOrder();

  MyDate = module.clock().today();
  const solunar::CivilDate today = solunar::civilFromDate(MyDate);
  myday = QString::number(today.day);
  myyear = QString::number(today.year);
  myweekday = solunar::weekday(MyDate);
  weakday();

  Text1.setText(myday);
  // From here until the first full refresh the month list and the year box compute nothing.
  startflag = true;
  Text10.setText(myyear);
  Combo1.setListIndex(today.month - 1);
  state.monthnum = today.month;
  state.MonthNameOf();
  state.datetext = (myday + QLatin1Char(' ') + QString::fromStdString(state.monthname) +
                    QLatin1Char(' ') + myyear)
                       .toStdString();
  state.workdate = MyDate;

  mnutextip.setChecked(
      storedSwitch(store.GetSetting(SharedSettings, SettingKeys::textipshow, true), true));

  setWindowState(storedChoice(store.GetSetting(MainSettings, SettingKeys::winstate, 0), 0, 2, 0));

  const int color =
      storedChoice(store.GetSetting(MainSettings, SettingKeys::Chartcolor, defaultChartColor), 0,
                   0xFFFFFF, defaultChartColor);
  ahha = QString::number(color, 16).toUpper();
  convertrgb();

  if (mnutextip.Checked())
    tooltipsshow();
  else
    tooltipss();

  // A type outside 0 to 7 ticks no item and leaves the chart's own type.
  al = storedWhole(store.GetSetting(MainSettings, SettingKeys::graphstyle, defaultChartType),
                   defaultChartType);
  chooseChartType(al);
}

void Form1::weakday() {
  static const std::array<const char *, 7> names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
  Label10.setCaption(myweekday >= 1 && myweekday <= 7 ? QString::fromLatin1(names[myweekday - 1])
                                                      : QString());
}

void Form1::Form_Unload(int &) {
  closeJournal();
  CResize.reset();
  SettingsStore &store = mainModule().settings();
  store.SaveSetting(MainSettings, SettingKeys::graphstyle, chart().chartType());
  store.SaveSetting(MainSettings, SettingKeys::winstate, WindowState());
}

void Form1::Command3_Click() {
  Unload();
  // The program ends with every window it still has open; their own unload handling does
  // not run, and nothing of theirs is stored.
  if (endProgram)
    endProgram();
  else
    QCoreApplication::exit(0);
}

void Form1::Form_Click() {
  UpDown1.SetFocus();
}
void Form1::Frame1_Click() {
  UpDown1.SetFocus();
}
void Form1::Frame2_Click() {
  UpDown1.SetFocus();
}
void Form1::Frame3_Click() {
  UpDown1.SetFocus();
}
void Form1::Frame5_Click(int) {
  UpDown1.SetFocus();
}
void Form1::Frame6_Click() {
  UpDown1.SetFocus();
}

} // namespace quillmere
