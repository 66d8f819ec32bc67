// The companion's shared module: its one solunar state, the values its start-up read, the
// services through which it reaches the outside world, and its windows.
//
// The services are chosen at one place: the program installs the computer's own at its
// start, a test installs recorders, a fixed clock and a store in a temporary folder.
#pragma once

#include "platform/platform_services.h"
#include "solunar/state.h"

#include <functional>
#include <memory>

class Form;

namespace quillwatch {

class ST;
class Form1;
class frmAbout;

struct CompanionModule {
  CompanionModule();
  ~CompanionModule();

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
  // The data window, created at the start and kept to the end.
  ST &dataWindow();
  // The alarm window, created hidden the first time it is asked for, then kept to the end.
  Form1 &alarmWindow();
  Form1 *alarmWindowIfCreated() const;
  // The About box, created when asked for and gone once it has been closed.
  frmAbout &aboutBox();
  frmAbout *aboutBoxIfOpen() const;

  // Hides every window and ends the companion; removing the icons is the caller's part.
  void endCompanion();
  // Destroys the windows (the program before it ends, a test before the next).
  void destroyWindows();

private:
  struct Windows;
  std::unique_ptr<Windows> windows_;
};

// The module of the running program.
CompanionModule &companionModule();

// Starts the module afresh with these services: no windows, a new solunar state with the
// regional AM and PM symbols, nothing read yet. The program calls it once at its start;
// each test calls it before it builds a window.
void startCompanionModule(const PlatformServices &services, std::function<void()> onEnd = {});

// Starts the main program's file in the folder that the start-up read, as a window of its
// own; nothing is passed to it, nothing waits for it, and a file that cannot be started is
// ignored.
void runMainProgram();

// An icon's mouse event as its owner window hears it: a press of the right button (the
// callback message the icons are added with) on the window, with the icon's mouse message in
// the place of X.
void deliverIconEvent(Form &owner, unsigned callbackMessage, int mouseMessage);

} // namespace quillwatch
