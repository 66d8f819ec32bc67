// A fixture for any window of the main program: the main module started on the test
// platform with a recording colour picker, the window asked of the program's windows
// (quillmere/windows.h) as the program would ask, every window closed at the end.
#pragma once

#include "calendar/main_module.h"
#include "quillmere/module_start.h"
#include "quillmere/windows.h"
#include "tests/support/window_fixture.h"

template <class Window> class QuillmereFixture : public WindowFixture<Window> {
protected:
  // `openWindow` asks the program's windows for the fixture's window.
  QuillmereFixture(std::function<Window &()> openWindow, const QDateTime &now)
      : WindowFixture<Window>(MainProgramTitle, now) {
    this->open({[this] { quillmere::startMainModule(this->platform.services(), &colors); },
                std::move(openWindow), [] { quillmere::windows().closeAll(); }});
  }
  // The windows go while the colour picker they were given still stands.
  ~QuillmereFixture() override { this->closeWindow(); }

  quillmere::MainModule &module() { return quillmere::mainModule(); }
  solunar::SolunarState &state() { return quillmere::mainModule().state; }
  SettingsStore &store() { return this->platform.settings; }

  RecordingColorPicker colors;
};
