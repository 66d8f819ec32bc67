// The companion's windows, each at most once, kept in one place as the main program keeps
// its own: the windows ask here for one another through the module
// (companion/window_registry.h), the program's start for the data window, and the end of the
// program closes them all.
//
// The data window and the alarm window are made at the first ask and kept for the whole run.
// The About box is a FormInstance member: made when first asked for, deleted when closed, so
// the next ask makes it afresh; closeAll resets it.
#pragma once

#include "companion/window_registry.h"
#include "controls/form.h"

#include <memory>

namespace quillwatch {

class frmAbout;

class Windows : public WindowRegistry {
public:
  Windows();
  ~Windows() override;
  Windows(const Windows &) = delete;
  Windows &operator=(const Windows &) = delete;

  ST &dataWindow() override;
  Form1 &alarmWindow() override;
  // Null until the alarm window has been asked for.
  Form1 *findAlarmWindow() const { return alarm_.get(); }

  // The About box of the tray menu's "&About".
  FormInstance<frmAbout> aboutBox;

  void showAboutBox() override;
  void hideAll() override;

  // Deletes every window at once, the icons first, since an icon must not outlive the window
  // it reports to; then the About box, the alarm window and the data window. The program does
  // it before it ends, a test before the next; the next ask makes a new window.
  void closeAll();

private:
  std::unique_ptr<ST> data_;
  std::unique_ptr<Form1> alarm_;
};

// The windows of the running program.
Windows &windows();

} // namespace quillwatch
