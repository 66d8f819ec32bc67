#include "solunar/days_ahead.h"

namespace solunar {

int tablesYear(const PhaseTables &tables) {
  if (tables.newmoondate[0] == emptyDate) return 0;
  // A month past the slot-0 new moon always lies in January of the tables' year.
  return civilFromDate(tables.newmoondate[0] + 30).year;
}

DaysAheadTables::DaysAheadTables(SolunarState &state)
    : state_(state), saved_(state.tables), currentYear_(tablesYear(state.tables)) {}

DaysAheadTables::~DaysAheadTables() {
  state_.tables = saved_;
}

void DaysAheadTables::prepare(Date day) {
  const int wanted = phaseTablesYear(day);
  if (wanted == currentYear_) return;
  state_.phaseTablesFor(day);
  currentYear_ = wanted;
}

} // namespace solunar
