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
