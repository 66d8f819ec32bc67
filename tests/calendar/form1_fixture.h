// A main window for tests: built offscreen on a settings store in a temporary folder, with
// recorders for message boxes, help, program starts and the colour picker, and a clock
// standing at a fixed moment. The window is constructed, not loaded: a test runs the
// load (form().Load()) or the operations it is about itself.
#pragma once

#include "calendar/form1.h"
#include "calendar/main_module.h"
#include "tests/support/test_platform.h"

#include <gtest/gtest.h>

#include <memory>

class Form1Fixture : public ::testing::Test {
protected:
  Form1Fixture() : Form1Fixture(QDateTime(QDate(2024, 6, 15), QTime(12, 0))) {}
  explicit Form1Fixture(const QDateTime &now) : platform(MainProgramTitle, now) {
    ActivationTracker::reset();
    quillmere::startMainModule(platform.services(), &colors);
    window = std::make_unique<quillmere::Form1>();
  }
  ~Form1Fixture() override {
    window.reset();
    ActivationTracker::reset();
  }

  quillmere::Form1 &form() { return *window; }
  quillmere::MainModule &module() { return quillmere::mainModule(); }
  solunar::SolunarState &state() { return quillmere::mainModule().state; }
  SettingsStore &store() { return platform.settings; }

  // Builds the window afresh on the same store, as a restart of the program would.
  void rebuildWindow() {
    window.reset();
    ActivationTracker::reset();
    quillmere::startMainModule(platform.services(), &colors);
    window = std::make_unique<quillmere::Form1>();
  }

  // Puts a date into the date boxes without running their handlers (as the load does
  // while startflag is set), sets datetext and workdate to it and computes the phase
  // tables for it, those of the year before in January.
  void showDate(int day, int month, int year) {
    quillmere::Form1 &f = form();
    const bool quiet = f.startflag;
    f.startflag = true;
    f.Text1.setText(QString::number(day));
    f.Text10.setText(QString::number(year));
    f.Combo1.setListIndex(month - 1);
    f.startflag = quiet;
    solunar::SolunarState &s = state();
    s.datetext =
        (f.Text1.Text() + QLatin1Char(' ') + f.Combo1.Text() + QLatin1Char(' ') + f.Text10.Text())
            .toStdString();
    s.workdate = solunar::dateFromCivil(month == 1 ? year - 1 : year, month, day);
    s.calcmoontime();
    s.workdate = solunar::dateFromCivil(year, month, day);
  }

  TestPlatform platform;
  RecordingColorPicker colors;
  std::unique_ptr<quillmere::Form1> window;
};
