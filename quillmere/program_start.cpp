#include "quillmere/program_start.h"

#include "calendar/form1.h"
#include "calendar/form2.h"
#include "calendar/main_module.h"
#include "platform/settings_keys.h"
#include "quillmere/windows.h"

namespace quillmere {

ProgramStart::ProgramStart(std::function<void()> endProgram) : endProgram_(std::move(endProgram)) {}

ProgramStart::~ProgramStart() {
  windows().closeAll();
}

Form2 *ProgramStart::welcome() const {
  return windows().findWelcome();
}

Form1 *ProgramStart::mainWindow() const {
  return windows().findMainWindow();
}

void ProgramStart::begin() {
  // A run starts with none of the program's windows.
  windows().closeAll();
  Form2 &welcome = windows().welcome();
  welcome.onContinue = [this] { openMainWindow(); };
  // Closing the welcome by its frame on the first start ends the program; no folder is
  // stored, so the next start shows the welcome again.
  welcome.onAbandon = [this] {
    if (endProgram_) endProgram_();
  };
  welcome.Show();
}

void ProgramStart::openMainWindow() {
  MainModule &module = mainModule();
  // Stored at every start, so a program folder that was moved is found again.
  module.settings().SaveSetting(SharedSettings, SettingKeys::quillpath,
                                module.services.program.folder);
  Form1 &main = windows().mainWindow();
  main.endProgram = endProgram_;
  main.Show();
}

} // namespace quillmere
