/*
 * Both functions read now() once per call, so the parts of a result cannot come from different
 * sides of midnight.
 */
#include "platform/clock.h"

solunar::Date Clock::nowSerial() const {
  const QDateTime at = now();
  const QDate day = at.date();
  const QTime time = at.time();
  return solunar::dateAtTime(solunar::dateFromCivil(day.year(), day.month(), day.day()),
                             time.hour(), time.minute(), time.second());
}

solunar::Date Clock::today() const {
  const QDate day = now().date();
  return solunar::dateFromCivil(day.year(), day.month(), day.day());
}
