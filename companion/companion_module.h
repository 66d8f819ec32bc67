// The companion's shared module: its one solunar state, the values its start-up read, the
// services through which it reaches the outside world, and its windows as they reach one
// another.
//
// The services are chosen at one place: the program installs the computer's own at its
// start, a test installs recorders, a fixed clock and a store in a temporary folder.
#pragma once

#include "companion/window_registry.h"
#include "platform/platform_services.h"
#include "solunar/state.h"

#include <functional>

class Form;

namespace quillwatch {

struct CompanionModule {
  // The companion's own solunar state: its boxes are the data window's.
  solunar::SolunarState state{solunar::Flavor::Companion};

  // The icon switches and the main program's folder as the start-up read them; they stay
  // for the whole run.
  QString startmoon;
  QString startfish;
  QString quillpath;
  // True when the start read both icon switches as the number 0.
  bool noIconAtStart() const;

  // ---- Services ----
  PlatformServices services;
  SettingsStore &settings() const { return *services.settings; }
  MessageBoxService &messages() const { return *services.messages; }
  NotifyArea &notifyArea() const { return *services.notifyArea; }
  const Clock &clock() const { return *services.clock; }

  // True once the companion has ended; the program then leaves its event loop.
  bool ended = false;
  // Runs when the companion ends: the program quits, a test records it.
  std::function<void()> onEnd;

  // ---- Windows ----
  // The program's windows, which its shell keeps (quillwatch/windows.h).
  WindowRegistry *registry = nullptr;
  WindowRegistry &windows() const { return *registry; }

  // Hides every window and ends the companion; removing the icons is the caller's part.
  void endCompanion();
};

// The module of the running program; the program's shell starts it (quillwatch/module_start.h).
CompanionModule &companionModule();

// Starts the main program's file in the folder that the start-up read, as a window of its
// own; nothing is passed to it, nothing waits for it, and a file that cannot be started is
// ignored.
void runMainProgram();

// An icon's mouse event as its owner window hears it: a press of the right button (the
// callback message the icons are added with) on the window, with the icon's mouse message in
// the place of X.
void deliverIconEvent(Form &owner, unsigned callbackMessage, int mouseMessage);

} // namespace quillwatch
