// The alarm window: its controls in twips, the day wording, the blinking heading and its
// buttons.
#include "companion/form1.h"

#include "companion/companion_module.h"
#include "companion/st.h"
#include "controls/window_design.h"
#include "platform/help_service.h"
#include "platform/icons.h"
#include "platform/settings_keys.h"
#include "platform/stored_values.h"

#include <QLocale>

namespace quillwatch {

namespace {

constexpr int red = 255;
using WindowDesign::boxHeight;
using WindowDesign::buttonHeight;
using WindowDesign::caption;
using WindowDesign::labelHeight;

// Today's wording stands out in larger type.
constexpr double todayPoints = 14;

} // namespace

Form1::Form1() : Form(QStringLiteral("Form1")) {
  setCaption(QStringLiteral(" Quillmere Alarm"));
  setIcon(pictureIcon(NamedPicture::QuillwatchApp));
  WindowDesign::useDesignFont(*this);
  layOut();
  setClientSize(designClientWidth, designClientHeight);
  setSizable(false);

  Check1.onClick = [this] { Check1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  // The heading blinks from the window's creation, shown or not.
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer1.setInterval(1000);
  // The window is loaded as it is created: it exists, hidden, from then on.
  Load();
}

void Form1::layOut() {
  Frame1(0).Move(90, 60, 5100, 660);
  Label &heading = Label3(0);
  caption(heading, QStringLiteral("Quillmere Alarm"), TextAlign::Center);
  heading.Move(75, 150, 4950, 420);
  heading.setFontSize(14);
  heading.setFontBold(true);
  heading.setForeColor(headingBlue);

  caption(Label1(0), QStringLiteral("It's Fishing time in:"), TextAlign::Right);
  Label1(0).Move(90, 855, 2820, 420);
  Label1(0).setFontSize(12);
  Label1(0).setFontBold(true);
  caption(Label2(0), QString(), TextAlign::Center);
  Label2(0).Move(2970, 855, 780, 420);
  Label2(0).setFontSize(12);
  Label2(0).setFontBold(true);
  Label2(0).setForeColor(red);
  caption(Label10, QStringLiteral("Days"));
  Label10.Move(3810, 855, 1200, 420);
  Label10.setFontSize(12);
  Label10.setFontBold(true);

  caption(Label12, QStringLiteral("Date"), TextAlign::Right);
  Label12.Move(90, 1515, 1320, labelHeight);
  Text1.Move(1500, 1470, 1800, boxHeight);
  WindowDesign::valueBox(Text1);
  Text1.setToolTipText(QStringLiteral("Date prediction applies to."));

  caption(Label11, QStringLiteral("Moon Phase:"), TextAlign::Right);
  Label11.Move(90, 2175, 1320, labelHeight);
  Frame1(1).Move(1500, 1890, 1800, 870);
  Picture1.Move(90, 150, 630, 630);
  Picture1.setToolTipText(QStringLiteral("Current Moon phase"));
  caption(Label9(1), QStringLiteral("Day"), TextAlign::Center);
  Label9(1).Move(870, 150, 810, labelHeight);
  Text9.Move(870, 420, 810, boxHeight);
  WindowDesign::valueBox(Text9);

  caption(Label4(0), QStringLiteral("Fish Prediction:"), TextAlign::Right);
  Label4(0).Move(90, 3255, 1320, labelHeight);
  Frame2.setCaption(QStringLiteral("Prediction"));
  Frame2.Move(1500, 2880, 2640, 1290);
  Picture2.Move(90, 300, 780, 780);
  Picture2.setPicture(pictureIcon(NamedPicture::Fish));
  Picture2.setBackColor(WhiteColor);
  Picture2.setToolTipText(QStringLiteral("Current date fishing prediction"));
  WindowDesign::layOutPredictionLegend(
      {{{Picture4, Label5}, {Picture5, Label6}, {Picture6, Label7}, {Picture7, Label8}}}, 1050,
      1350, 240);
  // Beside the prediction, the picture of the prediction icon once it has been added.
  Image1.Move(4350, 3000, 480, 480);

  Check1.setCaption(QStringLiteral("&Deactivate  Alarm   "));
  Check1.Move(1500, 4260, 3000, 255);
  Check1.setToolTipText(
      QStringLiteral("Checking this box will ensure that this form will not be seen at Start up"));

  struct Button {
    CommandButton &button;
    const char *text;
    double left;
    double width;
  };
  const Button buttons[] = {{Command1, "&Ok", 150, 1350},
                            {Command2, "&Run Quillmere", 1650, 1980},
                            {Command3, "&Help", 3780, 1350}};
  for (const Button &b : buttons) {
    b.button.setCaption(QString::fromLatin1(b.text));
    b.button.Move(b.left, 4650, b.width, buttonHeight);
  }
}

void Form1::showAlarm(int days, solunar::Date day) {
  const solunar::SolunarDay &found = companionModule().state.results;
  Label2(0).setCaption(QString::number(days));
  Picture1.setPictureNumber(found.phaseicon);
  Picture2.setBackColor(QString::fromStdString(found.predictcolor).toInt());
  const solunar::CivilDate civil = solunar::civilFromDate(day);
  Text1.setText(
      QLocale::system().toString(QDate(civil.year, civil.month, civil.day), QLocale::ShortFormat));
  Text9.setText(QString::number(found.moonage));
  Show();
}

void Form1::Form_Activate() {
  // "To" reads as no number, so a later activation keeps today's wording.
  const double days = leadingNumber(Label2(0).Caption());
  Label10.setCaption(days == 1 ? QStringLiteral("Day") : QStringLiteral("Days"));
  if (days != 0) return;
  Label2(0).setFontSize(todayPoints);
  Label10.setFontSize(todayPoints);
  Label10.setForeColor(red);
  Label2(0).setCaption(QStringLiteral("To"));
  Label10.setCaption(QStringLiteral("day"));
  Label1(0).setCaption(QStringLiteral("It's Quillmere:"));
}

void Form1::Timer1_Timer() {
  Label3(0).setForeColor(flop ? headingBlue : headingRed);
  flop = !flop;
}

void Form1::Check1_Click() {
  // Takes effect at the next start; this run's alarm has been raised already.
  companionModule().settings().SaveSetting(
      SharedSettings, QString::fromLatin1(SettingKeys::runalarm), Check1.Value() == 0);
}

void Form1::Command1_Click() {
  CompanionModule &module = companionModule();
  // Started only for the alarm: acknowledging it is the end of the run.
  if (module.noIconAtStart()) {
    module.windows().dataWindow().endProgram();
    return;
  }
  module.state.alarmscan = false;
  ST &data = module.windows().dataWindow();
  if (data.Check2.Value()) data.Show();
  Hide();
}

void Form1::Command2_Click() {
  Hide();
  runMainProgram();
}

void Form1::Command3_Click() {
  CompanionModule &module = companionModule();
  module.services.help->showContext(helpFileIn(module.quillpath), HelpContext::Alarm);
}

void Form1::Form_MouseDown(int Button, int, double X, double) {
  // The prediction icon's menu is the data window's, with its choices by the data window.
  if (Button == RightButton && X == NotifyMouse::RightButtonDown)
    companionModule().windows().dataWindow().openTrayMenu(*this);
}

void Form1::notifyIconEvent(unsigned callbackMessage, int mouseMessage) {
  deliverIconEvent(*this, callbackMessage, mouseMessage);
}

void Form1::Form_QueryUnload(int &Cancel, int UnloadMode) {
  // The window owns the prediction icon and lives until the companion ends: its frame
  // only hides it.
  if (UnloadMode == ClosedByFrame) {
    Cancel = 1;
    Hide();
  }
}

} // namespace quillwatch
