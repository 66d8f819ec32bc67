// Private helpers of the sun, moon and period operations. Not part of the library's public
// interface: the windows call the state's operations, the tests of this library call these
// helpers directly to reach cases that real skies rarely give (a crossing in the day's last
// half minute, a made-up week of moonrises).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace solunar::astro {

// The rise and set formulas use this rounded value of pi, not the full-precision one; the
// published times depend on it at the minute boundaries.
inline constexpr double P1 = 3.14159265;
inline constexpr double P2 = 2 * P1;
inline constexpr double DR = P1 / 180;
// Sidereal advance in radians over one hour of clock time.
inline constexpr double K1 = 15 * DR * 1.0027379;
// Half a minute in hours, added before a crossing is cut to whole minutes. It was always a
// single-precision constant and the cut at the minute boundary follows that value.
inline const double halfMinute = static_cast<double>(1.0f / 120.0f);

// Where a day's scan starts.
// Given: the Julian Day of 0h Universal Time of the calendar day, the longitude in degrees
// east, the hours to add to the local clock to get Universal Time.
// Returned: t, days from 1 January 2000 12h UT to 0h UT of the day; z, the offset in days;
// theta0, the local sidereal time at local midnight in radians.
struct DayFrame {
  double t;
  double z;
  double theta0;
};

inline DayFrame dayFrame(double jd0, double longitude, double gmtVar) {
  DayFrame f{};
  f.t = jd0 - 2451545;
  f.z = gmtVar / 24;
  const double lambda = longitude / 360;
  double s = 24110.5 + 8640184.813 * (f.t / 36525) + 86636.6 * f.z + 86400 * lambda;
  s = s / 86400;
  s = s - std::floor(s);
  f.theta0 = s * 360 * DR;
  return f;
}

inline double frac(double x) {
  return x - std::floor(x);
}

// Right ascension and declination in radians; the moon's distance in Earth radii (0 for
// the sun, which the scan does not need).
struct SkyPosition {
  double ra;
  double dec;
  double dist;
};

// Sun at t days from 1 January 2000 12h UT; tt is the day's Julian century count from
// Julian Day 2415020, computed once per day and shared by both positions.
SkyPosition sunPosition(double t, double tt);

// Moon at t days from 1 January 2000 12h UT.
SkyPosition moonPosition(double t);

enum class Crossing { Rise, Set, Touch };

// Clock time of a crossing found e (0..1) into hour k: half a minute added, then cut to
// whole minutes; hour 24 and minute 60 both show as 0 so the day's last half minute reads
// as midnight rather than as a time of the next day.
struct CrossingTime {
  int hour;
  int minute;
};

inline CrossingTime crossingTimeOf(int k, double e) {
  const double t = k + e + halfMinute;
  int h = static_cast<int>(std::floor(t));
  int m = static_cast<int>(std::floor((t - h) * 60));
  if (h == 24) h = 0;
  if (m == 60) m = 0;
  return {h, m};
}

struct ScanResult {
  bool riseFound = false;
  bool setFound = false;
  double endHeight = 0; // height at the end of hour 23
};

inline int signOf(double v) {
  return (v > 0) - (v < 0);
}

// Fraction (0..1) of the hour at which the quadratic through y0, ym, ye (at 0, 1/2, 1)
// crosses zero, or a negative number when it has no real root. When the three heights lie on
// a straight line the quadratic formula would divide by zero; the line's own root is then
// the crossing, and since y0 and ye differ in sign it lies inside the hour.
inline double crossingInHour(double y0, double ym, double ye, bool &found) {
  const double a = 2 * ye - 4 * ym + 2 * y0;
  const double b = 4 * ym - 3 * y0 - ye;
  const double d = b * b - 4 * a * y0;
  found = false;
  if (d < 0) return 0;
  found = true;
  if (a == 0) return -y0 / b;
  double e = (-b + std::sqrt(d)) / (2 * a);
  if (e > 1 || e < 0) e = (-b - std::sqrt(d)) / (2 * a);
  return e;
}

// The 24 one-hour steps of a day, shared by the sun and the moon.
// Given: theta0 and the observer's latitude in degrees; cz, the cosine of the horizon's
// zenith distance; the position at local midnight; endOfHour(k, ra0) giving the position
// at the end of hour k when ra0 is the one at its start; onCrossing(kind, clock) called for
// every sign change with a real root, in time order.
// Returned: which crossings were found and the height at the end of the day. A crossing that
// goes out and back within one hour is not seen.
template <class EndOfHour, class OnCrossing>
ScanResult scanDay(double theta0, double latitude, double cz, SkyPosition start,
                   EndOfHour endOfHour, OnCrossing onCrossing) {
  const double sphi = std::sin(latitude * DR);
  const double cphi = std::cos(latitude * DR);
  auto height = [&](double hourAngle, double dec) {
    return sphi * std::sin(dec) + cphi * std::cos(dec) * std::cos(hourAngle) - cz;
  };
  ScanResult result;
  double ra0 = start.ra;
  double dec0 = start.dec;
  double y0 = 0;
  for (int k = 0; k < 24; ++k) {
    const SkyPosition endPos = endOfHour(k, ra0);
    const double thetaStart = theta0 + k * K1;
    const double thetaEnd = thetaStart + K1;
    const double hStart = thetaStart - ra0;
    const double hEnd = thetaEnd - endPos.ra;
    const double hMid = (hStart + hEnd) / 2;
    const double decMid = (dec0 + endPos.dec) / 2;
    if (k == 0) y0 = height(hStart, dec0);
    const double ye = height(hEnd, endPos.dec);
    if (signOf(y0) != signOf(ye)) {
      bool found = false;
      const double e = crossingInHour(y0, height(hMid, decMid), ye, found);
      if (found) {
        Crossing kind = Crossing::Touch;
        if (y0 < 0 && ye > 0) {
          kind = Crossing::Rise;
          result.riseFound = true;
        } else if (y0 > 0 && ye < 0) {
          kind = Crossing::Set;
          result.setFound = true;
        }
        onCrossing(kind, crossingTimeOf(k, e));
      }
    }
    ra0 = endPos.ra;
    dec0 = endPos.dec;
    y0 = ye;
    result.endHeight = ye;
  }
  return result;
}

// What a day without any crossing looks like: the height at the end of the day decides
// whether the body stayed below or above the horizon; a height of exactly 0 decides nothing.
enum class WholeDay { HasCrossings, StaysDown, StaysUp, Undecided };

inline WholeDay wholeDayOf(const ScanResult &scan) {
  if (scan.riseFound || scan.setFound) return WholeDay::HasCrossings;
  if (scan.endHeight < 0) return WholeDay::StaysDown;
  if (scan.endHeight > 0) return WholeDay::StaysUp;
  return WholeDay::Undecided;
}

// Day length text "hh : mm" from rise and set clock times in minutes of the day; a set
// before the rise wraps round midnight.
std::string dayLengthText(int riseMinutes, int setMinutes);

// "   h : m" (three blanks, no leading zeros), the plain clock form that moonriseset leaves
// for the period calculation, and its reading back. A text that is empty or not of this form
// reads as midnight.
std::string plainClockText(CrossingTime c);
CrossingTime parsePlainClock(std::string_view text);

// --- Period rules -------------------------------------------------------------------------

// A moment in whole seconds from the serial day 0 (30 December 1899 00:00). Whole seconds
// keep the midpoints exact: two whole-minute times are always an even number of seconds apart.
using Instant = std::int64_t;
inline constexpr Instant secondsPerDay = 86400;

inline Instant dayNumberOf(Instant t) {
  return (t >= 0 ? t : t - (secondsPerDay - 1)) / secondsPerDay;
}
inline Instant secondsIntoDay(Instant t) {
  return t - dayNumberOf(t) * secondsPerDay;
}

// One day's moonrise and moonset as majorminor takes them from moonriseset: the day with the
// clock time last left in the plain texts (an earlier day's time when this day had no such
// event) and the flags raised for it.
struct MoonDay {
  Instant rise = 0;
  Instant set = 0;
  bool noRise = false;
  bool noSet = false;
  bool special = false;
};

struct PeriodStart {
  Instant at = 0;
  bool blank = false;
};

struct PeriodStarts {
  bool computed = false;  // false when the moon stays up or down all the base day
  PeriodStart majorAbove; // one hour before the midpoint of a moonrise and the next moonset
  PeriodStart minorBelow; // an hour before moonrise
  PeriodStart majorBelow; // one hour before the midpoint of a moonset and the next moonrise
  PeriodStart minorAbove; // an hour before moonset
};

// The period rules for the base day days[1], with the day before days[0] and the day after
// days[2].
PeriodStarts periodStarts(const std::array<MoonDay, 3> &days);

} // namespace solunar::astro
