// The computer's time zone in the shape the time-zone panel works with: the state of the zone
// and the record with the biases and the zone names.
#pragma once

#include <QByteArray>
#include <QString>

class Clock;

// States that GetTimeZoneInformation reports.
inline constexpr int TimeZoneUnknown = 0;  // the zone has no daylight-saving change
inline constexpr int TimeZoneStandard = 1; // standard time in force
inline constexpr int TimeZoneDaylight = 2; // daylight time in force
inline constexpr int TimeZoneInvalid = -1; // the zone could not be read

// Biases in minutes with Greenwich time = local time + bias: a zone east of Greenwich has a
// negative Bias. The names hold at most 32 characters.
struct TimeZoneInformation {
  int Bias = 0;
  QString StandardName;
  int StandardBias = 0;
  QString DaylightName;
  int DaylightBias = 0;
};

inline constexpr int TimeZoneNameLength = 32;

class TimeZoneSource {
public:
  virtual ~TimeZoneSource() = default;
  // Fills `information` and returns one of the states above.
  virtual int GetTimeZoneInformation(TimeZoneInformation &information) const = 0;
};

// The zone of the computer (or the zone `zoneId` names, such as "Asia/Kolkata") at the moment
// the clock shows. Daylight saving counts as part of the zone when a change lies within a year
// of that moment, so a zone that gave it up long ago reports TimeZoneUnknown.
class SystemTimeZone : public TimeZoneSource {
public:
  explicit SystemTimeZone(const Clock &clock, QByteArray zoneId = {});
  int GetTimeZoneInformation(TimeZoneInformation &information) const override;

private:
  const Clock &clock_;
  QByteArray zoneId_;
};

// The computer's offset from Greenwich, east positive, and the name that goes with it.
struct ZoneOffset {
  int minutes = 0;
  QString name;
  double hours() const { return minutes / 60.0; }
};

// Turns a reported state and record into the offset the panel shows. Without daylight adjust
// the state counts as 0. State 0 or 1: -(Bias + StandardBias) and the standard name; state 2:
// -(Bias + DaylightBias) and the daylight name; any other state: 0 and no name. The name ends
// at its first zero character or after 32 characters.
ZoneOffset zoneOffsetFrom(int state, const TimeZoneInformation &information, bool daylightAdjust);

// The offset the zone reports now, turned as above.
ZoneOffset computersOffset(const TimeZoneSource &zone, bool daylightAdjust);
