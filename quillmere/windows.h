// The main program's windows, each at most once, kept in one place: the windows ask here for
// one another through the module (calendar/window_registry.h), the program's start for the
// welcome and the main window, and the end of the program closes them all.
//
// The welcome and the main window are made at the first ask and kept for the whole run, also
// after they closed, so that windows still open can read them. A window that the user opens
// and closes again (the print dialog, the journal, the About box) is a FormInstance member:
// made when first asked for, deleted when closed, so the next ask makes it afresh; closeAll
// resets it.
#pragma once

#include "calendar/window_registry.h"
#include "controls/form.h"

#include <memory>

namespace quillmere {

class Form1;
class Form2;
class Form3;
class frmAbout;
class Form4;

class Windows : public WindowRegistry {
public:
  Windows();
  ~Windows() override;
  Windows(const Windows &) = delete;
  Windows &operator=(const Windows &) = delete;

  Form2 &welcome();
  // Null until the welcome has been asked for.
  Form2 *findWelcome() const { return welcome_.get(); }

  Form1 &mainWindow() override;
  Form1 *findMainWindow() const override { return main_.get(); }

  // The fishing journal, opened from the main window.
  FormInstance<Form3> journal;
  // The About box of "&About".
  FormInstance<frmAbout> aboutBox;
  // The print dialog, while it is open.
  FormInstance<Form4> printDialog;

  void showJournal() override;
  void closeJournal() override;
  void showPrintDialog() override;
  void showAboutBox() override;

  // Deletes every window of the program at once, without their unload handling: the windows
  // opened from the main window first, the main window last. The next ask makes a new one.
  void closeAll();

private:
  std::unique_ptr<Form2> welcome_;
  std::unique_ptr<Form1> main_;
};

// The windows of the running program.
Windows &windows();

} // namespace quillmere
