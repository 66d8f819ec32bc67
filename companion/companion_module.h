// The tray companion's shared module: the companion's one solunar state and the services
// through which its windows reach the outside world, chosen at one place as in the main
// program: the companion installs the computer's own at its start, a test installs recorders.
#pragma once

#include "platform/platform_services.h"
#include "solunar/state.h"

namespace quillwatch {

struct CompanionModule {
  // The companion's texts ("No moonrise", its caption forms) come with its flavour.
  solunar::SolunarState state{solunar::Flavor::Companion};
  PlatformServices services;

  SettingsStore &settings() const { return *services.settings; }
  MessageBoxService &messages() const { return *services.messages; }
  const Clock &clock() const { return *services.clock; }
};

// The module of the running companion.
CompanionModule &companionModule();

// Starts the module afresh with these services: a new solunar state with the regional AM and
// PM symbols. The companion calls it once at its start; each test calls it before it builds a
// window.
void startCompanionModule(const PlatformServices &services);

} // namespace quillwatch
