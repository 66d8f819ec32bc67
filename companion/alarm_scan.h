// The fishing alarm: which days raise it, and the scan of today and the days after it.
#pragma once

#include "solunar/state.h"

#include <QString>

#include <optional>

namespace quillwatch {

// The most days after today the alarm looks at; the settings panel offers 1 to 15.
inline constexpr int mostDaysAhead = 15;

struct AlarmRule {
  int alarmlevel = 0; // the lowest prediction value that raises the alarm
  int daysAhead = 0;  // the scan looks at today and this many days after it
};

// Given: the stored day type (the position "0" to "3" of the settings panel's entries
// "Excellent Days" ... "All Days") and the stored days in advance. Returned: the level from
// the day type (0 gives 100, 1 gives 66, 2 gives 33, 3 and anything else 0) and the days
// ahead: 1 for "All Days", else the stored number as a whole number held to
// 0..mostDaysAhead (a text that is no number counts as 0).
AlarmRule alarmRuleFor(const QString &daytype, const QString &daysinadvance);

// Given: the state with today's phase tables in force and `today` (a day without a time).
// Runs calcmoon for today and each following day up to rule.daysAhead and returns the offset
// of the first day whose prediction reaches rule.alarmlevel, or nothing. Every day reads
// the phase tables that day gets when it is shown on its own (a scan from late January
// would otherwise run past the tables of the year before); today's tables are back in force
// afterwards. The results are those of the day found, or of the last day scanned; workdate
// is left on that day.
std::optional<int> scanForAlarm(solunar::SolunarState &state, solunar::Date today,
                                const AlarmRule &rule);

} // namespace quillwatch
