// The computer's clock, behind an interface so that tests run on a fixed day.
#pragma once

#include "solunar/dates.h"

#include <QDateTime>

class Clock {
public:
  virtual ~Clock() = default;
  // The local date and time now.
  virtual QDateTime now() const = 0;

  // Now as a serial date: the day count with the time of day as the fraction (whole seconds).
  solunar::Date nowSerial() const;
  // Today as a serial date at midnight.
  solunar::Date today() const;
};

class SystemClock : public Clock {
public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that stands still at the moment it is given until it is set again.
class FixedClock : public Clock {
public:
  explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
  QDateTime now() const override { return at_; }
  void set(const QDateTime &at) { at_ = at; }

private:
  QDateTime at_;
};
