// The desktop's notification area (the system tray): small icons with a tip, each belonging
// to one window of the program, which hears every mouse event over its icon.
//
// An icon is described by a record that the program keeps for as long as it runs. Adding
// fills in the whole record and hands it over; deleting hands over the record as the last
// add left it. The pair (owner, id) is the icon's identity, so one owner shows at most one
// icon with a given id.
//
// The mouse events reach the owner as its callback message, with the mouse message that
// happened over the icon (NotifyMouse below) as the second value. The desktop reports
// clicks rather than single button movements, so each kind of click is given the mouse
// message that starts it (a right click arrives as RightButtonDown, 516).
#pragma once

#include <QHash>
#include <QString>

#include <utility>

class QSystemTrayIcon;

// Mouse messages over an icon.
namespace NotifyMouse {
constexpr int MouseMove = 512;
constexpr int LeftButtonDown = 513;
constexpr int LeftButtonUp = 514;
constexpr int LeftButtonDoubleClick = 515;
constexpr int RightButtonDown = 516;
constexpr int RightButtonUp = 517;
constexpr int MiddleButtonDown = 519;
} // namespace NotifyMouse

// What the record's flags say is filled in.
namespace NotifyFlags {
constexpr unsigned Message = 1; // uCallbackMessage
constexpr unsigned Icon = 2;    // hIcon
constexpr unsigned Tip = 4;     // szTip
} // namespace NotifyFlags

// The window an icon belongs to. It must delete its icon before it goes.
class NotifyIconOwner {
public:
  // Every mouse event over the owner's icon: the record's callback message and the mouse
  // message that happened over the icon.
  virtual void notifyIconEvent(unsigned callbackMessage, int mouseMessage) = 0;

protected:
  ~NotifyIconOwner() = default;
};

struct NotifyIconData {
  // The longest tip an icon shows; a longer text is cut to it.
  static constexpr int tipLength = 63;

  NotifyIconOwner *hWnd = nullptr; // the owner window
  quintptr uID = 0;                // the owner's own number for the icon
  unsigned uFlags = 0;
  unsigned uCallbackMessage = 0;
  int hIcon = 0; // the program's picture with this icon number (platform/icons.h)
  QString szTip;

  // Puts the text into szTip, cut to tipLength characters.
  void setTip(const QString &tip) { szTip = tip.left(tipLength); }

  bool operator==(const NotifyIconData &) const = default;
};

enum class NotifyAction { Add, Delete };

class NotifyArea {
public:
  virtual ~NotifyArea() = default;
  // Adds or deletes the icon of the record. False when the area refuses: an add of an icon
  // that is shown already, or without an owner; a delete of an icon that is not shown.
  virtual bool notify(NotifyAction action, const NotifyIconData &data) = 0;
};

// The desktop's notification area through QSystemTrayIcon. An icon added while the desktop
// has no notification area (at log-on the panel may start after the program) is kept and
// appears as soon as one is there.
class QtNotifyArea : public NotifyArea {
public:
  QtNotifyArea();
  ~QtNotifyArea() override;
  QtNotifyArea(const QtNotifyArea &) = delete;
  QtNotifyArea &operator=(const QtNotifyArea &) = delete;

  bool notify(NotifyAction action, const NotifyIconData &data) override;

private:
  using Identity = std::pair<NotifyIconOwner *, quintptr>;
  QHash<Identity, QSystemTrayIcon *> icons_;
};
