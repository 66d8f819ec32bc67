#include "calendar/form2.h"

#include "calendar/main_module.h"
#include "platform/icons.h"
#include "platform/run_command.h"
#include "platform/settings_keys.h"

#include <QLabel>

namespace quillmere {

namespace {

// The welcome's sentences. Each paragraph begins on a line of its own.
const QString welcomeTitle = QStringLiteral("Welcome To Quillmere");
const QString setupHeading = QStringLiteral("Important Setup Information");
const QString firstUseText = QStringLiteral(
    "This is the first time you are using Quillmere.\n"
    "In order for this program to display the correct data for your location, please enter "
    "your location coordinates by selecting:\n"
    "| Settings | Program Settings | on the menu bar of the main program.");
const QString regionalText = QStringLiteral(
    "Testing has revealed that the Regional Settings on some Windows operating system's are "
    "not configured correctly.\n"
    "Most of the time these settings are correct and do not need to be modified. To ensure "
    "correct operation of Quillmere, click the regional settings button below and check that "
    "the following Regional Settings are correct:");
const QString regionTabText = QStringLiteral("1.   Under the Regional Settings Tab:\n"
                                             "Check the country settings are correct for your "
                                             "location.");
const QString timeTabText =
    QStringLiteral("2.   Under the Time Tab:\n"
                   "Check the Time Separator is not blank and should be the \" : \" symbol.\n"
                   "Check the AM symbol is not blank and should be the \" am \" symbol.\n"
                   "Check the PM symbol is not blank and should be the \" pm \" symbol.");
const QString dateTabText =
    QStringLiteral("3.   Under the Date Tab:\n"
                   "Check the Date Separator is not blank and should be the \" / \" symbol.");

// Geometry in twips.
constexpr double clientWidth = 8400;
constexpr double margin = 240;
constexpr double frameInner = 150;
constexpr double gap = 120;
constexpr double buttonHeight = 420;

} // namespace

Form2::Form2()
    : Form(QStringLiteral("Form2")), Label1(*this, QStringLiteral("Label1")),
      Frame1(*this, QStringLiteral("Frame1")), Label7(Frame1, QStringLiteral("Label7")),
      Label2(Frame1, QStringLiteral("Label2")), Label3(Frame1, QStringLiteral("Label3")),
      Label4(Frame1, QStringLiteral("Label4")), Label5(Frame1, QStringLiteral("Label5")),
      Label6(Frame1, QStringLiteral("Label6")), Command1(*this, QStringLiteral("Command1")),
      Command2(*this, QStringLiteral("Command2")) {
  setCaption(QStringLiteral("  Welcome first time user"));
  setIcon(pictureIcon(NamedPicture::QuillmereApp));

  Label1.setCaption(welcomeTitle);
  Label1.setForeColor(12582912);
  Label1.setFontSize(13.5);
  Label1.setAlignment(TextAlign::Center);
  Label7.setCaption(setupHeading);
  Label7.setForeColor(192);
  Label7.setFontBold(true);
  Label2.setCaption(firstUseText);
  Label3.setCaption(regionalText);
  Label4.setCaption(regionTabText);
  Label5.setCaption(timeTabText);
  Label6.setCaption(dateTabText);

  Command1.setCaption(QStringLiteral("&Ok"));
  Command1.setEnabled(false);
  Command2.setCaption(QStringLiteral("&Regional settings"));
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };

  layOut();
  setSizable(false);
}

// The labels take the height their wrapped text needs in the window's width, so the
// sentences are never cut off whatever font the desktop gives them.
void Form2::layOut() {
  const double innerWidth = clientWidth - 2 * margin - 2 * frameInner;
  auto heightOf = [&](const Label &label) {
    const int pixels = label.label()->heightForWidth(twipsToPixelsX(innerWidth));
    return pixelsToTwipsY(pixels > 0 ? pixels : label.label()->sizeHint().height());
  };

  const double titleHeight = heightOf(Label1);
  Label1.Move(margin, gap, clientWidth - 2 * margin, titleHeight);

  double y = 300; // below the frame's top edge
  for (Label *label : {&Label7, &Label2, &Label3, &Label4, &Label5, &Label6}) {
    const double height = heightOf(*label);
    label->Move(frameInner, y, innerWidth, height);
    y += height + gap;
  }
  const double frameTop = gap + titleHeight + gap;
  Frame1.Move(margin, frameTop, clientWidth - 2 * margin, y + gap);

  const double buttonTop = frameTop + y + 2 * gap;
  Command1.Move(margin, buttonTop, 1800, buttonHeight);
  Command2.Move(clientWidth - margin - 2400, buttonTop, 2400, buttonHeight);
  setClientSize(clientWidth, buttonTop + buttonHeight + 2 * gap);
}

void Form2::Form_Load() {
  // A stored program folder means the program has been started here before.
  firstStart_ = mainModule()
                    .settings()
                    .GetSetting(SharedSettings, QString::fromLatin1(SettingKeys::quillpath))
                    .isEmpty();
  if (!firstStart_) continueStart();
}

void Form2::Command1_Click() {
  continueStart();
}

void Form2::Command2_Click() {
  // "&Ok" comes first, so a panel that cannot be started never keeps the user here.
  Command1.setEnabled(true);
  // The same tool as the main window's "R&egional Settings": the desktops' tools open at a
  // page of their own choosing, so there is no page of the time and date symbols to ask for.
  openRegionalSettings(*mainModule().services.launcher);
}

void Form2::continueStart() {
  continuing_ = true;
  Unload();
  firstStart_ = false;
  runHandler(onContinue);
}

void Form2::Form_QueryUnload(int &, int) {
  if (!continuing_) runHandler(onAbandon);
}

} // namespace quillmere
