// frmAbout: the companion's About box, with the program's title, version and purpose.
#pragma once

#include "controls/controls_buttons.h"
#include "controls/controls_containers.h"
#include "controls/controls_pictures.h"
#include "controls/controls_text.h"
#include "controls/form.h"

namespace quillwatch {

// The controls are members that take the form as parent, so they exist before the constructor's
// body places them and are destroyed before the Form base.
class frmAbout : public Form {
public:
  frmAbout();

  static constexpr double designClientWidth = 5820;
  // In twips: the lowest control, lblDisclaimer, ends at 2160 + 1260 = 3420, which leaves a margin
  // of 240.
  static constexpr double designClientHeight = 3660;

  PictureBox picIcon{*this, QStringLiteral("picIcon")};
  Label lblTitle{*this, QStringLiteral("lblTitle")};
  Label lblVersion{*this, QStringLiteral("lblVersion")};
  Label lblDescription{*this, QStringLiteral("lblDescription")};
  // Index 0 is the grey upper line, index 1 the white one under it.
  ControlArray<Line> Line1{*this, QStringLiteral("Line1"), {0, 1}};
  Label lblDisclaimer{*this, QStringLiteral("lblDisclaimer")};
  CommandButton cmdOK{*this, QStringLiteral("cmdOK")};
  CommandButton cmdSysInfo{*this, QStringLiteral("cmdSysInfo")}; // "&Help"

  void cmdOK_Click();
  void cmdSysInfo_Click();

protected:
  void Form_Load() override;
};

} // namespace quillwatch
