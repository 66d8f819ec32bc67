// Form1's side of the fishing journal: "&Journal" opens it, and it goes when the main
// window goes, since it reads the main window's switch and computes through its display.
#include "calendar/form1.h"

#include "calendar/main_module.h"

namespace quillmere {

void Form1::wireJournal() {
  Command1.onClick = [this] { Command1_Click(); };
}

void Form1::Command1_Click() {
  mainModule().windows().showJournal();
}

void Form1::closeJournal() {
  mainModule().windows().closeJournal();
}

} // namespace quillmere
