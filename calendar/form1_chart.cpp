// Form1's prediction chart: the fill, the graph-days box, the chart types, the backdrop
// colour and the selected-date boxes.
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "platform/settings_keys.h"
#include "solunar/days_ahead.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quillmere {

using solunar::CivilDate;
using solunar::Date;

namespace {

// A day as the chart and its selected-date box write it, without leading zeros.
QString dayAndMonth(const CivilDate &day, bool monthfirst) {
  return monthfirst ? QStringLiteral("%1/%2").arg(day.month).arg(day.day)
                    : QStringLiteral("%1/%2").arg(day.day).arg(day.month);
}

// The whole text of a box as a number, as the user's region writes numbers (a point is
// accepted too, since that is how the box shows the numbers the program writes).
std::optional<double> regionalNumber(const QString &text) {
  bool ok = false;
  double value = QLocale::system().toDouble(text, &ok);
  if (!ok) value = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

int hexPair(const QString &digits) {
  bool ok = false;
  const int value = digits.toInt(&ok, 16);
  return ok ? value : 0;
}

} // namespace

void Form1::wireChart() {
  Text11(0).onKeyPress = [this](int &KeyAscii) { Text11_KeyPress(0, KeyAscii); };
  Text11(0).onLostFocus = [this] { Text11_LostFocus(0); };
  UpDown3.onChange = [this] { UpDown3_Change(); };
  const auto items = chartTypeItems();
  for (int type = 0; type < ChartWidget::kChartTypeCount; ++type)
    items[type]->onClick = [this, type] { chooseChartType(type); };
  mnubackcol.onClick = [this] { mnubackcol_Click(); };

  ChartWidget &graphs = chart();
  graphs.onPointSelected = [this](int point) {
    int Cancel = 0;
    MSChart1_PointSelected(0, 1, point, 0, Cancel);
  };
  graphs.onPlotSelected = [this] { MSChart1_PlotSelected(0); };
  graphs.onPlotActivated = [this] { MSChart1_PlotActivated(0); };
  // The control layer reports the focus moving on, also when the program moves it.
  MSChart1(0).onLostFocus = [this] { MSChart1_LostFocus(0); };
}

void Form1::fillChart(int count) {
  solunar::SolunarState &state = mainModule().state;
  const std::optional<Date> first = solunar::dateFromText(state.datetext);
  // Boxes that do not form a date yet (a day typed but not applied) leave the chart as
  // it was; the next date step or activation fills it.
  if (!first) return;
  const int rows = std::clamp(count, fewestChartDays, mostChartDays);
  ChartWidget &graphs = chart();
  graphs.setRowCount(rows);
  const bool monthfirst = mainModule().monthfirst;
  // Each day reads the new and full moons of its own year, so a run from late January or
  // December does not run off the end of the tables in force.
  solunar::DaysAheadTables tables(state);
  for (int row = 1; row <= rows; ++row) {
    const Date day = *first + (row - 1);
    tables.prepare(day);
    state.workdate = day;
    state.calcmoon();
    graphs.setRowLabel(row, dayAndMonth(solunar::civilFromDate(day), monthfirst));
    graphs.setRowValue(row, state.results.predictpct);
  }
}

void Form1::graph() {
  MainModule &module = mainModule();
  solunar::SolunarState &state = module.state;
  state.phaselabelon = false;
  const double count = leadingNumber(Text11(0).Text());
  const QString shown =
      Text1.Text() + QLatin1Char(' ') + Combo1.Text() + QLatin1Char(' ') + Text10.Text();
  state.datetext = shown.toStdString();
  if (const auto day = solunar::dateFromText(state.datetext)) state.workdate = *day;

  // A count typed but not confirmed reaches here as typed (through datrep): the chart
  // shows whole days within its range, and the box says how many.
  const int rows = heldCount(count, fewestChartDays, mostChartDays);
  const QString rowsText = QString::number(rows);
  if (Text11(0).Text() != rowsText) Text11(0).setText(rowsText);

  fillChart(rows);
  state.phaselabelon = true;
  graphday = rows;
  module.settings().SaveSetting(MainSettings, SettingKeys::graphday, Text11(0).Text());
}

void Form1::checkGraphDays() {
  TextBox &box = Text11(0);
  const auto storedDays = [] {
    return mainModule().settings().GetSetting(MainSettings, SettingKeys::graphday,
                                              defaultChartDays);
  };
  if (box.Text().isEmpty()) box.setText(storedDays());
  const std::optional<double> days = regionalNumber(box.Text());
  if (!days) {
    box.setText(storedDays());
    graph();
    UpDown3.SetFocus();
    return;
  }
  if (*days >= fewestChartDays && *days <= mostChartDays) {
    graph();
  } else {
    if (*days > mostChartDays) {
      box.setText(QString::number(mostChartDays));
      graph();
    }
    if (regionalNumber(box.Text()).value_or(0) < fewestChartDays) {
      box.setText(QString::number(fewestChartDays));
      graph();
    }
  }
  UpDown3.SetFocus();
}

void Form1::Text11_KeyPress(int, int &KeyAscii) {
  if (KeyAscii == KeyCodes::Return) checkGraphDays();
}

void Form1::Text11_LostFocus(int) {
  checkGraphDays();
}

void Form1::UpDown3_Change() {
  UpDown3.SetFocus();
  graph();
}

void Form1::menuclrcheck() {
  for (MenuItem *item : chartTypeItems())
    item->setChecked(false);
}

void Form1::chooseChartType(int type) {
  menuclrcheck();
  chart().setChartType(type);
  if (type >= 0 && type < ChartWidget::kChartTypeCount) chartTypeItems()[type]->setChecked(true);
}

void Form1::mnubackcol_Click() {
  MainModule &module = mainModule();
  const std::optional<int> chosen = module.colors().pickColor(CommonDialog1.Color);
  if (!chosen) return;
  CommonDialog1.Color = *chosen;
  module.settings().SaveSetting(MainSettings, SettingKeys::Chartcolor, QString::number(*chosen));
  ahha = QString::number(*chosen, 16).toUpper();
  convertrgb();
}

void Form1::convertrgb() {
  // Two hexadecimal digits per component, blue first; leading zeros are absent, so the
  // digits are read from the right.
  int red = 0;
  int green = 0;
  int blue = 0;
  if (ahha.isEmpty() || ahha.size() > 6) {
    red = hexPair(ahha.right(2));
  } else {
    const QString digits = ahha.rightJustified(6, QLatin1Char('0'));
    blue = hexPair(digits.mid(0, 2));
    green = hexPair(digits.mid(2, 2));
    red = hexPair(digits.mid(4, 2));
  }
  const int color = (blue << 16) | (green << 8) | red;
  chart().setBackdropColor(color);
  // The selected-date boxes blend into the chart.
  Text3.setBackColor(color);
  Text18.setBackColor(color);
}

void Form1::MSChart1_PointSelected(int, int, int DataPoint, int, int &) {
  Text18.setVisible(true);
  Text3.setVisible(true);
  const std::optional<Date> first = solunar::dateFromText(mainModule().state.datetext);
  if (!first) return;
  const CivilDate day = solunar::civilFromDate(*first + (DataPoint - 1));
  Text3.setText(dayAndMonth(day, mainModule().monthfirst) + QStringLiteral("/%1").arg(day.year));
}

void Form1::MSChart1_PlotSelected(int) {
  UpDown1.SetFocus();
}

void Form1::MSChart1_PlotActivated(int) {
  UpDown1.SetFocus();
}

void Form1::MSChart1_LostFocus(int) {
  Text18.setVisible(false);
  Text3.setVisible(false);
}

} // namespace quillmere
