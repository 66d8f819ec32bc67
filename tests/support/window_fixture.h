// The reset sequence that every window fixture shares, for a window of either program: the
// activation record cleared, the program's module started afresh on a test platform, the
// window opened; at the end the window closes first, then the record is cleared again.
//
// A fixture derives from WindowFixture<ItsWindow> and, at the end of its own constructor,
// calls open() with its program's hooks: how the module starts on `platform`, how the window
// is opened (left empty, the fixture makes and owns the window itself) and how the windows
// close. The window is constructed, not loaded: a test runs the load (form().Load()) or the
// operations it is about itself.
#pragma once

#include "controls/form.h"
#include "tests/support/test_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

template <class Window> class WindowFixture : public ::testing::Test {
protected:
  struct Program {
    std::function<void()> startModule;
    std::function<Window &()> openWindow;
    std::function<void()> closeWindows;
  };

  explicit WindowFixture(const QString &programTitle = MainProgramTitle,
                         const QDateTime &now = defaultTestMoment())
      : platform(programTitle, now) {}
  ~WindowFixture() override { closeWindow(); }

  void open(Program program) {
    program_ = std::move(program);
    openWindow();
  }

  // Opens the window afresh on the same store, as a restart of the program would.
  void rebuildWindow() {
    closeWindow();
    openWindow();
  }

  Window &form() { return *window_; }

  // Closes the window and the program's windows; a fixture whose members the windows use
  // calls it from its own destructor, before those members go.
  void closeWindow() {
    window_ = nullptr;
    owned_.reset();
    if (program_.closeWindows) program_.closeWindows();
    ActivationTracker::reset();
  }

  TestPlatform platform;

private:
  void openWindow() {
    ActivationTracker::reset();
    if (program_.startModule) program_.startModule();
    if (program_.openWindow) {
      window_ = &program_.openWindow();
    } else {
      owned_ = std::make_unique<Window>();
      window_ = owned_.get();
    }
  }

  Program program_;
  std::unique_ptr<Window> owned_;
  Window *window_ = nullptr;
};
