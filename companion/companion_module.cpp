#include "companion/companion_module.h"

#include "platform/regional.h"

namespace quillwatch {

CompanionModule &companionModule() {
  static CompanionModule module;
  return module;
}

void startCompanionModule(const PlatformServices &services) {
  CompanionModule &module = companionModule();
  const ClockSymbols symbols = regionalClockSymbols();
  module.state = solunar::SolunarState(solunar::Flavor::Companion, symbols.am, symbols.pm);
  module.services = services;
}

} // namespace quillwatch
