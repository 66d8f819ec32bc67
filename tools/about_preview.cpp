// Shows the main program's About box on its own, as "&About" opens it, and prints its window
// id, so that a person can take a picture of it (import -window <id>) and check that its
// texts fit.
//
//   about_preview
#include "calendar/about_box.h"
#include "calendar/main_module.h"
#include "platform/program_info.h"
#include "quillmere/module_start.h"
#include "tests/support/test_platform.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  // The box reads only the program's title and version; a test platform keeps the user's
  // own settings out of reach.
  TestPlatform platform;
  const ProgramInfo built = ProgramInfo::running(MainProgramTitle);
  platform.program.major = built.major;
  platform.program.minor = built.minor;
  platform.program.revision = built.revision;
  RecordingColorPicker colors;
  quillmere::startMainModule(platform.services(), &colors);

  quillmere::frmAbout about;
  about.Show();
  std::printf("0x%llx\n", static_cast<unsigned long long>(about.winId()));
  std::fflush(stdout);
  QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
  return app.exec();
}
