// A clock and a time zone that stand still, so that tests run on a day and in a zone of
// their choosing.
#pragma once

#include "platform/clock.h"
#include "platform/time_zone.h"

// A clock that stands still at the moment it is given until it is set again.
class FixedClock : public Clock {
public:
  explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
  QDateTime now() const override { return at_; }
  void set(const QDateTime &at) { at_ = at; }

private:
  QDateTime at_;
};

// A zone that reports what it is given.
class FixedTimeZone : public TimeZoneSource {
public:
  FixedTimeZone(int state, TimeZoneInformation information)
      : state_(state), information_(std::move(information)) {}
  int GetTimeZoneInformation(TimeZoneInformation &information) const override {
    information = information_;
    return state_;
  }
  void set(int state, const TimeZoneInformation &information) {
    state_ = state;
    information_ = information;
  }

private:
  int state_;
  TimeZoneInformation information_;
};
