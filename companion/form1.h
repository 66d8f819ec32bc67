// Form1: the companion's alarm window.
//
// The start-up's alarm scan fills it with the good fishing day it found and shows it; the
// heading blinks while the window exists. It also owns the prediction icon, so it is
// created, hidden, when that icon is first added, and it lives until the companion ends.
#pragma once

#include "controls/controls_buttons.h"
#include "controls/controls_containers.h"
#include "controls/controls_pictures.h"
#include "controls/controls_text.h"
#include "controls/controls_timer.h"
#include "controls/form.h"
#include "platform/notify_area.h"
#include "solunar/dates.h"

namespace quillwatch {

class Form1 : public Form, public NotifyIconOwner {
public:
  Form1();

  // The design size of the client area, in twips.
  static constexpr double designClientWidth = 5280;
  static constexpr double designClientHeight = 5220;
  // The heading's two colours, blue-green-red.
  static constexpr int headingBlue = 16711680;
  static constexpr int headingRed = 255;

  // --------------------------------------------------------------------------------------
  // Controls
  ControlArray<Frame> Frame1{*this, QStringLiteral("Frame1"), {0, 1}};
  ControlArray<Label> Label3{Frame1(0), QStringLiteral("Label3"), {0}}; // the heading
  ControlArray<Label> Label1{*this, QStringLiteral("Label1"), {0}};
  ControlArray<Label> Label2{*this, QStringLiteral("Label2"), {0}}; // days to the day found
  Label Label10{*this, QStringLiteral("Label10")};
  Label Label12{*this, QStringLiteral("Label12")};
  TextBox Text1{*this, QStringLiteral("Text1")};
  Label Label11{*this, QStringLiteral("Label11")};
  PictureBox Picture1{Frame1(1), QStringLiteral("Picture1")};
  ControlArray<Label> Label9{Frame1(1), QStringLiteral("Label9"), {1}};
  TextBox Text9{Frame1(1), QStringLiteral("Text9")};
  ControlArray<Label> Label4{*this, QStringLiteral("Label4"), {0}};
  Frame Frame2{*this, QStringLiteral("Frame2")};
  PictureBox Picture2{Frame2, QStringLiteral("Picture2")};
  PictureBox Picture4{Frame2, QStringLiteral("Picture4")};
  Label Label5{Frame2, QStringLiteral("Label5")};
  PictureBox Picture5{Frame2, QStringLiteral("Picture5")};
  Label Label6{Frame2, QStringLiteral("Label6")};
  PictureBox Picture6{Frame2, QStringLiteral("Picture6")};
  Label Label7{Frame2, QStringLiteral("Label7")};
  PictureBox Picture7{Frame2, QStringLiteral("Picture7")};
  Label Label8{Frame2, QStringLiteral("Label8")};
  Image Image1{*this, QStringLiteral("Image1")};             // the prediction icon's picture
  CheckBox Check1{*this, QStringLiteral("Check1")};          // "&Deactivate  Alarm   "
  CommandButton Command1{*this, QStringLiteral("Command1")}; // "&Ok"
  CommandButton Command2{*this, QStringLiteral("Command2")}; // "&Run Quillmere"
  CommandButton Command3{*this, QStringLiteral("Command3")}; // "&Help"
  Timer Timer1{this};

  // The heading's blink state: true while it is red.
  bool flop = false;

  // Fills the window with the day found `days` after today, on `day`, from the results the
  // scan left, and shows it.
  void showAlarm(int days, solunar::Date day);

  void Timer1_Timer();
  void Check1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Form_MouseDown(int Button, int Shift, double X, double Y) override;
  void notifyIconEvent(unsigned callbackMessage, int mouseMessage) override;

protected:
  void Form_Activate() override;
  void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
  void layOut();
};

} // namespace quillwatch
