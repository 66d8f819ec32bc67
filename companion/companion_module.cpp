#include "companion/companion_module.h"

#include "companion/form1.h"
#include "companion/frm_about.h"
#include "companion/st.h"

#include "platform/regional.h"
#include "platform/stored_values.h"

#include <QDir>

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

bool CompanionModule::noIconAtStart() const {
  return leadingNumber(startmoon) == 0 && leadingNumber(startfish) == 0;
}

void CompanionModule::endCompanion() {
  if (frmAbout *about = aboutBoxIfOpen()) about->Unload();
  if (windows_->alarm) windows_->alarm->Hide();
  if (windows_->data) windows_->data->Hide();
  ended = true;
  if (onEnd) onEnd();
}

void CompanionModule::destroyWindows() {
  // An icon must not outlive the window it reports to.
  if (windows_->data) {
    windows_->data->ItemDelete();
    windows_->data->ItemDeletefish();
  }
  windows_ = std::make_unique<Windows>();
}

CompanionModule &companionModule() {
  static CompanionModule module;
  return module;
}

void startCompanionModule(const PlatformServices &services, std::function<void()> onEnd) {
  CompanionModule &module = companionModule();
  module.destroyWindows();
  const ClockSymbols symbols = regionalClockSymbols();
  module.state = solunar::SolunarState(solunar::Flavor::Companion, symbols.am, symbols.pm);
  module.startmoon.clear();
  module.startfish.clear();
  module.quillpath.clear();
  module.services = services;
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
