// The start of the main program: the welcome window first, then the program's folder is
// stored for the tray companion, then the main window opens.
//
// Nothing here waits for the user: on a first start begin() returns with the welcome shown,
// and its "&Ok" carries the start on from the event loop. Tests drive the same steps
// without one.
#pragma once

#include <functional>

namespace quillmere {

class Form1;
class Form2;

class ProgramStart {
public:
  // `endProgram` ends the program: the program stops its event loop, tests record it.
  explicit ProgramStart(std::function<void()> endProgram);
  // The run is over: every window of the program closes.
  ~ProgramStart();
  ProgramStart(const ProgramStart &) = delete;
  ProgramStart &operator=(const ProgramStart &) = delete;

  // Opens the welcome. On a later start it closes unseen and the main window opens at once.
  void begin();

  // The welcome window; it exists once per run and stays closed after the start.
  Form2 *welcome() const;
  // The main window once the start has opened it, null before. It is kept after it closes
  // by its frame, so that windows still open can read it.
  Form1 *mainWindow() const;

private:
  void openMainWindow();

  std::function<void()> endProgram_;
};

} // namespace quillmere
