// The colour picker of the common dialog, behind an interface so that tests answer it
// instead of a person.
#pragma once

#include <optional>

class ColorPicker {
public:
  virtual ~ColorPicker() = default;
  // Shows the picker, fully expanded, with `initialBgr` (a blue-green-red value)
  // preselected. The chosen blue-green-red value, or nothing when the user cancelled.
  virtual std::optional<int> pickColor(int initialBgr) = 0;
};

// The desktop's colour dialog.
class QtColorPicker : public ColorPicker {
public:
  std::optional<int> pickColor(int initialBgr) override;
};
