// ST's notification-area icons: the moon-phase icon belongs to ST, the prediction icon to
// the alarm window, and the two icon boxes switch them on and off.
#include "companion/st.h"

#include "companion/companion_module.h"
#include "companion/form1.h"
#include "platform/settings_keys.h"

namespace quillwatch {

namespace {

constexpr unsigned allFields = NotifyFlags::Message | NotifyFlags::Icon | NotifyFlags::Tip;

// Fills the whole record for an icon of `owner` and adds it. The owner's image keeps the
// picture while the icon is shown; the next add on the same window replaces it.
void addIcon(NotifyIconData &data, NotifyIconOwner &owner, Image &holder, int icon,
             const QString &tip) {
  data.hWnd = &owner;
  data.uID = reinterpret_cast<quintptr>(&owner);
  data.uFlags = allFields;
  data.uCallbackMessage = NotifyMouse::RightButtonDown;
  holder.setPictureNumber(icon);
  data.hIcon = holder.PictureNumber();
  data.setTip(tip);
  // The area refusing the icon is not the user's concern: the window works without it.
  companionModule().notifyArea().notify(NotifyAction::Add, data);
}

void saveSwitch(const char *key, const CheckBox &box) {
  companionModule().settings().SaveSetting(SharedSettings, QString::fromLatin1(key),
                                           box.Value() ? "1" : "0");
}

} // namespace

QString moonAgeTip(const QString &moonage) {
  return QStringLiteral("Moon Age: ") + moonage.left(4) + QStringLiteral(" Days");
}

QString predictionTip(const QString &predictword) {
  return QStringLiteral("Fishing Prediction: ") + predictword;
}

void ST::ItemAdd(const QString &msg) {
  addIcon(moonicondata, *this, Image1, companionModule().state.results.phaseicon, msg);
}

void ST::Itemaddfish(const QString &msg) {
  // Asking for the alarm window creates it, hidden, when it does not exist yet.
  Form1 &alarm = companionModule().windows().alarmWindow();
  addIcon(fishicondata, alarm, alarm.Image1, companionModule().state.results.predicticon, msg);
}

void ST::ItemDelete() {
  companionModule().notifyArea().notify(NotifyAction::Delete, moonicondata);
}

void ST::ItemDeletefish() {
  companionModule().notifyArea().notify(NotifyAction::Delete, fishicondata);
}

void ST::cEnable_Click() {
  if (cEnable.Value())
    ItemAdd(moonAgeTip(QString::number(companionModule().state.results.moonage)));
  else
    ItemDelete();
  hideRule();
  saveSwitch(SettingKeys::showmoon, cEnable);
}

void ST::Check1_Click() {
  if (Check1.Value())
    Itemaddfish(predictionTip(QString::fromStdString(companionModule().state.results.predictword)));
  else
    ItemDeletefish();
  hideRule();
  saveSwitch(SettingKeys::showfish, Check1);
}

void ST::hideRule() {
  cmd(1).setEnabled(cEnable.Value() || Check1.Value());
}

void ST::endProgram() {
  ItemDelete();
  ItemDeletefish();
  companionModule().endCompanion();
}

} // namespace quillwatch
