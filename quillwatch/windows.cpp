/*
 * Makes the companion's data and alarm windows on first request and hides or deletes them together
 * with the About box.
 */
#include "quillwatch/windows.h"

#include "companion/form1.h"
#include "companion/frm_about.h"
#include "companion/st.h"

namespace quillwatch {

Windows::Windows() = default;
Windows::~Windows() = default;

ST &Windows::dataWindow() {
  if (!data_) data_ = std::make_unique<ST>();
  return *data_;
}

Form1 &Windows::alarmWindow() {
  if (!alarm_) alarm_ = std::make_unique<Form1>();
  return *alarm_;
}

void Windows::showAboutBox() {
  aboutBox.get().Show();
}

// Creates nothing: windows not yet made are skipped. The About box is unloaded, while the other
// two stay alive for later use.
void Windows::hideAll() {
  if (frmAbout *about = aboutBox.ifOpen()) about->Unload();
  if (alarm_) alarm_->Hide();
  if (data_) data_->Hide();
}

void Windows::closeAll() {
  if (data_) {
    data_->ItemDelete();
    data_->ItemDeletefish();
  }
  aboutBox.reset();
  alarm_.reset();
  data_.reset();
}

Windows &windows() {
  static Windows all;
  return all;
}

} // namespace quillwatch
