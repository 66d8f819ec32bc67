// Form1's menu commands that belong to no region of the window: the help topics, the
// desktop's regional settings, the mirrored moon pictures and the About box.
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "platform/run_command.h"
#include "platform/settings_keys.h"

namespace quillmere {

void Form1::wireMenuCommands() {
  mnuhelptopics.onClick = [this] { mnuhelptopics_Click(); };
  mnuregional.onClick = [this] { mnuregional_Click(); };
  mnurevmoon.onClick = [this] { mnurevmoon_Click(); };
  mnuabout.onClick = [this] { mnuabout_Click(); };
}

void Form1::mnuhelptopics_Click() {
  const PlatformServices &services = mainModule().services;
  services.help->showFinder(helpFileIn(services.program.folder));
}

void Form1::mnuregional_Click() {
  openRegionalSettings(*mainModule().services.launcher);
}

void Form1::mnurevmoon_Click() {
  solunar::SolunarState &state = mainModule().state;
  state.moonorth = !state.moonorth;
  datechanged();
  // The companion takes the stored orientation at its next start; a store that cannot be
  // written tells the user itself.
  mainModule().settings().SaveSetting(SharedSettings, SettingKeys::moonorth, state.moonorth);
}

void Form1::mnuabout_Click() {
  mainModule().windows().showAboutBox();
}

} // namespace quillmere
