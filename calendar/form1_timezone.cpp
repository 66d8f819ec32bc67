// Form1's time zone: the offset box with its half-hour spinner, the zone-name box and the
// daylight-saving box of the settings panel. The offset suggested is the computer's own;
// a different one counts as typed by hand and shows "Custom".
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "platform/time_zone.h"

namespace quillmere {

namespace {

// The panel's range of offsets, in hours.
constexpr double lowestOffset = -12;
constexpr double highestOffset = 13;
constexpr double offsetStep = 0.5;

} // namespace

QString Form1::numberText(double number) {
  // 15 significant digits drop the noise of binary fractions (0.1 * 3 reads 0.3), and a
  // negative zero reads as plain 0.
  if (number == 0) return QStringLiteral("0");
  return QString::number(number, 'g', 15);
}

void Form1::wireTimeZone() {
  UpDown11.onUpClick = [this] { UpDown11_UpClick(); };
  UpDown11.onDownClick = [this] { UpDown11_DownClick(); };
  Text17.onKeyPress = [this](int &KeyAscii) { Text17_KeyPress(KeyAscii); };
  Check3.onClick = [this] { Check3_Click(); };
}

void Form1::ZoneOffsetMinutes() {
  Text16.setEnabled(true);
  const ZoneOffset offset = computersOffset(*mainModule().services.timeZone, Check3.Value() != 0);
  zonename = offset.name;
  zoneoffsethours = offset.hours();
}

void Form1::gmtadj() {
  const QString computers = numberText(zoneoffsethours);
  // Some zones lie beyond the panel's range (+13.75 and +14 in the Pacific). Their own
  // offset must stay as it is, or such a computer could never keep its settings; typed
  // and stepped values still go round at the ends.
  if (value != computers) {
    if (leadingNumber(value) < lowestOffset) value = numberText(highestOffset);
    if (leadingNumber(value) > highestOffset) value = numberText(lowestOffset);
  }
  UpDown1.SetFocus();
  if (value == computers) {
    ZoneOffsetMinutes();
    Text16.setText(zonename);
    Text16.setEnabled(true);
    timebol = false;
    Check3.setEnabled(true);
  } else {
    Text16.setText(QStringLiteral("Custom"));
    Text16.setEnabled(false);
    Check3.setEnabled(false);
    timebol = true;
  }
  Text17.setText(value);
  showOffsetSign();
}

void Form1::showOffsetSign() {
  Label17.setVisible(leadingNumber(Text17.Text()) > 0);
}

void Form1::UpDown11_UpClick() {
  value = numberText(leadingNumber(Text17.Text()) + offsetStep);
  gmtadj();
}

void Form1::UpDown11_DownClick() {
  value = numberText(leadingNumber(Text17.Text()) - offsetStep);
  gmtadj();
}

void Form1::Text17_KeyPress(int &KeyAscii) {
  if (KeyAscii != KeyCodes::Return) return;
  value = numberText(leadingNumber(Text17.Text()));
  gmtadj();
  UpDown11.SetFocus();
}

void Form1::Check3_Click() {
  // The sign and the custom switch wait for the next gmtadj, at the latest the validation's.
  ZoneOffsetMinutes();
  Text16.setText(zonename);
  Text17.setText(numberText(zoneoffsethours));
}

} // namespace quillmere
