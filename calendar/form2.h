// Form2: the welcome window that opens the main program.
//
// On the program's first start (no program folder stored yet) it asks the user to check the
// desktop's regional settings, and its "&Ok" stays disabled until "&Regional settings" has
// been pressed once. On every later start it closes while it loads and is never seen.
#pragma once

#include "controls/controls_buttons.h"
#include "controls/controls_containers.h"
#include "controls/controls_text.h"
#include "controls/form.h"

#include <functional>

namespace quillmere {

class Form2 : public Form {
public:
  Form2();

  Label Label1;
  Frame Frame1;
  Label Label7;
  Label Label2;
  Label Label3;
  Label Label4;
  Label Label5;
  Label Label6;
  CommandButton Command1; // "&Ok"
  CommandButton Command2; // "&Regional settings"

  // The start goes on: the welcome has closed and the program opens its main window.
  std::function<void()> onContinue;
  // The user closed the welcome by its frame before "&Ok": the program ends.
  std::function<void()> onAbandon;

  // True while the welcome waits for the user (the first start).
  bool isFirstStart() const { return firstStart_; }

  void Command1_Click();
  void Command2_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
  void layOut();
  // Closes the welcome from code and lets the start go on.
  void continueStart();

  bool firstStart_ = false;
  bool continuing_ = false;
};

} // namespace quillmere
