#include <algorithm>
#include <cmath>
#include <utility>

#include "solunar/calculations.h"
#include "solunar/state.h"

namespace solunar {

namespace {

double frac(double x) {
  return x - std::floor(x);
}

// The mean-phase series for new and full moons with eight periodic terms. The constants, the
// order of the terms and the rounded pi are kept exactly as they are: the printed calendars
// and the companion must show the same minute for the same moon.
// `lastMonth` receives the Greenwich month of the last slot, which the state's month name
// is left on.
PhaseTables tablesOf(int Y, double gmt, const ClockSymbols &clock, int &lastMonth) {
  const double rad = 3.14159265 / 180;
  PhaseTables tables;

  const double k = std::floor((Y - 1900) * 12.3685);
  const double T = (Y - 1899.5) / 100;
  const double T2 = T * T;
  const double T3 = T * T * T;

  const double J0 = 2415020 + 29 * k;
  const double F0 =
      0.0001178 * T2 - 0.000000155 * T3 + 0.75933 + 0.53058868 * k - 0.000837 * T - 0.000335 * T2;
  const double M0 = 360 * frac(0.08084821133 * k) + 359.2242 - 0.0000333 * T2 - 0.00000347 * T3;
  const double P0 = 360 * frac(0.07171366128 * k) + 306.0253 + 0.0107306 * T2 + 0.00001236 * T3;
  const double A0 = 360 * frac(0.08519585128 * k) + 21.2964 - 0.0016528 * T2 - 0.00000239 * T3;

  // Whole minutes of the local clock ahead of Greenwich; half-hour zones stay exact. No clock
  // is a day or more away from Greenwich: a stored offset beyond that (a hand-edited
  // settings file) is held to it before it becomes a whole number.
  const double offsetHours = std::isfinite(gmt) ? std::clamp(gmt, -24.0, 24.0) : 0.0;
  const long offsetMinutes = std::lround(offsetHours * 60);

  for (int i = 0; i < PhaseTables::slotCount; ++i) {
    double J = J0 + 14 * i;
    double f = F0 + 0.765294 * i;
    const double h = i / 2.0;
    const double M = (M0 + 29.10535608 * h) * rad;
    const double P = (P0 + 385.81691806 * h) * rad;
    const double A = (A0 + 390.67050646 * h) * rad;

    f = f - 0.4068 * std::sin(P) + (0.1734 - 0.000393 * T) * std::sin(M) +
        0.0161 * std::sin(2 * P) + 0.0104 * std::sin(2 * A) - 0.0074 * std::sin(M - P) -
        0.0051 * std::sin(M + P) + 0.0021 * std::sin(2 * M) + 0.001 * std::sin(2 * A - P);

    // Julian days begin at noon: move to the Greenwich calendar day and its fraction.
    J = J + std::floor(f);
    f = frac(f);
    f = f + 0.5;
    if (f >= 1) {
      f = f - 1;
      J = J + 1;
    }

    // Julian day to Gregorian calendar date.
    const double a = std::floor(J / 36524.25 - 51.12264);
    const double B = J + 1 + a - std::floor(a / 4) + 1524;
    const double C = std::floor(B / 365.25 - 0.3343);
    const double E = std::floor((B - std::floor(365.25 * C)) / 30.61);
    const double day = B - std::floor(365.25 * C) - std::floor(30.61 * E) + f;
    int month = static_cast<int>(E) - 1;
    if (E > 13.5) month -= 12;
    int year = static_cast<int>(C) - 4716;
    if (month < 2.5) year += 1;

    lastMonth = month;
    Date date = dateFromCivil(year, month, static_cast<int>(std::floor(day)));

    // Greenwich clock, minutes cut rather than rounded.
    const double hours = 24 * frac(day);
    const long H = static_cast<long>(std::floor(hours));
    const long Mi = static_cast<long>(std::floor(60 * frac(hours)));

    // Local clock; an event pushed past midnight either way belongs to the neighbouring day.
    long local = H * 60 + Mi + offsetMinutes;
    const long dayShift = local >= 0 ? local / 1440 : -((1439 - local) / 1440);
    local -= dayShift * 1440;
    date += static_cast<double>(dayShift);

    std::string text =
        timeText(static_cast<int>(local / 60), static_cast<int>(local % 60), clock.am, clock.pm);
    if (i % 2 == 0) {
      tables.newmoondate[i] = date;
      tables.newmoontime[i] = std::move(text);
    } else {
      tables.fullmoondate[i] = date;
      tables.fullmoontime[i] = std::move(text);
    }
  }
  return tables;
}

} // namespace

int phaseTablesYear(Date day) {
  const CivilDate civil = civilFromDate(day);
  return civil.month == 1 ? civil.year - 1 : civil.year;
}

PhaseTables phaseTablesOfYear(int year, double gmt, const ClockSymbols &clock) {
  int lastMonth = 0;
  return tablesOf(year, gmt, clock, lastMonth);
}

PhaseTables phaseTablesForDay(Date day, double gmt, const ClockSymbols &clock) {
  return phaseTablesOfYear(phaseTablesYear(day), gmt, clock);
}

void SolunarState::usePhaseTables(PhaseTables fresh) {
  for (int i = 0; i < PhaseTables::slotCount; ++i) {
    if (i % 2 == 0) {
      tables.newmoondate[i] = fresh.newmoondate[i];
      tables.newmoontime[i] = std::move(fresh.newmoontime[i]);
    } else {
      tables.fullmoondate[i] = fresh.fullmoondate[i];
      tables.fullmoontime[i] = std::move(fresh.fullmoontime[i]);
    }
  }
}

void SolunarState::calcmoontime() {
  int lastMonth = 0;
  usePhaseTables(tablesOf(civilFromDate(workdate).year, place.Gmt, clock_, lastMonth));
  monthnum = lastMonth;
  MonthNameOf();
}

void SolunarState::phaseTablesFor(Date day) {
  usePhaseTables(phaseTablesForDay(day, place.Gmt, clock_));
}

} // namespace solunar
