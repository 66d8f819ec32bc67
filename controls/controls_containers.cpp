/*
 * Creates the group box and the bordered picture surface that serve as containers for other
 * controls.
 */
#include "controls/controls_containers.h"

#include <QGroupBox>

Frame::Frame(Container &parent, const QString &name, int index)
    : Control(parent, name, index, new QGroupBox) {}

QGroupBox *Frame::groupBox() const {
  return static_cast<QGroupBox *>(widget());
}

QString Frame::Caption() const {
  return groupBox()->title();
}

void Frame::setCaption(const QString &caption) {
  groupBox()->setTitle(caption);
}

// Control is the earlier base, so widget() already returns the new surface when PictureHolder is
// initialised.
PictureBox::PictureBox(Container &parent, const QString &name, int index)
    : Control(parent, name, index, new PictureSurface),
      PictureHolder(static_cast<PictureSurface *>(widget())) {
  auto *surface = static_cast<PictureSurface *>(widget());
  surface->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // A QFrame takes no focus by default; this admits Tab and clicks.
  surface->setFocusPolicy(Qt::StrongFocus);
}
