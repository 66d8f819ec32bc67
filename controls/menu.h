// Menus of a window: the drop-down menus of its menu bar, their items, commands that
// stand on the bar itself, and menus that only ever open as a popup.
//
// Captions carry their access letter after an "&" ("&Graphs" opens with Alt+G); an item
// whose caption is "-" is a separator line. Choosing an item runs its onClick; its check
// mark changes only when the window's code sets it.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>

class Form;

class Menu {
public:
  // A menu on the window's menu bar, in creation order from left to right. A menu made
  // invisible leaves the bar (a window whose only menu is invisible shows no bar) and can
  // still open as a popup.
  Menu(Form &form, const QString &name, const QString &caption);
  Menu(const Menu &) = delete;
  Menu &operator=(const Menu &) = delete;
  ~Menu();

  const QString &Name() const { return name_; }
  Form &form() const { return form_; }

  QString Caption() const;
  void setCaption(const QString &caption);
  bool Enabled() const;
  void setEnabled(bool enabled);
  bool Visible() const;
  void setVisible(bool visible);

  QMenu *menu() const { return menu_; }

private:
  Form &form_;
  QString name_;
  QPointer<QMenu> menu_;
};

class MenuItem {
public:
  // An item of a menu, in creation order from top to bottom.
  MenuItem(Menu &menu, const QString &name, const QString &caption);
  // An element of an item array (mOpts(0), mOpts(2), ...).
  MenuItem(Menu &menu, const QString &name, int index, const QString &caption = QString());
  // A command that stands on the menu bar itself, without a drop-down.
  MenuItem(Form &form, const QString &name, const QString &caption);
  MenuItem(const MenuItem &) = delete;
  MenuItem &operator=(const MenuItem &) = delete;
  ~MenuItem();

  const QString &Name() const { return name_; }
  int Index() const { return index_; }

  QString Caption() const;
  void setCaption(const QString &caption);
  bool Checked() const { return checked_; }
  void setChecked(bool checked);
  bool Enabled() const;
  void setEnabled(bool enabled);
  bool Visible() const;
  void setVisible(bool visible);

  std::function<void()> onClick;

  QAction *action() const { return action_; }

private:
  void connectAction();

  Form *barForm_ = nullptr; // set for a command on the bar
  QString name_;
  int index_ = -1;
  QPointer<QAction> action_;
  bool checked_ = false;
};
