/*
 * Reads settings texts as switches, whole numbers, choices, counts and coordinates, falling back
 * instead of reporting an error. The strict readers need the whole trimmed text to be valid, while
 * leadingNumber takes what it can from the front. storedPlace builds on leadingNumber to combine
 * several keys into signed coordinates.
 */
#include "platform/stored_values.h"

#include "platform/settings_keys.h"

#include <algorithm>
#include <cmath>

bool storedSwitch(const QString &text, bool defaultValue) {
  const QString word = text.trimmed();
  if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
  if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  return defaultValue;
}

int storedWhole(const QString &text, int defaultValue) {
  bool ok = false;
  const int number = text.trimmed().toInt(&ok);
  return ok ? number : defaultValue;
}

int storedChoice(const QString &text, int lowest, int highest, int defaultValue) {
  // An unreadable text arrives here as the default, which is returned even if it lies outside the
  // range.
  const int number = storedWhole(text, defaultValue);
  return number >= lowest && number <= highest ? number : defaultValue;
}

int storedCount(const QString &text, int lowest, int highest, int defaultValue) {
  bool ok = false;
  const double count = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(count)) return defaultValue;
  return heldCount(count, lowest, highest);
}

int heldCount(double count, int lowest, int highest) {
  // Clamping first keeps huge numbers within int before the conversion: 1e300 with a highest of 50
  // gives 50. Halves round away from zero, so 2.5 gives 3. lowest must not exceed highest, as
  // std::clamp requires.
  return static_cast<int>(std::lround(std::clamp(count, double(lowest), double(highest))));
}

double leadingNumber(const QString &text) {
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
    ++i;
  const int start = i;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
  const auto isDigit = [&](int at) {
    return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
  };
  bool digits = false;
  while (isDigit(i)) {
    ++i;
    digits = true;
  }
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    while (isDigit(i)) {
      ++i;
      digits = true;
    }
  }
  if (!digits) return 0.0;
  bool ok = false;
  const double value = text.mid(start, i - start).toDouble(&ok);
  return ok ? value : 0.0;
}

solunar::ObserverPlace storedPlace(const SettingsStore &store, const SettingsArea &area,
                                   const PlaceDefaults &defaults) {
  const auto stored = [&](const char *key, const SettingValue &fallback) {
    return store.GetSetting(area, QString::fromLatin1(key), fallback);
  };
  solunar::ObserverPlace place;
  // Minutes are added before the sign is applied: 40 and 30 with "S" give 40.5, then -40.5.
  place.latitude = leadingNumber(stored(SettingKeys::latdeg, QString::number(defaults.latdeg))) +
                   leadingNumber(stored(SettingKeys::latmin, 0)) / 60;
  if (stored(SettingKeys::NorS, "N") == QLatin1String("S")) place.latitude = -place.latitude;
  place.longitude = leadingNumber(stored(SettingKeys::londeg, QString::number(defaults.londeg))) +
                    leadingNumber(stored(SettingKeys::lonmin, 0)) / 60;
  // Only an exact "W" negates; any other stored text counts as east.
  if (stored(SettingKeys::WorE, "W") == QLatin1String("W")) place.longitude = -place.longitude;
  place.Gmt = leadingNumber(stored(SettingKeys::gmt, QString::number(defaults.gmt)));
  place.GMTvar = -place.Gmt;
  return place;
}
