// Opens the journal window on its own, on a journal folder of your choice, so that a person
// can look at its layout with real entries (under Xvfb for a screenshot):
//
//   journal_window <journal folder> [entry number]
#include "calendar/main_module.h"
#include "journal/form3.h"
#include "platform/platform_services.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: journal_window <journal folder> [entry number]\n");
    return 2;
  }
  SystemPlatform platform(MainProgramTitle);
  QtColorPicker colors;
  startMainModule(platform.services(), &colors);
  // As the main window's full refresh leaves it: the captions of new and full moons on.
  mainModule().state.phaselabelon = true;

  quillmere::Form3 journal(QString::fromLocal8Bit(argv[1]));
  if (argc > 2) journal.Text8.setText(QString::fromLocal8Bit(argv[2]));
  journal.Show();
  return app.exec();
}
