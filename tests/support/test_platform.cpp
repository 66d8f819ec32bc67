/*
 * Builds the test services around one temporary folder, from which the settings and program paths
 * are derived during construction.
 */
#include "tests/support/test_platform.h"

#include <QDir>

namespace {

TimeZoneInformation tenHoursEast() {
  TimeZoneInformation info;
  // Minutes added to local time to reach UTC: -600 / 60 puts the zone ten hours east.
  info.Bias = -600;
  info.StandardName = QStringLiteral("AUS Eastern Standard Time");
  info.DaylightName = QStringLiteral("AUS Eastern Daylight Time");
  info.DaylightBias = -60;
  return info;
}

} // namespace

TestPlatform::TestPlatform(const QString &programTitle, const QDateTime &now)
    : settings(folder.filePath(QStringLiteral("config/settings.ini"))), clock(now),
      timeZone(TimeZoneStandard, tenHoursEast()),
      messages(programTitle), program{folder.filePath(QStringLiteral("program")), programTitle, 2,
                                      0, 0} {
  QDir().mkpath(program.folder);
  saveFailures.watch(settings);
}

// Hands out pointers to members, so this object must outlive their users.
PlatformServices TestPlatform::services() {
  return {&settings, &messages, &help, &launcher, &clock, &timeZone, program, &notifyArea};
}
