#include "solunar/state.h"

#include <utility>

namespace solunar {

SolunarState::SolunarState(Flavor flavor, std::string amSymbol, std::string pmSymbol)
    : flavor_(flavor), clock_{std::move(amSymbol), std::move(pmSymbol)} {}

std::string SolunarState::clockText(int hour, int minute) const {
  return timeText(hour, minute, clock_.am, clock_.pm);
}

std::string SolunarState::clockText(Date date) const {
  return timeText(date, clock_.am, clock_.pm);
}

SolunarDisplay &SolunarState::display() const {
  // A NullDisplay keeps no state, so one shared instance serves every detached state.
  static NullDisplay detached;
  return display_ ? *display_ : detached;
}

void SolunarState::MonthNameOf() {
  if (monthnum < 1 || monthnum > 12) return;
  // December keeps the leading blank that the printed page and the journal rely on.
  monthname = monthnum == 12 ? " December" : monthName(monthnum);
}

} // namespace solunar
