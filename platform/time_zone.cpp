#include "platform/time_zone.h"

#include "platform/clock.h"

#include <QLocale>
#include <QTimeZone>

#include <optional>

namespace {

// Daylight saving this far from the moment still makes the zone one with a change.
constexpr qint64 ruleWindowSeconds = 366LL * 24 * 3600;

QString nameOf(const QTimeZone &zone, QTimeZone::TimeType type) {
  return zone.displayName(type, QTimeZone::LongName, QLocale()).left(TimeZoneNameLength);
}

int minutesOf(int seconds) {
  return qRound(seconds / 60.0);
}

// The offsets in force at a moment. (QTimeZone::offsetData leaves them unset for some zones,
// UTC among them.)
QTimeZone::OffsetData offsetsAt(const QTimeZone &zone, const QDateTime &at) {
  QTimeZone::OffsetData offsets;
  offsets.atUtc = at;
  offsets.offsetFromUtc = zone.offsetFromUtc(at);
  offsets.standardTimeOffset = zone.standardTimeOffset(at);
  offsets.daylightTimeOffset = zone.daylightTimeOffset(at);
  return offsets;
}

// The two sides of a change of the clock: the offsets in force at `at` and on the other
// side of the next change, or of the last one, when that change lies within a year and
// daylight saving begins or ends there. Nothing when the zone keeps one offset all year.
std::optional<QTimeZone::OffsetData> otherSeason(const QTimeZone &zone, const QDateTime &at,
                                                 const QTimeZone::OffsetData &now) {
  const auto isSeasonChange = [&now](const QTimeZone::OffsetData &other) {
    return other.atUtc.isValid() && other.offsetFromUtc != now.offsetFromUtc &&
           (other.daylightTimeOffset != 0 || now.daylightTimeOffset != 0);
  };
  const QTimeZone::OffsetData next = zone.nextTransition(at);
  if (next.atUtc.isValid() && at.secsTo(next.atUtc) <= ruleWindowSeconds && isSeasonChange(next))
    return next;
  const QTimeZone::OffsetData previous = zone.previousTransition(at);
  if (previous.atUtc.isValid() && previous.atUtc.secsTo(at) <= ruleWindowSeconds) {
    const QTimeZone::OffsetData before = offsetsAt(zone, previous.atUtc.addSecs(-1));
    if (isSeasonChange(before)) return before;
  }
  return std::nullopt;
}

QString nameAt(const QTimeZone &zone, const QDateTime &at) {
  return zone.displayName(at, QTimeZone::LongName, QLocale()).left(TimeZoneNameLength);
}

} // namespace

SystemTimeZone::SystemTimeZone(const Clock &clock, QByteArray zoneId)
    : clock_(clock), zoneId_(std::move(zoneId)) {}

int SystemTimeZone::GetTimeZoneInformation(TimeZoneInformation &information) const {
  information = {};
  const QTimeZone zone = zoneId_.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(zoneId_);
  const QDateTime at = clock_.now();
  if (!zone.isValid() || !at.isValid()) return TimeZoneInvalid;

  const QTimeZone::OffsetData now = offsetsAt(zone, at);
  const std::optional<QTimeZone::OffsetData> other = otherSeason(zone, at, now);
  if (!other) {
    information.Bias = -minutesOf(now.offsetFromUtc);
    information.StandardName = nameAt(zone, at);
    information.DaylightName = nameOf(zone, QTimeZone::DaylightTime);
    return TimeZoneUnknown;
  }
  // Daylight saving puts the clock forward: of the two seasons the one with the smaller
  // offset is standard time. A few zones (Europe/Dublin) describe their winter as a
  // negative daylight saving instead; taken this way they show the offset in force beside
  // its own name, and without daylight adjust the winter offset, as every other zone does.
  const bool standardNow = now.offsetFromUtc < other->offsetFromUtc;
  const QTimeZone::OffsetData &standard = standardNow ? now : *other;
  const QTimeZone::OffsetData &daylight = standardNow ? *other : now;
  information.Bias = -minutesOf(standard.offsetFromUtc);
  information.DaylightBias = -minutesOf(daylight.offsetFromUtc - standard.offsetFromUtc);
  information.StandardName = nameAt(zone, standard.atUtc);
  information.DaylightName = nameAt(zone, daylight.atUtc);
  return standardNow ? TimeZoneStandard : TimeZoneDaylight;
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

ZoneOffset computersOffset(const TimeZoneSource &zone, bool daylightAdjust) {
  TimeZoneInformation information;
  const int state = zone.GetTimeZoneInformation(information);
  return zoneOffsetFrom(state, information, daylightAdjust);
}
