// ST: the companion's data window.
//
// It does the companion's whole start-up while it loads (st_startup.cpp): it reads the
// stored settings, computes today once, adds the notification-area icons and scans the
// coming days for the fishing alarm. Afterwards it shows today's values, switches the two
// icons on and off (st_icons.cpp) and owns the tray menu that both icons open
// (st_menu.cpp). It exists, mostly hidden, until the companion ends.
#pragma once

#include "controls/controls_buttons.h"
#include "controls/controls_containers.h"
#include "controls/controls_pictures.h"
#include "controls/controls_text.h"
#include "controls/display_routing.h"
#include "controls/form.h"
#include "controls/menu.h"
#include "platform/notify_area.h"
#include "solunar/state.h"

#include <vector>

namespace quillwatch {

// The icons' tips: "Moon Age: " with the first four characters of the age and " Days";
// "Fishing Prediction: " with the prediction word.
QString moonAgeTip(const QString &moonage);
QString predictionTip(const QString &predictword);

class ST : public Form, public NotifyIconOwner {
public:
  ST();
  ~ST() override;

  // The design size of the client area, in twips.
  static constexpr double designClientWidth = 7410;
  static constexpr double designClientHeight = 4470;

  // --------------------------------------------------------------------------------------
  // Controls
  ControlArray<Frame> Frame5{QStringLiteral("Frame5"), {{0, this}, {1, this}}};
  Frame Frame2{*this, QStringLiteral("Frame2")};
  Frame Frame6{Frame2, QStringLiteral("Frame6")};
  Frame &minorFrame_ = Frame5.load(2, Frame2);

  // ---- Sun and moon: "Rise" and "Set" in each, index 0 the sun, 1 the moon
  ControlArray<Label> Label2{QStringLiteral("Label2"),
                             {{0, &Frame5(0)}, {1, &Frame5(1)}, {2, &Frame6}}};
  ControlArray<TextBox> Text2{QStringLiteral("Text2"), {{0, &Frame5(0)}, {1, &Frame5(1)}}};
  ControlArray<Label> Label3{QStringLiteral("Label3"),
                             {{0, &Frame5(0)}, {1, &Frame5(1)}, {2, &Frame6}}};
  ControlArray<TextBox> Text3{QStringLiteral("Text3"), {{0, &Frame5(0)}, {1, &Frame5(1)}}};
  Label Label11{Frame5(0), QStringLiteral("Label11")};
  Label Label12{Frame5(0), QStringLiteral("Label12")};
  TextBox Text10{Frame5(0), QStringLiteral("Text10")};
  PictureBox Picture1{Frame5(1), QStringLiteral("Picture1")};
  Label Label9{Frame5(1), QStringLiteral("Label9")};
  TextBox Text9{Frame5(1), QStringLiteral("Text9")};
  Label Label14{Frame5(1), QStringLiteral("Label14")};

  // ---- Prediction: major and minor periods, the fish and the legend
  ControlArray<TextBox> Text4{Frame6, QStringLiteral("Text4"), {1}};
  TextBox Text5{Frame6, QStringLiteral("Text5")};
  ControlArray<Label> Label1{Frame5(2), QStringLiteral("Label1"), {1}};
  TextBox Text7{Frame5(2), QStringLiteral("Text7")};
  ControlArray<Label> Label4{Frame5(2), QStringLiteral("Label4"), {1}};
  TextBox Text8{Frame5(2), QStringLiteral("Text8")};
  PictureBox Picture2{Frame2, QStringLiteral("Picture2")};
  PictureBox Picture4{Frame2, QStringLiteral("Picture4")};
  Label Label5{Frame2, QStringLiteral("Label5")};
  PictureBox Picture5{Frame2, QStringLiteral("Picture5")};
  Label Label6{Frame2, QStringLiteral("Label6")};
  PictureBox Picture6{Frame2, QStringLiteral("Picture6")};
  Label Label7{Frame2, QStringLiteral("Label7")};
  PictureBox Picture7{Frame2, QStringLiteral("Picture7")};
  Label Label8{Frame2, QStringLiteral("Label8")};

  // ---- Distance: the companion computes none, so its box stays empty
  Frame Frame4{*this, QStringLiteral("Frame4")};
  TextBox Text1{Frame4, QStringLiteral("Text1")};

  // ---- Icons, start-up choice and buttons
  Frame Frame3{*this, QStringLiteral("Frame3")};
  CheckBox cEnable{Frame3, QStringLiteral("cEnable")}; // "Moon Phase Icon"
  CheckBox Check1{Frame3, QStringLiteral("Check1")};   // "Fishing Prediction Icon"
  CheckBox Check2{*this, QStringLiteral("Check2")};    // shown at every start
  ControlArray<CommandButton> cmd{*this, QStringLiteral("cmd"), {1}};
  CommandButton Command1{*this, QStringLiteral("Command1")}; // "&Run Quillmere"
  CommandButton &endIconsButton_ = cmd.load(0, *this);       // "&End Icons"
  Image Image1{*this, QStringLiteral("Image1")};             // holds the moon-phase icon's picture

  // ---- The tray menu, never shown as a menu bar
  Menu mnuOptions{*this, QStringLiteral("mnuOptions"), QStringLiteral("&Options")};
  ControlArray<MenuItem, Menu> mOpts{mnuOptions, QStringLiteral("mOpts"), {0, 2, 3, 4, 5}};

  // --------------------------------------------------------------------------------------
  // The notification-area icons (st_icons.cpp)
  NotifyIconData moonicondata;
  NotifyIconData fishicondata;
  void ItemAdd(const QString &msg);
  void Itemaddfish(const QString &msg);
  void ItemDelete();
  void ItemDeletefish();
  void cEnable_Click();
  void Check1_Click();
  // "&Hide" is there only while an icon is switched on.
  void hideRule();
  // Removes both icons and ends the companion with all its windows.
  void endProgram();

  // ---- Buttons, tray menu and closing (st_menu.cpp)
  void Check2_Click();
  void cmd_Click(int Index);
  void Command1_Click();
  void mOpts_Click(int Index);
  // Opens the tray menu over `over` as a right click on an icon asks.
  void openTrayMenu(Form &over);
  void Form_MouseDown(int Button, int Shift, double X, double Y) override;
  void notifyIconEvent(unsigned callbackMessage, int mouseMessage) override;

  // ---- Tool tips
  void tooltipss();

  // The boxes the calculations write by role.
  DisplayRouting &display() { return display_; }

protected:
  void Form_Load() override; // the start-up (st_startup.cpp)
  void Form_Activate() override;
  void Form_Unload(int &Cancel) override;

private:
  void layOut();
  void wire();
  void routeDisplay();
  // The start-up's parts, in their order. readSettings is false when the companion has
  // nothing to do and ends; runAlarmScan true when it raised the alarm.
  bool readSettings();
  void computeToday();
  void setIconBoxes();
  bool runAlarmScan();

  bool alarmOn_ = false;
  solunar::Date today_ = solunar::emptyDate;
  // Today's results, which the icons keep showing after the alarm scan looked at other days.
  solunar::SolunarDay todayResults_;

  std::vector<Control *> tipped_; // the controls with a design tool tip
  DisplayRouting display_;
};

} // namespace quillwatch
