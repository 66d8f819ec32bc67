// A main window for tests: built offscreen on a settings store in a temporary folder, with
// recorders for message boxes, help, program starts and the colour picker, and a clock
// standing at a fixed moment (the reset sequence of tests/support/window_fixture.h). The
// window is constructed, not loaded: a test runs the load (form().Load()) or the
// operations it is about itself.
#pragma once

#include "calendar/form1.h"
#include "tests/quillmere/quillmere_fixture.h"

class Form1Fixture : public QuillmereFixture<quillmere::Form1> {
protected:
  explicit Form1Fixture(const QDateTime &now = defaultTestMoment())
      : QuillmereFixture([]() -> quillmere::Form1 & { return quillmere::windows().mainWindow(); },
                         now) {}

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
    s.workdate = solunar::dateFromCivil(year, month, day);
    s.phaseTablesFor(s.workdate);
  }
};
