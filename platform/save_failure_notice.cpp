#include "platform/save_failure_notice.h"

#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QTimer>

void SaveFailureNotice::watch(SettingsStore &store) {
  store.setFailureReporter(
      [this](const QString &filePath, const QString &reason) { saveFailed(filePath, reason); });
}

QString SaveFailureNotice::text(const QString &filePath, const QString &reason) {
  return QStringLiteral("Your change could not be saved in the settings file\n%1\n\n%2\n\n"
                        "The program goes on with what you see, but the change will not be "
                        "there the next time it starts.")
      .arg(filePath, reason);
}

void SaveFailureNotice::saveFailed(const QString &filePath, const QString &reason) {
  if (toldThisAction_) return;
  // Set before the box opens: the box runs an event loop of its own, and a timer that saves
  // while it is open belongs to the same trouble.
  toldThisAction_ = true;
  messages_.show(text(filePath, reason), MessageIcon::Exclamation);
  if (QCoreApplication::instance())
    QTimer::singleShot(0, &context_, [this] { toldThisAction_ = false; });
  else
    toldThisAction_ = false;
}
