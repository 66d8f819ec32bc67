// Quillwatch: the tray companion of the solunar fishing calendar.
#include "companion/companion_module.h"
#include "companion/st.h"
#include "platform/icons.h"
#include "platform/platform_services.h"
#include "quillwatch/module_start.h"
#include "quillwatch/single_instance.h"
#include "quillwatch/windows.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  app.setApplicationName(CompanionTitle);
  app.setWindowIcon(pictureIcon(NamedPicture::QuillwatchApp));
  // Closing the last shown window leaves the icons running; only the companion's own
  // ways of ending end it.
  app.setQuitOnLastWindowClosed(false);

  // A companion that runs already shows the icons.
  quillwatch::SingleInstance instance;
  if (!instance.acquired()) return 0;

  // The computer's own services, chosen here once for the whole program.
  SystemPlatform platform(CompanionTitle);
  quillwatch::startCompanionModule(platform.services(), [] { QCoreApplication::exit(0); });
  quillwatch::Windows &windows = quillwatch::windows();

  // The whole start-up runs while the data window loads.
  windows.dataWindow().Load();
  const int result = quillwatch::companionModule().ended ? 0 : app.exec();
  windows.closeAll();
  return result;
}
