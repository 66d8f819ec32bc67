/*
 * Wraps Qt's QMenu and QAction so that window code can set captions, marks, visibility and click
 * handlers. The Qt objects have Qt parents that may delete them first, so each wrapper holds a
 * QPointer: once it is null, setters leave Qt alone, captions read as empty, and Enabled and
 * Visible as false. Menus and bar commands register an action with the form, and their destructors
 * take it off again. A click reaches onClick through the connection made in connectAction.
 */
#include "controls/menu.h"

#include "controls/form.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

// ---- Menu ----------------------------------------------------------------------------

Menu::Menu(Form &form, const QString &name, const QString &caption)
    : form_(form), name_(name), menu_(new QMenu(caption, &form)) {
  menu_->setObjectName(name);
  form.addBarAction(menu_->menuAction());
}

Menu::~Menu() {
  // The bar entry is the menu's own menuAction, which dies with the menu, so it has to leave the
  // bar before the delete.
  if (menu_) form_.removeBarAction(menu_->menuAction());
  delete menu_.data();
}

QString Menu::Caption() const {
  return menu_ ? menu_->title() : QString();
}

void Menu::setCaption(const QString &caption) {
  if (menu_) menu_->setTitle(caption);
}

bool Menu::Enabled() const {
  return menu_ && menu_->menuAction()->isEnabled();
}

void Menu::setEnabled(bool enabled) {
  if (menu_) menu_->menuAction()->setEnabled(enabled);
}

bool Menu::Visible() const {
  return menu_ && menu_->menuAction()->isVisible();
}

void Menu::setVisible(bool visible) {
  if (!menu_) return;
  menu_->menuAction()->setVisible(visible);
  form_.updateMenuBar();
}

// ---- MenuItem ------------------------------------------------------------------------

namespace {
const QString separatorCaption = QStringLiteral("-");
} // namespace

MenuItem::MenuItem(Menu &menu, const QString &name, const QString &caption)
    : MenuItem(menu, name, -1, caption) {}

MenuItem::MenuItem(Menu &menu, const QString &name, int index, const QString &caption)
    : name_(name), index_(index), action_(new QAction(menu.menu())) {
  // An array element carries its index in the object name: mOpts with index 2 becomes "mOpts(2)",
  // while Name() stays "mOpts".
  action_->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
  menu.menu()->addAction(action_);
  setCaption(caption);
  connectAction();
}

MenuItem::MenuItem(Form &form, const QString &name, const QString &caption)
    : barForm_(&form), name_(name), action_(new QAction(&form)) {
  action_->setObjectName(name);
  setCaption(caption);
  form.addBarAction(action_);
  connectAction();
}

MenuItem::~MenuItem() {
  if (barForm_ && action_) barForm_->removeBarAction(action_);
  delete action_.data();
}

void MenuItem::connectAction() {
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    // Qt flips the mark of a checkable item by itself; here only the program sets it.
    {
      // Qt has already toggled a checkable action when triggered arrives, so the stored mark is
      // put back before onClick runs; the blocker keeps that from emitting toggled.
      const QSignalBlocker quiet(action_);
      action_->setCheckable(checked_);
      action_->setChecked(checked_);
    }
    runHandler(onClick);
  });
}

QString MenuItem::Caption() const {
  if (!action_) return QString();
  return action_->isSeparator() ? separatorCaption : action_->text();
}

void MenuItem::setCaption(const QString &caption) {
  if (!action_) return;
  const bool separator = caption == separatorCaption;
  action_->setSeparator(separator);
  // A separator's text would be drawn beside its line; it shows as the line alone.
  action_->setText(separator ? QString() : caption);
}

void MenuItem::setChecked(bool checked) {
  // Stored even when the action is gone, since Checked() and the reset after a click read this
  // field.
  checked_ = checked;
  if (!action_) return;
  // Only a marked item is checkable, so that an unmarked one draws no empty box.
  action_->setCheckable(checked);
  action_->setChecked(checked);
}

bool MenuItem::Enabled() const {
  return action_ && action_->isEnabled();
}

void MenuItem::setEnabled(bool enabled) {
  if (action_) action_->setEnabled(enabled);
}

bool MenuItem::Visible() const {
  return action_ && action_->isVisible();
}

void MenuItem::setVisible(bool visible) {
  if (!action_) return;
  action_->setVisible(visible);
  if (barForm_) barForm_->updateMenuBar();
}
