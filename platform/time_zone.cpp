#include "platform/time_zone.h"

#include "platform/clock.h"

#include <QLocale>
#include <QTimeZone>

namespace {

// Daylight saving this far from the moment still makes the zone one with a change.
constexpr qint64 ruleWindowSeconds = 366LL * 24 * 3600;

QString nameOf(const QTimeZone &zone, QTimeZone::TimeType type) {
  return zone.displayName(type, QTimeZone::LongName, QLocale()).left(TimeZoneNameLength);
}

int minutesOf(int seconds) {
  return qRound(seconds / 60.0);
}

} // namespace

SystemTimeZone::SystemTimeZone(const Clock &clock, QByteArray zoneId)
    : clock_(clock), zoneId_(std::move(zoneId)) {}

int SystemTimeZone::GetTimeZoneInformation(TimeZoneInformation &information) const {
  information = {};
  const QTimeZone zone = zoneId_.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(zoneId_);
  const QDateTime at = clock_.now();
  if (!zone.isValid() || !at.isValid()) return TimeZoneInvalid;

  information.Bias = -minutesOf(zone.standardTimeOffset(at));
  information.StandardName = nameOf(zone, QTimeZone::StandardTime);
  information.DaylightName = nameOf(zone, QTimeZone::DaylightTime);

  if (zone.isDaylightTime(at)) {
    information.DaylightBias = -minutesOf(zone.daylightTimeOffset(at));
    return TimeZoneDaylight;
  }
  // Standard time now: the zone has daylight saving when it starts again within a year, or
  // ended less than a year ago.
  const QTimeZone::OffsetData next = zone.nextTransition(at);
  if (next.atUtc.isValid() && at.secsTo(next.atUtc) <= ruleWindowSeconds &&
      next.daylightTimeOffset != 0) {
    information.DaylightBias = -minutesOf(next.daylightTimeOffset);
    return TimeZoneStandard;
  }
  const QTimeZone::OffsetData previous = zone.previousTransition(at);
  if (previous.atUtc.isValid() && previous.atUtc.secsTo(at) <= ruleWindowSeconds) {
    const QDateTime before = previous.atUtc.addSecs(-1);
    if (zone.isDaylightTime(before)) {
      information.DaylightBias = -minutesOf(zone.daylightTimeOffset(before));
      return TimeZoneStandard;
    }
  }
  return TimeZoneUnknown;
}

ZoneOffset zoneOffsetFrom(int state, const TimeZoneInformation &information, bool daylightAdjust) {
  if (!daylightAdjust) state = TimeZoneUnknown;
  ZoneOffset offset;
  QString name;
  switch (state) {
  case TimeZoneUnknown:
  case TimeZoneStandard:
    offset.minutes = -(information.Bias + information.StandardBias);
    name = information.StandardName;
    break;
  case TimeZoneDaylight:
    offset.minutes = -(information.Bias + information.DaylightBias);
    name = information.DaylightName;
    break;
  default:
    return offset;
  }
  const qsizetype zero = name.indexOf(QChar(0));
  offset.name =
      name.left(zero < 0 ? TimeZoneNameLength : std::min<qsizetype>(zero, TimeZoneNameLength));
  return offset;
}
