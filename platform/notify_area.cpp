#include "platform/notify_area.h"

#include "platform/icons.h"

#include <QSystemTrayIcon>

namespace {

// The desktop tells which kind of click happened over the icon; the owner hears the mouse
// message that begins that click.
int mouseMessageOf(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
  case QSystemTrayIcon::Context:
    return NotifyMouse::RightButtonDown;
  case QSystemTrayIcon::Trigger:
    return NotifyMouse::LeftButtonUp;
  case QSystemTrayIcon::DoubleClick:
    return NotifyMouse::LeftButtonDoubleClick;
  case QSystemTrayIcon::MiddleClick:
    return NotifyMouse::MiddleButtonDown;
  case QSystemTrayIcon::Unknown:
    break;
  }
  return NotifyMouse::MouseMove;
}

} // namespace

QtNotifyArea::QtNotifyArea() = default;

QtNotifyArea::~QtNotifyArea() {
  qDeleteAll(icons_);
}

bool QtNotifyArea::notify(NotifyAction action, const NotifyIconData &data) {
  const Identity identity{data.hWnd, data.uID};
  if (action == NotifyAction::Delete) {
    QSystemTrayIcon *icon = icons_.take(identity);
    if (!icon) return false;
    icon->hide();
    delete icon;
    return true;
  }
  if (!data.hWnd || icons_.contains(identity)) return false;

  auto *icon = new QSystemTrayIcon;
  if (data.uFlags & NotifyFlags::Icon) icon->setIcon(iconByNumber(data.hIcon));
  if (data.uFlags & NotifyFlags::Tip) icon->setToolTip(data.szTip.left(NotifyIconData::tipLength));
  if (data.uFlags & NotifyFlags::Message) {
    NotifyIconOwner *owner = data.hWnd;
    const unsigned message = data.uCallbackMessage;
    // No context menu is set on the icon: a right click then reaches the owner, which
    // opens its own menu.
    QObject::connect(icon, &QSystemTrayIcon::activated, icon,
                     [owner, message](QSystemTrayIcon::ActivationReason reason) {
                       owner->notifyIconEvent(message, mouseMessageOf(reason));
                     });
  }
  icon->show();
  icons_.insert(identity, icon);
  return true;
}
