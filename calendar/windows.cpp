#include "calendar/windows.h"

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
