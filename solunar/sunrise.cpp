// Sunrise, sunset and day length: a low-precision method made for one clock-day. The sun's
// place is computed only at the two local midnights and interpolated in a straight line; the
// day is scanned hour by hour with a quadratic through the heights at each hour's start,
// middle and end.

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "solunar/astro_internal.h"
#include "solunar/calculations.h"
#include "solunar/state.h"

namespace solunar {

namespace astro {

SkyPosition sunPosition(double t, double tt) {
  const double l = frac(0.779072 + 0.00273790931 * t) * P2; // mean longitude
  const double g = frac(0.993126 + 0.0027377785 * t) * P2;  // mean anomaly
  const double v = 0.39785 * std::sin(l) - 0.01 * std::sin(l - g) + 0.00333 * std::sin(l + g) -
                   0.00021 * tt * std::sin(l);
  const double u = 1 - 0.03349 * std::cos(g) - 0.00014 * std::cos(2 * l) + 0.00008 * std::cos(l);
  const double w = -0.0001 - 0.04129 * std::sin(2 * l) + 0.03211 * std::sin(g) +
                   0.00104 * std::sin(2 * l - g) - 0.00035 * std::sin(2 * l + g) -
                   0.00008 * tt * std::sin(g);
  double q = w / std::sqrt(u - v * v);
  const double ra = l + std::atan(q / std::sqrt(1 - q * q));
  q = v / std::sqrt(u);
  const double dec = std::atan(q / std::sqrt(1 - q * q));
  return {ra, dec, 0};
}

std::string dayLengthText(int riseMinutes, int setMinutes) {
  const int n = setMinutes - riseMinutes;
  int hours = static_cast<int>(std::floor(n / 60.0));
  const int minutes = n - 60 * hours;
  if (hours < 0) hours += 24;
  // Formatted in one go: gluing the parts with string + draws a false overlap warning from
  // GCC's optimiser.
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d", hours, minutes);
  return text;
}

} // namespace astro

SunDay sunDay(Date day, const ObserverPlace &place, const ClockSymbols &clock) {
  using namespace astro;
  const DayFrame frame = dayFrame(julianDayAtMidnight(day), place.longitude, place.GMTvar);
  const double tt = frame.t / 36525 + 1;
  const double t = frame.t + frame.z; // UT instant of the local midnight that starts the day
  const SkyPosition start = sunPosition(t, tt);
  SkyPosition end = sunPosition(t + 1, tt);
  if (end.ra < start.ra) end.ra += P2;

  // A later crossing overwrites an earlier one. The day length follows every crossing (one
  // that touches the horizon too), so after the scan it is that of the last rise and set.
  std::optional<CrossingTime> rise;
  std::optional<CrossingTime> set;
  bool crossed = false;
  auto endOfHour = [&](int k, double) {
    const double p = (k + 1) / 24.0;
    return SkyPosition{start.ra + p * (end.ra - start.ra), start.dec + p * (end.dec - start.dec),
                       0};
  };
  auto onCrossing = [&](Crossing kind, CrossingTime at) {
    if (kind == Crossing::Rise) rise = at;
    if (kind == Crossing::Set) set = at;
    crossed = true;
  };
  const ScanResult scan =
      scanDay(frame.theta0, place.latitude, std::cos(90.833 * DR), start, endOfHour, onCrossing);

  SunDay sun;
  auto minutesOf = [](const std::optional<CrossingTime> &at) {
    return at ? at->hour * 60 + at->minute : 0; // a time not found counts as 00:00
  };
  if (rise) sun.sunrisetext = timeText(rise->hour, rise->minute, clock.am, clock.pm);
  if (set) sun.sunsettext = timeText(set->hour, set->minute, clock.am, clock.pm);
  if (crossed) sun.daylength = dayLengthText(minutesOf(rise), minutesOf(set));

  switch (wholeDayOf(scan)) {
  case WholeDay::HasCrossings:
    if (!scan.riseFound) sun.sunrisetext = "No Rise";
    if (!scan.setFound) sun.sunsettext = "No Set";
    break;
  case WholeDay::StaysDown:
    sun.sunrisetext = "Stays Down";
    sun.sunsettext = "No Set";
    sun.daylength = "0 hrs";
    break;
  case WholeDay::StaysUp:
    sun.sunrisetext = "No Rise";
    sun.sunsettext = "Stays Up";
    sun.daylength = "24 hrs";
    break;
  case WholeDay::Undecided:
    break; // everything keeps the previous day's texts
  }
  return sun;
}

void SolunarState::Sunriseset() {
  const bool companion = isCompanion();
  // The library has no clock: the companion's caller hands today in as basedate.
  if (companion) workdate = basedate;

  const SunDay sun = sunDay(workdate, place, clock_);
  SolunarDisplay &out = display();
  // Only the main program keeps the texts, for the printed calendar page.
  if (sun.sunrisetext) {
    if (!companion) results.sunrisetext = *sun.sunrisetext;
    out.setText(DisplayRole::SunriseBox, *sun.sunrisetext);
  }
  if (sun.sunsettext) {
    if (!companion) results.sunsettext = *sun.sunsettext;
    out.setText(DisplayRole::SunsetBox, *sun.sunsettext);
  }
  if (sun.daylength) out.setText(DisplayRole::DayLengthBox, *sun.daylength);
}

} // namespace solunar
