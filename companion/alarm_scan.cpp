#include "companion/alarm_scan.h"

#include "solunar/days_ahead.h"

#include <algorithm>
#include <cmath>

namespace quillwatch {

namespace {

struct DayTypeLevel {
  const char *daytype;
  int alarmlevel;
};

// The settings panel's list positions and the lowest prediction each one accepts.
constexpr DayTypeLevel dayTypeLevels[] = {{"0", 100}, {"1", 66}, {"2", 33}, {"3", 0}};
constexpr char allDays[] = "3";

int wholeDays(const QString &text) {
  bool ok = false;
  const double days = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(days)) return 0;
  return static_cast<int>(std::lround(std::clamp(days, 0.0, double(mostDaysAhead))));
}

} // namespace

AlarmRule alarmRuleFor(const QString &daytype, const QString &daysinadvance) {
  AlarmRule rule;
  for (const DayTypeLevel &entry : dayTypeLevels)
    if (daytype == QLatin1String(entry.daytype)) rule.alarmlevel = entry.alarmlevel;
  // Every day reaches the level of "All Days", so today always wins.
  rule.daysAhead = daytype == QLatin1String(allDays) ? 1 : wholeDays(daysinadvance);
  return rule;
}

std::optional<int> scanForAlarm(solunar::SolunarState &state, solunar::Date today,
                                const AlarmRule &rule) {
  solunar::DaysAheadTables tables(state);
  for (int i = 0; i <= rule.daysAhead; ++i) {
    state.workdate = today + i;
    tables.prepare(state.workdate);
    state.calcmoon();
    if (state.results.predictpct >= rule.alarmlevel) return i;
  }
  return std::nullopt;
}

} // namespace quillwatch
