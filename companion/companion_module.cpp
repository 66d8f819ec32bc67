#include "companion/companion_module.h"

#include "companion/form1.h"
#include "companion/frm_about.h"
#include "companion/st.h"

#include <QDir>
#include <QLocale>

namespace quillwatch {

struct CompanionModule::Windows {
  std::unique_ptr<ST> data;
  std::unique_ptr<Form1> alarm;
  FormInstance<frmAbout> about;
};

CompanionModule::CompanionModule() : windows_(std::make_unique<Windows>()) {}

CompanionModule::~CompanionModule() = default;

ST &CompanionModule::dataWindow() {
  if (!windows_->data) windows_->data = std::make_unique<ST>();
  return *windows_->data;
}

Form1 &CompanionModule::alarmWindow() {
  if (!windows_->alarm) windows_->alarm = std::make_unique<Form1>();
  return *windows_->alarm;
}

Form1 *CompanionModule::alarmWindowIfCreated() const {
  return windows_->alarm.get();
}

frmAbout &CompanionModule::aboutBox() {
  return windows_->about.get();
}

frmAbout *CompanionModule::aboutBoxIfOpen() const {
  return windows_->about.ifOpen();
}

void CompanionModule::endCompanion() {
  if (frmAbout *about = aboutBoxIfOpen()) about->Unload();
  if (windows_->alarm) windows_->alarm->Hide();
  if (windows_->data) windows_->data->Hide();
  ended = true;
  if (onEnd) onEnd();
}

void CompanionModule::destroyWindows() {
  windows_ = std::make_unique<Windows>();
}

CompanionModule &companionModule() {
  static CompanionModule module;
  return module;
}

void startCompanionModule(const PlatformServices &services, NotifyArea &notifyArea,
                          std::function<void()> onEnd) {
  CompanionModule &module = companionModule();
  module.destroyWindows();
  // Some regions name no AM and PM symbols; the clock texts then fall back to these.
  const QLocale locale = QLocale::system();
  const QString am = locale.amText().isEmpty() ? QStringLiteral("AM") : locale.amText();
  const QString pm = locale.pmText().isEmpty() ? QStringLiteral("PM") : locale.pmText();
  module.state =
      solunar::SolunarState(solunar::Flavor::Companion, am.toStdString(), pm.toStdString());
  module.startmoon.clear();
  module.startfish.clear();
  module.quillpath.clear();
  module.services = services;
  module.notifyArea = &notifyArea;
  module.ended = false;
  module.onEnd = std::move(onEnd);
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
