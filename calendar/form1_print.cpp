/*
 * Wires a menu command that has the main module's windows() show the print dialog.
 */
#include "calendar/form1.h"

#include "calendar/main_module.h"

namespace quillmere {

void Form1::wirePrinting() {
  mnuprintcal.onClick = [this] { mnuprintcal_Click(); };
}

void Form1::mnuprintcal_Click() {
  mainModule().windows().showPrintDialog();
}

} // namespace quillmere
