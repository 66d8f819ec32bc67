// ST as the display of the companion's solunar state: the calculations write today's
// boxes and the new-moon or full-moon caption by role.
#include "companion/st.h"

using solunar::DisplayRole;

namespace quillwatch {

// Setters and the const reader share this one lookup, so a role always writes and reads the same
// control.
Control *ST::controlForRole(DisplayRole role) const {
  // The cast lets the const `text` use this lookup too; nothing is changed here.
  auto &self = const_cast<ST &>(*this);
  switch (role) {
  case DisplayRole::SunriseBox:
    return &self.Text2(0);
  case DisplayRole::SunsetBox:
    return &self.Text3(0);
  case DisplayRole::DayLengthBox:
    return &self.Text10;
  case DisplayRole::MoonriseBox:
    return &self.Text2(1);
  case DisplayRole::MoonsetBox:
    return &self.Text3(1);
  case DisplayRole::MajorAboveBox:
    return &self.Text4(1);
  case DisplayRole::MajorBelowBox:
    return &self.Text5;
  case DisplayRole::MinorAboveBox:
    return &self.Text7;
  case DisplayRole::MinorBelowBox:
    return &self.Text8;
  case DisplayRole::PhaseCaption:
    return &self.Label14;
  // A role this window has no control for yields null, and each caller must cope with that.
  default:
    return nullptr;
  }
}

void ST::setText(DisplayRole role, const std::string &text) {
  const QString value = QString::fromStdString(text);
  Control *control = controlForRole(role);
  // The boxes take text and `PhaseCaption`, a label, takes a caption. A null control fails both
  // casts, so the write is dropped.
  if (auto *box = dynamic_cast<TextBox *>(control))
    box->setText(value);
  else if (auto *label = dynamic_cast<Label *>(control))
    label->setCaption(value);
}

std::string ST::text(DisplayRole role) const {
  Control *control = controlForRole(role);
  if (auto *box = dynamic_cast<TextBox *>(control)) return box->Text().toStdString();
  if (auto *label = dynamic_cast<Label *>(control)) return label->Caption().toStdString();
  // Reached for a role without a control, which reads as an empty string.
  return {};
}

void ST::setVisible(DisplayRole role, bool visible) {
  if (Control *control = controlForRole(role)) control->setVisible(visible);
}

} // namespace quillwatch
