#pragma once

// Phase tables for a run of days ahead of the working date: the prediction chart and the
// companion's alarm scan.
//
// The tables of one year serve its days only up to about February of the next year. A run of
// up to 60 days from late January (whose tables are those of the year before) or from
// December would read past them, and its last days would show a phase, age and prediction
// that belong to no real moon. DaysAheadTables gives each day of the run the tables that the
// January rule gives that day when it is shown on its own, so a chart day always agrees with
// the same day displayed, and it puts the caller's tables back when the run ends.

#include "solunar/state.h"

namespace solunar {

class DaysAheadTables {
public:
  // Given: the state whose tables are in force. Remembers them for the restore.
  explicit DaysAheadTables(SolunarState &state);
  // Puts the remembered tables back (the caller's own calculations go on with them).
  ~DaysAheadTables();

  DaysAheadTables(const DaysAheadTables &) = delete;
  DaysAheadTables &operator=(const DaysAheadTables &) = delete;

  // Given: a day of the run. Makes state.tables those that serve the day (phaseTablesYear),
  // computing them only when their year differs from the tables in force. Nothing else of
  // the state changes.
  void prepare(Date day);

private:
  SolunarState &state_;
  PhaseTables saved_;
  int currentYear_;
};

// Given: phase tables. Returned: the year they were computed for (their slot-0 new moon lies
// between 3 December of the year before and 2 January of that year), or 0 for empty tables.
int tablesYear(const PhaseTables &tables);

} // namespace solunar
