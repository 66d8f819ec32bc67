// What the companion's windows ask of one another: the data window adds the prediction icon
// for the alarm window, which hands the icon's clicks back to the data window's tray menu; the
// tray menu opens the About box, and the end of the companion hides them all. They ask here,
// as the main program's windows do: the companion's shell keeps the windows
// (quillwatch/windows.h), and startCompanionModule hands them to the module.
#pragma once

namespace quillwatch {

class ST;
class Form1;

class WindowRegistry {
public:
  virtual ~WindowRegistry() = default;

  // The data window, made at the first ask and kept to the end of the run.
  virtual ST &dataWindow() = 0;
  // The alarm window, made hidden at the first ask and kept to the end of the run.
  virtual Form1 &alarmWindow() = 0;
  // Opens the About box, or brings the open one to the front.
  virtual void showAboutBox() = 0;
  // As the companion ends: the About box unloads, the alarm and the data window hide.
  virtual void hideAll() = 0;
};

} // namespace quillwatch
