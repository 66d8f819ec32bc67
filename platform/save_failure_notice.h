// Tells the user of a change that the settings store could not save.
//
// The store reports each failed save; a user's action may save many values (the settings
// panel saves ten), and a read-only folder fails every one of them. The user hears of it once
// per action: the first failure shows its box at once, and the failures after it stay quiet
// until the program is back in its event loop, which is where one action ends and the next
// begins. What is on screen is left as it is.
#pragma once

#include "platform/message_box.h"

#include <QObject>
#include <QString>

class SettingsStore;

class SaveFailureNotice {
public:
  explicit SaveFailureNotice(MessageBoxService &messages) : messages_(messages) {}
  SaveFailureNotice(const SaveFailureNotice &) = delete;
  SaveFailureNotice &operator=(const SaveFailureNotice &) = delete;

  // Has this notice told of the store's failed saves from now on.
  void watch(SettingsStore &store);
  void saveFailed(const QString &filePath, const QString &reason);

  // The box's text for a failure.
  static QString text(const QString &filePath, const QString &reason);

private:
  MessageBoxService &messages_;
  bool toldThisAction_ = false;
  // Lives as long as the notice, so that a pending end of the action never outlives it.
  QObject context_;
};
