// frmAbout: the main program's About box, with the program's title and version, the
// crescent moon and a line on what the program does. It is no modal dialog and has no
// owner window: the main window goes on working while it is open.
#pragma once

#include "controls/controls_buttons.h"
#include "controls/controls_pictures.h"
#include "controls/controls_text.h"
#include "controls/form.h"

namespace quillmere {

class frmAbout : public Form {
public:
  frmAbout();

  Image Image1{*this, QStringLiteral("Image1")};
  Label lblTitle{*this, QStringLiteral("lblTitle")};
  Label lblVersion{*this, QStringLiteral("lblVersion")};
  Label Label1{*this, QStringLiteral("Label1")};
  // An etched separator: a grey line with a white one just below it.
  ControlArray<Line> Line1{*this, QStringLiteral("Line1"), {0, 1}};
  // "OK": the default and the cancel button, so Enter and Escape both press it.
  CommandButton cmdOK{*this, QStringLiteral("cmdOK")};

  void cmdOK_Click();

protected:
  void Form_Load() override;

private:
  void layOut();
};

} // namespace quillmere
