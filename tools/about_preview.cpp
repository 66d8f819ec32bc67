// Shows the main program's About box on its own, as "&About" opens it, and prints its window
// id, so that a person can take a picture of it (import -window <id>) and check that its
// texts fit.
//
//   about_preview
#include "calendar/about_box.h"
#include "calendar/main_module.h"
#include "tests/support/test_platform.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  // The box reads only the program's title and version; a test platform keeps the user's
  // own settings out of reach.
  TestPlatform platform;
  platform.program.major = QUILL_VERSION_MAJOR;
  platform.program.minor = QUILL_VERSION_MINOR;
  platform.program.revision = QUILL_VERSION_PATCH;
  RecordingColorPicker colors;
  quillmere::startMainModule(platform.services(), &colors);

  quillmere::frmAbout about;
  about.Show();
  std::printf("0x%llx\n", static_cast<unsigned long long>(about.winId()));
  std::fflush(stdout);
  QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
  return app.exec();
}
