// Form1 as the display of the program's solunar state: the calculations write the
// window's boxes, captions and gauge by role.
#include "calendar/form1.h"

#include "calendar/main_module.h"

namespace quillmere {

using solunar::DisplayRole;

Control *Form1::controlForRole(DisplayRole role) const {
  auto &self = const_cast<Form1 &>(*this);
  switch (role) {
  case DisplayRole::SunriseBox:
    return &self.Text2(2);
  case DisplayRole::SunsetBox:
    return &self.Text32(2);
  case DisplayRole::DayLengthBox:
    return &self.Text6;
  case DisplayRole::MoonriseBox:
    return &self.Text21(1);
  case DisplayRole::MoonsetBox:
    return &self.Text39(1);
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
  case DisplayRole::PhaseTimeCaption:
    return &self.Label18;
  case DisplayRole::DistanceLabel:
    return &self.Label13;
  case DisplayRole::DistanceMarker:
    return &self.Image2;
  case DisplayRole::DistanceLine:
    return &self.Line1;
  case DisplayRole::JournalPhaseCaption:
    return nullptr;
  }
  return nullptr;
}

void Form1::setText(DisplayRole role, const std::string &text) {
  if (role == DisplayRole::JournalPhaseCaption) {
    if (journalDisplay_) journalDisplay_->setText(role, text);
    return;
  }
  const QString value = QString::fromStdString(text);
  Control *control = controlForRole(role);
  if (auto *box = dynamic_cast<TextBox *>(control))
    box->setText(value);
  else if (auto *label = dynamic_cast<Label *>(control))
    label->setCaption(value);
}

std::string Form1::text(DisplayRole role) const {
  if (role == DisplayRole::JournalPhaseCaption)
    return journalDisplay_ ? journalDisplay_->text(role) : std::string();
  Control *control = controlForRole(role);
  if (auto *box = dynamic_cast<TextBox *>(control)) return box->Text().toStdString();
  if (auto *label = dynamic_cast<Label *>(control)) return label->Caption().toStdString();
  return {};
}

void Form1::setVisible(DisplayRole role, bool visible) {
  if (role == DisplayRole::JournalPhaseCaption) {
    if (journalDisplay_) journalDisplay_->setVisible(role, visible);
    return;
  }
  if (Control *control = controlForRole(role)) control->setVisible(visible);
}

void Form1::setPosition(DisplayRole role, double twips) {
  if (role == DisplayRole::DistanceMarker)
    Image2.setLeft(twips);
  else if (role == DisplayRole::DistanceLine)
    Line1.setX2(twips);
}

double Form1::hscale() const {
  return mainModule().hscale;
}

} // namespace quillmere
