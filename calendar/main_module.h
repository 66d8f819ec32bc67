// The main program's shared module: the one solunar state of the program, the values that
// its windows share, the services through which they reach the outside world, and the
// program's windows as they reach one another. The services are chosen at one place: the
// program installs the computer's own at its start, a test installs recorders, a fixed clock
// and a store in a temporary folder.
#pragma once

#include "calendar/resizer.h"
#include "calendar/window_registry.h"
#include "controls/color_picker.h"
#include "platform/platform_services.h"
#include "platform/stored_values.h"
#include "solunar/state.h"

class PrintDestination;

namespace quillmere {

struct MainModule : ResizerShared {
  // The program's one solunar state, shared by the main window, printing and the journal.
  solunar::SolunarState state{solunar::Flavor::Main};

  // The date-entry order: true while the month list stands before the day box.
  bool monthfirst = false;

  // The folder of the fishing journal's entry files; tests point it at a folder of their own.
  QString journalFolder;

  // ---- Services ----
  PlatformServices services;
  ColorPicker *colorPicker = nullptr;
  // Where "&Print" of the print dialog sends its page; none: nothing can be printed.
  PrintDestination *printDestination = nullptr;

  // The program's windows, which its shell keeps (quillmere/windows.h).
  WindowRegistry *registry = nullptr;

  SettingsStore &settings() const { return *services.settings; }
  MessageBoxService &messages() const { return *services.messages; }
  const Clock &clock() const { return *services.clock; }
  ColorPicker &colors() const { return *colorPicker; }
  WindowRegistry &windows() const { return *registry; }
};

// The module of the running program; the program's shell starts it (quillmere/module_start.h).
MainModule &mainModule();

} // namespace quillmere
