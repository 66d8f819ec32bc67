// Makes a zone the computer's own for a while, as a computer set to that zone has it (the
// tests otherwise run under TZ=UTC, where a reader that always answered UTC would pass).
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

class ComputersZone {
public:
  // `zoneId` as TZ takes it, such as "Europe/London"; the old setting comes back at the end.
  explicit ComputersZone(const char *zoneId)
      : hadZone_(qEnvironmentVariableIsSet("TZ")), oldZone_(qgetenv("TZ")) {
    qputenv("TZ", zoneId);
    tzset();
  }
  ~ComputersZone() {
    if (hadZone_)
      qputenv("TZ", oldZone_);
    else
      qunsetenv("TZ");
    tzset();
  }
  ComputersZone(const ComputersZone &) = delete;
  ComputersZone &operator=(const ComputersZone &) = delete;

private:
  bool hadZone_;
  QByteArray oldZone_;
};
