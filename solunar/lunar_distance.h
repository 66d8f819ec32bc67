#pragma once

// The Earth-Moon distance model that lundist shows: three cosine terms of the moon's phase
// angle and anomaly, good to a few thousand kilometres.

namespace solunar {

// Given: a calendar day (Gregorian from 15 October 1582). Returned: its Julian day number at
// noon; 1 January 2000 gives 2451545.
long julianDayNumber(int year, int month, int day);

// Given: a Julian day number. Returned: the Earth-Moon distance in Earth radii, 56.0 to 64.8.
double earthMoonDistance(long julianDay);

// Where the distance gauge puts its marker and line end for a distance, in twips.
struct DistanceGauge {
  double markerLeft; // left edge of the marker picture
  double lineEnd;    // end point X2 of the gauge line
};

// Given: a distance in Earth radii and the window's horizontal scale factor.
// Returned: the gauge positions; 60 Earth radii at scale 1 give 2100 and 2085.
DistanceGauge distanceGauge(double earthRadii, double hscale);

} // namespace solunar
