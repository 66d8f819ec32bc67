#include "calendar/form1.h"

#include "calendar/windows.h"
#include "printing/form4.h"

namespace quillmere {

void Form1::wirePrinting() {
  mnuprintcal.onClick = [this] { mnuprintcal_Click(); };
}

void Form1::mnuprintcal_Click() {
  // Not modal and owned by no window: the main window stays usable beside it.
  windows().printDialog.get().Show();
}

} // namespace quillmere
