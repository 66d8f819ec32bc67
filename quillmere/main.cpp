// Quillmere2: the solunar fishing calendar.
#include "calendar/main_module.h"
#include "controls/printer_model.h"
#include "platform/icons.h"
#include "platform/platform_services.h"
#include "quillmere/module_start.h"
#include "quillmere/program_start.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  app.setApplicationName(MainProgramTitle);
  app.setWindowIcon(pictureIcon(NamedPicture::QuillmereApp));

  // The computer's own services, chosen here once for the whole program.
  SystemPlatform platform(MainProgramTitle);
  QtColorPicker colorPicker;
  quillmere::startMainModule(platform.services(), &colorPicker);
  SystemPrintDestination printDestination;
  quillmere::mainModule().printDestination = &printDestination;

  quillmere::ProgramStart start([] { QCoreApplication::exit(0); });
  start.begin();
  return app.exec();
}
