// Controls that hold other controls: frames and picture boxes. A control inside one is
// placed relative to its top left corner, is hidden and disabled with it, and its option
// buttons form a group of their own.
#pragma once

#include "controls/controls.h"
#include "controls/controls_pictures.h"

class QGroupBox;

// A frame with an optional caption.
class Frame : public Control, public Container {
public:
  Frame(Container &parent, const QString &name, int index = -1);

  QString Caption() const;
  void setCaption(const QString &caption);

  Form &ownerForm() override { return form(); }
  QWidget *clientWidget() override { return widget(); }

  QGroupBox *groupBox() const;

protected:
  bool clicksFromMouse() const override { return true; }
};

// A picture box: a bordered box that takes the focus, shows a picture on its back colour
// and can hold other controls.
class PictureBox : public Control, public Container, public PictureHolder {
public:
  PictureBox(Container &parent, const QString &name, int index = -1);

  Form &ownerForm() override { return form(); }
  QWidget *clientWidget() override { return widget(); }

protected:
  bool clicksFromMouse() const override { return true; }
};
