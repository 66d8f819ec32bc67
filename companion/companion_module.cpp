#include "companion/companion_module.h"

#include "controls/form.h"
#include "platform/stored_values.h"

#include <QDir>

namespace quillwatch {

bool CompanionModule::noIconAtStart() const {
  return leadingNumber(startmoon) == 0 && leadingNumber(startfish) == 0;
}

void CompanionModule::endCompanion() {
  windows().hideAll();
  ended = true;
  if (onEnd) onEnd();
}

CompanionModule &companionModule() {
  static CompanionModule module;
  return module;
}

void runMainProgram() {
  const QString &folder = companionModule().quillpath;
  // Only a folder the main program stored itself: a relative name would let the system
  // look for the program somewhere else.
  if (!QDir::isAbsolutePath(folder)) return;
  companionModule().services.launcher->startDetached(QDir(folder).filePath(MainProgramFileName),
                                                     {});
}

void deliverIconEvent(Form &owner, unsigned callbackMessage, int mouseMessage) {
  if (callbackMessage == NotifyMouse::RightButtonDown)
    owner.Form_MouseDown(RightButton, 0, mouseMessage, 0);
}

} // namespace quillwatch
