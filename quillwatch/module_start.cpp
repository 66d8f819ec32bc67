#include "quillwatch/module_start.h"

#include "companion/companion_module.h"
#include "platform/regional.h"
#include "quillwatch/windows.h"

namespace quillwatch {

void startCompanionModule(const PlatformServices &services, std::function<void()> onEnd) {
  // Made before the windows, so that it outlives any window left at the end of the run.
  CompanionModule &module = companionModule();
  windows().closeAll();
  const ClockSymbols symbols = regionalClockSymbols();
  module.state = solunar::SolunarState(solunar::Flavor::Companion, symbols.am, symbols.pm);
  module.startmoon.clear();
  module.startfish.clear();
  module.quillpath.clear();
  module.services = services;
  module.ended = false;
  module.onEnd = std::move(onEnd);
  module.registry = &windows();
}

} // namespace quillwatch
