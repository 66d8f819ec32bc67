#include "controls/color_picker.h"

#include "controls/controls.h"

#include <QApplication>
#include <QColorDialog>

std::optional<int> QtColorPicker::pickColor(int initialBgr) {
  // The Qt dialog always shows its custom-colour part, which is what "fully expanded" asks.
  const QColor chosen =
      QColorDialog::getColor(colorFromBgr(initialBgr), QApplication::activeWindow());
  if (!chosen.isValid()) return std::nullopt;
  return bgrFromColor(chosen);
}
