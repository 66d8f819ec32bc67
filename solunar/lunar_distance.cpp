/*
 * Computes the Earth-Moon distance for a calendar day and shows it on the gauge. The day becomes a
 * Julian day number, the number a distance in Earth radii, and that the kilometres and gauge
 * positions. Only lundist touches the state, reading workdate and storing results.di.
 */
#include "solunar/lunar_distance.h"

#include <cmath>
#include <string>

#include "solunar/calculations.h"
#include "solunar/state.h"

namespace solunar {

namespace {

double frac(double x) {
  // The floor keeps the result in 0..1 for negative x too: -0.25 gives 0.75.
  return x - std::floor(x);
}

constexpr double kilometresPerEarthRadius = 6378.155;

} // namespace

long julianDayNumber(int year, int month, int day) {
  const double YY = year - std::floor((12 - month) / 10.0);
  double MM = month + 9;
  if (MM >= 12) MM -= 12;
  const double K1 = std::floor(365.25 * (YY + 4712));
  const double K2 = std::floor(30.6 * MM + 0.5);
  const double K3 = std::floor(std::floor(YY / 100 + 49) * 0.75) - 38;
  double J = K1 + K2 + day + 59;
  // Later days drop the Gregorian correction: 1 January 2000 sums to 2451558, less 13 is 2451545.
  if (J > 2299160) J -= K3;
  return static_cast<long>(J);
}

double earthMoonDistance(long julianDay) {
  // The full turn is taken as 2 x 3.14159, as the gauge was calibrated with it.
  const double turn = 2 * 3.14159;
  const double J = static_cast<double>(julianDay);
  const double IP = frac((J - 2451550.1) / 29.530588853) * turn;
  const double DP = frac((J - 2451562.2) / 27.55454988) * turn;
  // The three amplitudes add up to 4.4, which bounds the result to 60.4 plus or minus 4.4.
  return 60.4 - 3.3 * std::cos(DP) - 0.6 * std::cos(2 * IP - DP) - 0.5 * std::cos(2 * IP);
}

DistanceGauge distanceGauge(double earthRadii, double hscale) {
  const double P = (earthRadii - 39) * 100;
  // The 15 twips are not scaled: 60 radii at scale 2 give 4200 and 4185.
  return {P * hscale, P * hscale - 15};
}

MoonDistance moonDistance(Date day) {
  const CivilDate civil = civilFromDate(day);
  const double earthRadii = earthMoonDistance(julianDayNumber(civil.year, civil.month, civil.day));
  return {earthRadii, static_cast<long>(std::floor(earthRadii * kilometresPerEarthRadius))};
}

void SolunarState::lundist() {
  const MoonDistance distance = moonDistance(workdate);
  results.di = distance.earthRadii;

  SolunarDisplay &out = display();
  out.setText(DisplayRole::DistanceLabel, std::to_string(distance.kilometres));
  const DistanceGauge gauge = distanceGauge(results.di, out.hscale());
  out.setPosition(DisplayRole::DistanceMarker, gauge.markerLeft);
  out.setPosition(DisplayRole::DistanceLine, gauge.lineEnd);
}

} // namespace solunar
