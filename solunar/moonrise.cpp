// Moonrise and moonset: the sun's hourly scan with three changes for the moon's fast motion.
// The moon's place is computed at local midnight, local noon and the next local midnight and
// interpolated by a quadratic; the horizon allows for parallax through the moon's distance;
// and a right ascension that would go backwards gets a full turn added.

#include <array>
#include <cmath>
#include <utility>

#include "solunar/astro_internal.h"
#include "solunar/calculations.h"
#include "solunar/state.h"

namespace solunar {

namespace astro {

SkyPosition moonPosition(double t) {
  const double l = frac(0.606434 + 0.03660110129 * t) * P2; // mean longitude
  const double m = frac(0.374897 + 0.03629164709 * t) * P2; // mean anomaly
  const double f = frac(0.259091 + 0.0367481952 * t) * P2;  // argument of latitude
  const double d = frac(0.827362 + 0.03386319198 * t) * P2; // mean elongation
  const double n = frac(0.347343 - 0.00014709391 * t) * P2; // node
  const double g = frac(0.993126 + 0.0027377785 * t) * P2;  // the sun's mean anomaly

  // The terms are added in this order; changing it moves the last digits.
  double v = 0;
  v += 0.39558 * std::sin(f + n);
  v += 0.082 * std::sin(f);
  v += 0.03257 * std::sin(m - f - n);
  v += 0.01092 * std::sin(m + f + n);
  v += 0.00666 * std::sin(m - f);
  v -= 0.00644 * std::sin(m + f - 2 * d + n);
  v -= 0.00331 * std::sin(f - 2 * d + n);
  v -= 0.00304 * std::sin(f - 2 * d);
  v -= 0.0024 * std::sin(m - f - 2 * d - n);
  v += 0.00226 * std::sin(m + f);
  v -= 0.00108 * std::sin(m + f - 2 * d);
  v -= 0.00079 * std::sin(f - n);
  v += 0.00078 * std::sin(f + 2 * d + n);

  double u = 1;
  u -= 0.10828 * std::cos(m);
  u -= 0.0188 * std::cos(m - 2 * d);
  u -= 0.01479 * std::cos(2 * d);
  u += 0.00181 * std::cos(2 * m - 2 * d);
  u -= 0.00147 * std::cos(2 * m);
  u -= 0.00105 * std::cos(2 * d - g);
  u -= 0.00075 * std::cos(m - 2 * d + g);

  double w = 0;
  w += 0.10478 * std::sin(m);
  w -= 0.04105 * std::sin(2 * f + 2 * n);
  w -= 0.0213 * std::sin(m - 2 * d);
  w -= 0.01779 * std::sin(2 * f + n);
  w += 0.01774 * std::sin(n);
  w += 0.00987 * std::sin(2 * d);
  w -= 0.00338 * std::sin(m - 2 * f - 2 * n);
  w -= 0.00309 * std::sin(g);
  w -= 0.0019 * std::sin(2 * f);
  w -= 0.00144 * std::sin(m + n);
  w -= 0.00144 * std::sin(m - 2 * f - n);
  w -= 0.00113 * std::sin(m + 2 * f + 2 * n);
  w -= 0.00094 * std::sin(m - 2 * d + g);
  w -= 0.00092 * std::sin(2 * m - 2 * d);

  double q = w / std::sqrt(u - v * v);
  const double ra = l + std::atan(q / std::sqrt(1 - q * q));
  q = v / std::sqrt(u);
  const double dec = std::atan(q / std::sqrt(1 - q * q));
  return {ra, dec, 60.40974 * std::sqrt(u)};
}

std::string plainClockText(CrossingTime c) {
  return "   " + std::to_string(c.hour) + " : " + std::to_string(c.minute);
}

} // namespace astro

namespace {

// Value at a fraction p of the day of the quadratic through the day's start, middle and end.
double interpolate(double f1, double f2, double f3, double p) {
  const double a = f2 - f1;
  const double b = f3 - f2 - a;
  return f1 + p * (2 * a + b * (2 * p - 1));
}

} // namespace

MoonRiseSet moonRiseSet(Date day, const ObserverPlace &place, const ClockSymbols &clock,
                        Flavor flavor) {
  using namespace astro;
  const DayFrame frame = dayFrame(julianDayAtMidnight(day), place.longitude, place.GMTvar);
  double t = frame.t + frame.z;
  std::array<SkyPosition, 3> pos; // local midnight, local noon, next local midnight
  for (SkyPosition &p : pos) {
    p = moonPosition(t);
    t += 0.5;
  }
  if (pos[1].ra <= pos[0].ra) pos[1].ra += P2;
  if (pos[2].ra <= pos[1].ra) pos[2].ra += P2;
  const double cz = std::cos(DR * (90.567 - 41.685 / pos[1].dist));

  MoonRiseSet moon;
  moon.crossings.reserve(4); // a day has one or two, rarely three
  auto endOfHour = [&](int k, double ra0) {
    const double p = (k + 1) / 24.0;
    double ra = interpolate(pos[0].ra, pos[1].ra, pos[2].ra, p);
    if (ra < ra0) ra += P2;
    return SkyPosition{ra, interpolate(pos[0].dec, pos[1].dec, pos[2].dec, p), 0};
  };
  // A later rise or set overwrites the earlier one.
  auto onCrossing = [&](Crossing kind, CrossingTime at) {
    if (kind == Crossing::Touch) return;
    const bool rise = kind == Crossing::Rise;
    MoonCrossing crossing{
        rise, {at.hour, at.minute, 0}, timeText(at.hour, at.minute, clock.am, clock.pm)};
    (rise ? moon.rise : moon.set) = crossing.at;
    (rise ? moon.moonrisetext : moon.moonsettext) = crossing.text;
    moon.crossings.push_back(std::move(crossing));
  };
  const ScanResult scan = scanDay(frame.theta0, place.latitude, cz, pos[0], endOfHour, onCrossing);

  const bool companion = flavor == Flavor::Companion;
  const WholeDay whole = wholeDayOf(scan);
  if (whole == WholeDay::HasCrossings) {
    if (!scan.setFound) {
      moon.moonsettext = companion ? "No moonset" : "No Set";
      moon.nomoonset = true;
    }
    if (!scan.riseFound) {
      moon.moonrisetext = companion ? "No moonrise" : "No Rise";
      moon.nomoon = true;
    }
  } else if (whole != WholeDay::Undecided) {
    moon.moonrisetext = moon.moonsettext = whole == WholeDay::StaysDown ? "Stays Down" : "Stays Up";
    moon.special = true;
  }
  return moon;
}

MoonRiseSet SolunarState::showMoonRiseSet() {
  const bool companion = isCompanion();
  MoonRiseSet moon = moonRiseSet(workdate, place, clock_, flavor_);

  SolunarDisplay &out = display();
  // The main program shows a found time only for the base day of majorminor; the companion
  // has no day index and shows every one it finds.
  const bool showFound = companion || results.dai == 1;
  for (const MoonCrossing &crossing : moon.crossings) {
    const bool rise = crossing.rise;
    if (!companion) (rise ? results.moonrisetext : results.moonsettext) = crossing.text;
    (rise ? results.rtforform : results.sttforform) =
        astro::plainClockText({crossing.at.hour, crossing.at.minute});
    if (!showFound) continue;
    out.setText(rise ? DisplayRole::MoonriseBox : DisplayRole::MoonsetBox, crossing.text);
    // The minor boxes take the found times too; majorminor overwrites them with the starts.
    if (!companion)
      out.setText(rise ? DisplayRole::MinorAboveBox : DisplayRole::MinorBelowBox, crossing.text);
  }

  if (moon.nomoonset) {
    if (!companion) results.moonsettext = moon.moonsettext;
    out.setText(DisplayRole::MoonsetBox, moon.moonsettext);
    out.setText(DisplayRole::MinorBelowBox, "");
    results.nomoonset = true;
  }
  if (moon.nomoon) {
    out.setText(DisplayRole::MoonriseBox, moon.moonrisetext);
    if (!companion) results.moonrisetext = moon.moonrisetext;
    out.setText(DisplayRole::MinorAboveBox, "");
    results.nomoon = true;
  }
  if (moon.special) {
    out.setText(DisplayRole::MoonriseBox, moon.moonrisetext);
    out.setText(DisplayRole::MoonsetBox, moon.moonsettext);
    if (!companion) {
      results.moonrisetext = moon.moonrisetext;
      results.moonsettext = moon.moonsettext;
    }
    for (DisplayRole box : {DisplayRole::MajorAboveBox, DisplayRole::MajorBelowBox,
                            DisplayRole::MinorAboveBox, DisplayRole::MinorBelowBox})
      out.setText(box, "Can't Calc");
    results.special = true;
  }
  // The flags are only ever raised here; the caller clears them after reading.
  return moon;
}

void SolunarState::moonriseset() {
  showMoonRiseSet();
}

} // namespace solunar
