// What the main program's windows ask of one another. The main window opens the journal, the
// print dialog and the About box here, without including the folders above it that hold
// them; the journal and the print dialog find the main window here. The program's shell keeps
// the windows (quillmere/windows.h), and startMainModule hands them to the module.
#pragma once

namespace quillmere {

class Form1;

class WindowRegistry {
public:
  virtual ~WindowRegistry() = default;

  // The main window, made at the first ask.
  virtual Form1 &mainWindow() = 0;
  // Null until the main window has been asked for.
  virtual Form1 *findMainWindow() const = 0;

  // Opens the journal beside the main window, or brings it to the front.
  virtual void showJournal() = 0;
  // Unloads the journal if it is open.
  virtual void closeJournal() = 0;
  // Opens the print dialog, or brings it to the front with what the user changed in it.
  virtual void showPrintDialog() = 0;
  // Opens the About box, or brings the open one to the front.
  virtual void showAboutBox() = 0;
};

} // namespace quillmere
