// ST's buttons, the tray menu that both icons open, the caption and closing the window.
#include "companion/st.h"

#include "companion/companion_module.h"
#include "platform/settings_keys.h"

#include <QLocale>

namespace quillwatch {

namespace {

// The tray menu's items.
constexpr int showDataItem = 0;
constexpr int runItem = 2;
constexpr int aboutItem = 3;
constexpr int endIconsItem = 5;
// The buttons of the array cmd.
constexpr int endIconsButton = 0;
constexpr int hideButton = 1;

} // namespace

void ST::wire() {
  cEnable.onClick = [this] { cEnable_Click(); };
  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  cmd.each([this](int index, CommandButton &button) {
    button.onClick = [this, index] { cmd_Click(index); };
  });
  Command1.onClick = [this] { Command1_Click(); };
  mOpts.each(
      [this](int index, MenuItem &item) { item.onClick = [this, index] { mOpts_Click(index); }; });
}

void ST::Form_Activate() {
  // The date of the moment the window comes up, also when the values are of an earlier day.
  const QDate today = companionModule().clock().now().date();
  setCaption(QLocale::system().toString(today, QLocale::ShortFormat) +
             QStringLiteral(" Moon & Fish Data"));
}

void ST::Check2_Click() {
  companionModule().settings().SaveSetting(
      SharedSettings, QString::fromLatin1(SettingKeys::displayform), Check2.Value() ? "1" : "0");
}

void ST::cmd_Click(int Index) {
  if (Index == endIconsButton) endProgram();
  if (Index == hideButton) Hide();
}

void ST::Command1_Click() {
  Hide();
  runMainProgram();
}

void ST::mOpts_Click(int Index) {
  switch (Index) {
  case showDataItem:
    Show();
    break;
  case runItem:
    runMainProgram();
    break;
  case aboutItem:
    companionModule().windows().showAboutBox();
    break;
  case endIconsItem:
    endProgram();
    break;
  default:
    break;
  }
}

void ST::Form_MouseDown(int Button, int, double X, double) {
  // An icon's mouse events arrive as right-button presses with the icon's own mouse message
  // in the place of X; only the right button going down over the icon opens the menu.
  if (Button == RightButton && X == NotifyMouse::RightButtonDown) openTrayMenu(*this);
}

void ST::notifyIconEvent(unsigned callbackMessage, int mouseMessage) {
  deliverIconEvent(*this, callbackMessage, mouseMessage);
}

void ST::openTrayMenu(Form &over) {
  // Both icons ask about the data window: it is what "Show Data" shows.
  const bool hidden = !Visible();
  mOpts(showDataItem).setEnabled(hidden);
  over.PopupMenu(mnuOptions, hidden ? &mOpts(showDataItem) : &mOpts(runItem));
}

void ST::Form_Unload(int &Cancel) {
  if (!cEnable.Value() && !Check1.Value()) {
    endProgram();
    return;
  }
  // An icon is still shown: the companion runs on, and the window only hides.
  Cancel = 1;
  Hide();
}

} // namespace quillwatch
