/*
 * Answers message boxes from a queue and keeps notification icons in one list, keyed by owner and
 * id, which adding, deleting, lookup and simulated mouse events share.
 */
#include "tests/support/recorders.h"

#include <algorithm>

MessageAnswer RecordingMessageBox::present(const MessageBoxRequest &request) {
  shown.append(request);
  if (!scripted.isEmpty()) return scripted.takeFirst();
  return answersOf(request.buttons).first();
}

bool RecordingNotifyArea::notify(NotifyAction action, const NotifyIconData &data) {
  const auto same = [&](const NotifyIconData &icon) {
    return icon.hWnd == data.hWnd && icon.uID == data.uID;
  };
  const auto found = std::find_if(shown.begin(), shown.end(), same);
  bool accepted = false;
  if (action == NotifyAction::Delete) {
    accepted = found != shown.end();
    if (accepted) shown.erase(found);
  } else {
    // Any action but Delete counts as an add, so repeating a shown hWnd and uID is refused and
    // leaves the first icon unchanged.
    accepted = data.hWnd && found == shown.end();
    if (accepted) {
      NotifyIconData kept = data;
      kept.setTip(data.szTip);
      shown.append(kept);
    }
  }
  calls.append({action, data, accepted});
  return accepted;
}

// An owner with several icons gets the one added first; the pointer can go stale once notify
// changes the list.
const NotifyIconData *RecordingNotifyArea::iconOf(const NotifyIconOwner *owner) const {
  for (const NotifyIconData &icon : shown)
    if (icon.hWnd == owner) return &icon;
  return nullptr;
}

bool RecordingNotifyArea::mouse(const NotifyIconOwner *owner, int mouseMessage) {
  const NotifyIconData *icon = iconOf(owner);
  if (!icon) return false;
  // A copy: the owner's handler may delete the icon while it runs.
  const NotifyIconData data = *icon;
  data.hWnd->notifyIconEvent(data.uCallbackMessage, mouseMessage);
  return true;
}
