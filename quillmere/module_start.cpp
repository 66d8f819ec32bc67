#include "quillmere/module_start.h"

#include "calendar/main_module.h"
#include "journal/entry_file.h"
#include "platform/regional.h"
#include "quillmere/windows.h"

namespace quillmere {

void startMainModule(const PlatformServices &services, ColorPicker *colorPicker) {
  // Made before the windows, so that it outlives any window left at the end of the run.
  MainModule &module = mainModule();
  // Windows built on the services before are gone with them.
  windows().closeAll();
  static_cast<ResizerShared &>(module) = ResizerShared{};
  const ClockSymbols symbols = regionalClockSymbols();
  module.state = solunar::SolunarState(solunar::Flavor::Main, symbols.am, symbols.pm);
  module.monthfirst = false;
  module.journalFolder = JournalFolder::defaultPath();
  module.services = services;
  module.colorPicker = colorPicker;
  module.printDestination = nullptr;
  module.registry = &windows();
}

} // namespace quillmere
