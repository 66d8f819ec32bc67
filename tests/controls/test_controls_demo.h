// A small window with one control of every kind, for the tests of the control layer.
#pragma once

#include "controls/controls_all.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// Texts as the failure messages can show them.
inline std::string str(const QString &text) {
  return text.toStdString();
}
inline std::string str(const QStringList &list) {
  // The entries are joined by bare commas, so "Load" and "Activate" read as "Load,Activate", and
  // an empty list gives an empty string.
  return list.join(',').toStdString();
}

// The controls are members built in the order they are declared, after the Form base and before
// the constructor body. A container must therefore stand above the controls that take it as
// parent: Frame1 before Option1, Picture1 before Image3, mnuOptions before mOpts.
class DemoForm : public Form {
public:
  DemoForm() : Form(QStringLiteral("Demo")) {
    setClientSize(6000, 4500);
    Frame1.Move(120, 120, 2400, 1800);
    Option1.Move(120, 240, 1800, 300);
    Option2.Move(120, 600, 1800, 300);
    Text200.Move(120, 960, 2000, 700);
    Frame2.Move(2640, 120, 2400, 1200);
    // The same numbers as for Option1 and Option2, without overlap: a position counts from the
    // control's own container, and these two sit in Frame2.
    Option3.Move(120, 240, 1800, 300);
    Option4.Move(120, 600, 1800, 300);
    Label1.Move(120, 2040, 1200, 255);
    Label1.setCaption(QStringLiteral("Label"));
    Text1.Move(1440, 2040, 600, 300);
    Text2.Move(2160, 2040, 600, 300);
    Text10.Move(2880, 2040, 600, 300);
    Text10.setLocked(true);
    // Starts 15 to the right of Text10, whose right edge is at 2880 + 600 = 3480.
    UpDown1.Move(3495, 2040, 240, 300);
    Combo1.Move(120, 2520, 1800, 315);
    Combo3.Move(2040, 2520, 1800, 315);
    Check1.Move(120, 3000, 1800, 300);
    Check1.setCaption(QStringLiteral("Show &Icon"));
    Command1.Move(120, 3480, 1095, 375);
    Command1.setCaption(QStringLiteral("&Ok"));
    cmd(0).setCaption(QStringLiteral("&End Icons"));
    cmd(1).setCaption(QStringLiteral("&Hide"));
    Picture1.Move(4080, 2520, 600, 600);
    Image3.Move(60, 60, 480, 480);
    // A level line in Frame2, below Option4, which ends at 600 + 300 = 900, and above the frame's
    // bottom at 1200.
    Line1.setPoints(120, 1000, 2200, 1000);
    for (const char *month : {"January", "February", "March", "April"})
      Combo1.AddItem(QString::fromLatin1(month));
    Combo3.AddItem(QStringLiteral("New Location"));
    Combo3.AddItem(QStringLiteral("Lake"));
    Combo3.AddItem(QStringLiteral("River"));
    mnuOptions.setVisible(false); // a popup menu only, whose letter O belongs to "&Ok"
  }

  Frame Frame1{*this, QStringLiteral("Frame1")};
  OptionButton Option1{Frame1, QStringLiteral("Option1")};
  OptionButton Option2{Frame1, QStringLiteral("Option2")};
  TextBox Text200{Frame1, QStringLiteral("Text200"), TextBoxStyle::MultiLine};
  Frame Frame2{*this, QStringLiteral("Frame2")};
  OptionButton Option3{Frame2, QStringLiteral("Option3")};
  OptionButton Option4{Frame2, QStringLiteral("Option4")};
  Line Line1{Frame2, QStringLiteral("Line1")};
  Label Label1{*this, QStringLiteral("Label1")};
  TextBox Text1{*this, QStringLiteral("Text1")};
  TextBox Text2{*this, QStringLiteral("Text2"), 2};
  TextBox Text10{*this, QStringLiteral("Text10")};
  UpDown UpDown1{*this, QStringLiteral("UpDown1")};
  ComboBox Combo1{*this, QStringLiteral("Combo1"), ComboStyle::DropDownList};
  ComboBox Combo3{*this, QStringLiteral("Combo3")};
  CheckBox Check1{*this, QStringLiteral("Check1")};
  CommandButton Command1{*this, QStringLiteral("Command1")};
  ControlArray<CommandButton> cmd{*this, QStringLiteral("cmd"), {0, 1}};
  PictureBox Picture1{*this, QStringLiteral("Picture1")};
  Image Image3{Picture1, QStringLiteral("Image3")};
  Timer Timer1{this};
  Menu mnuSettings{*this, QStringLiteral("mnuSettings"), QStringLiteral("&Settings")};
  MenuItem mnutextip{mnuSettings, QStringLiteral("mnutextip"), QStringLiteral("Show &Text Tips")};
  MenuItem mnubar{mnuSettings, QStringLiteral("mnubar"), QStringLiteral("-")};
  MenuItem mnuprintcal{*this, QStringLiteral("mnuprintcal"), QStringLiteral("&Print Calendar")};
  Menu mnuOptions{*this, QStringLiteral("mnuOptions"), QStringLiteral("&Options")};
  // The indices have a gap: 0, 2 and 3 exist but 1 does not, so a loop must not count through them
  // from 0.
  ControlArray<MenuItem, Menu> mOpts{mnuOptions, QStringLiteral("mOpts"), {0, 2, 3}};

  // What the window's own hooks heard, in order.
  QStringList log;
  // Copied into Cancel by Form_QueryUnload at each call. A test sets it before closing the window,
  // and the value holds until it is changed.
  int cancelQueryUnload = 0;
  int cancelUnload = 0;
  // Run from Form_Activate after its entry is logged, so anything it adds to the log follows
  // "Activate".
  std::function<void()> whenActivated;

  // Public, unlike the hooks below, so a test can also call it directly. The coordinates are
  // written in short form: 120.0 reads "120".
  void Form_MouseDown(int Button, int Shift, double X, double Y) override {
    log << QStringLiteral("MouseDown %1 %2 %3 %4").arg(Button).arg(Shift).arg(X).arg(Y);
  }

protected:
  void Form_Load() override { log << QStringLiteral("Load"); }
  void Form_Activate() override {
    log << QStringLiteral("Activate");
    runHandler(whenActivated);
  }
  void Form_Resize() override {
    // State 0 at 400 by 300 reads "Resize 0 400x300".
    log << QStringLiteral("Resize %1 %2x%3").arg(WindowState()).arg(width()).arg(height());
  }
  // The entry is logged before Cancel is set, so a refused request shows in the log too. Cancel is
  // overwritten even when the field is 0.
  void Form_QueryUnload(int &Cancel, int UnloadMode) override {
    log << QStringLiteral("QueryUnload %1").arg(UnloadMode);
    Cancel = cancelQueryUnload;
  }
  // Has its own field, so a test can let Form_QueryUnload pass and still set Cancel here.
  void Form_Unload(int &Cancel) override {
    log << QStringLiteral("Unload");
    Cancel = cancelUnload;
  }
  void Form_Click() override { log << QStringLiteral("Click"); }
};
