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
  const CivilDate civil = civilFromDate(day);
  const int wanted = civil.month == 1 ? civil.year - 1 : civil.year;
  if (wanted == currentYear_) return;
  const Date keptWorkdate = state_.workdate;
  const int keptMonthnum = state_.monthnum;
  const std::string keptMonthname = state_.monthname;
  state_.workdate = dateFromCivil(wanted, civil.month, 1);
  state_.calcmoontime();
  state_.workdate = keptWorkdate;
  state_.monthnum = keptMonthnum;
  state_.monthname = keptMonthname;
  currentYear_ = wanted;
}

} // namespace solunar
