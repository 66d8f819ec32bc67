#include "calendar/program_start.h"

#include "calendar/form1.h"
#include "calendar/form2.h"
#include "calendar/main_module.h"
#include "platform/settings_keys.h"

namespace quillmere {

ProgramStart::ProgramStart(std::function<void()> endProgram) : endProgram_(std::move(endProgram)) {}

ProgramStart::~ProgramStart() = default;

void ProgramStart::begin() {
  welcome_ = std::make_unique<Form2>();
  welcome_->onContinue = [this] { openMainWindow(); };
  // Closing the welcome by its frame on the first start ends the program; no folder is
  // stored, so the next start shows the welcome again.
  welcome_->onAbandon = [this] {
    if (endProgram_) endProgram_();
  };
  welcome_->Show();
}

void ProgramStart::openMainWindow() {
  MainModule &module = mainModule();
  // Stored at every start, so a program folder that was moved is found again.
  module.settings().SaveSetting(SharedSettings, SettingKeys::quillpath,
                                module.services.program.folder);
  main_ = std::make_unique<Form1>();
  main_->endProgram = endProgram_;
  main_->Show();
}

} // namespace quillmere
