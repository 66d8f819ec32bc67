// Form1's side of the fishing journal: "&Journal" opens it, and it goes when the main
// window goes, since it reads the main window's switch and computes through its display.
#include "calendar/form1.h"

#include "calendar/windows.h"
#include "journal/form3.h"

namespace quillmere {

void Form1::wireJournal() {
  Command1.onClick = [this] { Command1_Click(); };
}

void Form1::Command1_Click() {
  // Show loads the journal the first time and later only brings it to the front.
  windows().journal.get().Show();
}

void Form1::closeJournal() {
  if (Form3 *journal = windows().journal.ifOpen()) journal->Unload();
}

} // namespace quillmere
