// The readers that turn a stored text into a value, one rule each, shared by every window
// and program that reads the store. A text a reader cannot use gives the reader's default:
// bad stored values never stop a program.
#pragma once

#include "platform/settings_store.h"
#include "solunar/state.h"

#include <QString>

// A switch stored as "True" or "False" (any case, blanks around allowed).
bool storedSwitch(const QString &text, bool defaultValue);

// A whole number in the range of int (blanks around allowed); a fraction, a word or a number
// out of range gives the default.
int storedWhole(const QString &text, int defaultValue);

// A whole number that picks one of `lowest` to `highest` (a list item, a check box's 0 or 1,
// a window state); any other number counts as the default.
int storedChoice(const QString &text, int lowest, int highest, int defaultValue);

// A count held to `lowest` to `highest`: a number outside is brought to the nearer end and a
// fraction rounded to the nearest whole, since the box may have been stored as typed. A text
// that is no number at all gives the default.
int storedCount(const QString &text, int lowest, int highest, int defaultValue);
// The same rule for a number already read (not a NaN).
int heldCount(double count, int lowest, int highest);

// The number a text begins with: leading blanks skipped, an optional sign, decimal digits
// with "." as the decimal point; 0 when the text does not begin with a number. This is how
// the windows read the numeric value of a box or a stored coordinate ("12abc" is 12, "abc" 0,
// " -3.5" -3.5).
double leadingNumber(const QString &text);

// What a missing latdeg, londeg or gmt reads as; each program passes its own. The main
// program reads what its settings panel shows while nothing is stored: 0, 0 and the
// computer's own offset (computersOffset, with daylight saving). The companion has a place
// of its own.
struct PlaceDefaults {
  double latdeg = 0;
  double londeg = 0;
  double gmt = 0;
};

// The observer's place from the keys latdeg, latmin, NorS, londeg, lonmin, WorE and gmt of
// `area` (the shared settings, or a saved location's section): degrees plus minutes / 60,
// negative for "S" and for "W"; a missing NorS counts as "N", a missing WorE as "W", missing
// minutes as 0. GMTvar is -Gmt.
solunar::ObserverPlace storedPlace(const SettingsStore &store, const SettingsArea &area,
                                   const PlaceDefaults &defaults);
