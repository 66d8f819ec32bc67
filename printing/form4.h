// Form4: the print dialog. It chooses the month and year to print and what each day of the
// printed page carries; "&Print" prints the page and closes the dialog, "&Cancel" closes it.
// It is not modal and exists at most once (quillmere/windows.h).
#pragma once

#include "controls/controls_buttons.h"
#include "controls/controls_containers.h"
#include "controls/controls_text.h"
#include "controls/form.h"
#include "controls/updown.h"

#include <optional>

namespace quillmere {

class Form4 : public Form {
public:
  Form4();

  // The years the spinner steps through; a year typed into the box is not held to them.
  static constexpr int firstYear = 1901;
  static constexpr int lastYear = 2500;

  Label Label1{*this, QStringLiteral("Label1")};
  Frame Frame2{*this, QStringLiteral("Frame2")};
  ComboBox Combo1{Frame2, QStringLiteral("Combo1"), ComboStyle::DropDown};
  TextBox Text1{Frame2, QStringLiteral("Text1")};
  UpDown UpDown1{Frame2, QStringLiteral("UpDown1")};
  Frame Frame1{*this, QStringLiteral("Frame1")};
  CheckBox Check4{Frame1, QStringLiteral("Check4")}; // prediction stars
  CheckBox Check3{Frame1, QStringLiteral("Check3")}; // major and minor periods
  CheckBox Check2{Frame1, QStringLiteral("Check2")}; // moonrise and moonset
  CheckBox Check1{Frame1, QStringLiteral("Check1")}; // sunrise and sunset
  CheckBox Check5{Frame1, QStringLiteral("Check5")}; // new and full moons
  CommandButton Command1{*this, QStringLiteral("Command1")}; // "&Print"
  CommandButton Command2{*this, QStringLiteral("Command2")}; // "&Cancel"

  void Command1_Click();
  void Command2_Click();

  // The month and year that the two boxes name: the month by its English name in any
  // letter case, blanks around it allowed, the year as four digits. Nothing when they do
  // not, with `problem` telling the user what to correct.
  struct ChosenMonth {
    int month = 0;
    int year = 0;
  };
  std::optional<ChosenMonth> chosenMonth(QString &problem) const;

protected:
  void Form_Load() override;

private:
  void layOut();
  // Stores the five choices; false when the store could not keep them.
  bool storeOptions();
};

} // namespace quillmere
