#include "quillmere/windows.h"

#include "calendar/about_box.h"
#include "calendar/form1.h"
#include "calendar/form2.h"
#include "journal/form3.h"
#include "printing/form4.h"

namespace quillmere {

Windows::Windows() = default;
// The windows opened from the main window go before it, as closeAll takes them.
Windows::~Windows() {
  closeAll();
}

Form2 &Windows::welcome() {
  if (!welcome_) welcome_ = std::make_unique<Form2>();
  return *welcome_;
}

Form1 &Windows::mainWindow() {
  if (!main_) main_ = std::make_unique<Form1>();
  return *main_;
}

void Windows::showJournal() {
  // Show loads the journal the first time and later only brings it to the front.
  journal.get().Show();
}

void Windows::closeJournal() {
  if (Form3 *open = journal.ifOpen()) open->Unload();
}

void Windows::showPrintDialog() {
  // Not modal and owned by no window: the main window stays usable beside it.
  printDialog.get().Show();
}

void Windows::showAboutBox() {
  // Shown without an owner and without waiting, so the main window goes on working; a box
  // that is open already only comes to the front.
  aboutBox.get().Show();
}

void Windows::closeAll() {
  journal.reset();
  aboutBox.reset();
  printDialog.reset();
  welcome_.reset();
  main_.reset();
}

Windows &windows() {
  static Windows all;
  return all;
}

} // namespace quillmere
