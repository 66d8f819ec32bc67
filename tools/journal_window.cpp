// Opens the journal window on its own, on a journal folder of your choice, so that a person
// can look at its layout with real entries (under Xvfb for a screenshot):
//
//   journal_window <journal folder> [entry number]
#include "calendar/main_module.h"
#include "journal/form3.h"
#include "platform/time_zone.h"
#include "quillmere/module_start.h"
#include "quillmere/windows.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv) {
  using namespace quillmere;
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: journal_window <journal folder> [entry number]\n");
    return 2;
  }
  SystemPlatform platform(MainProgramTitle);
  QtColorPicker colors;
  startMainModule(platform.services(), &colors);
  MainModule &module = mainModule();
  module.journalFolder = QString::fromLocal8Bit(argv[1]);
  // As the main window's full refresh leaves them: the stored place, the captions on.
  module.state.place =
      storedPlace(module.settings(), SharedSettings,
                  {.gmt = computersOffset(*module.services.timeZone, true).hours()});
  module.state.phaselabelon = true;

  Form3 &journal = windows().journal.get();
  if (argc > 2) journal.Text8.setText(QString::fromLocal8Bit(argv[2]));
  journal.Show();
  const int status = app.exec();
  windows().closeAll();
  return status;
}
