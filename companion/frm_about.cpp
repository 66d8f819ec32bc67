/*
 * Builds the About box and answers its two buttons. The constructor sets the fixed texts,
 * positions and click handlers, while Form_Load fills in the title and version from the program
 * info. Form_Load and the help button both read the shared companion module, so its services must
 * be installed before either runs.
 */
#include "companion/frm_about.h"

#include "companion/companion_module.h"
#include "platform/help_service.h"
#include "platform/icons.h"

namespace quillwatch {

namespace {

const QString description = QStringLiteral(
    "Quillwatch is an accompanyment to Quillmere, a program which allows you to calculate the "
    "best time to catch fish");
const QString disclaimer = QStringLiteral(
    "Predictions are a guide to the moon and sun, not a promise of fish. This program is "
    "provided as it is, without warranty of any kind; follow the fishing rules of your area.");

} // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout")) {
  setCaption(QStringLiteral(" About Quillwatch"));
  setIcon(pictureIcon(NamedPicture::QuillwatchApp));
  // Changes a copy of the form's own font, so the family stays and only the size differs.
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);

  picIcon.Move(240, 240, 570, 570);
  picIcon.setPicture(pictureIcon(NamedPicture::QuillwatchApp));
  // Stands only until Form_Load writes the program's title over it; lblVersion gets no text here
  // at all.
  lblTitle.setCaption(QStringLiteral("Application Title"));
  lblTitle.Move(1050, 240, 4530, 480);
  lblTitle.setFontSize(14);
  lblTitle.setFontBold(true);
  lblVersion.Move(1050, 780, 4530, 225);
  lblDescription.setCaption(description);
  lblDescription.Move(1050, 1125, 4530, 660);
  // The grey line and the white one 15 twips below it read together as one engraved groove.
  Line1(0).setPoints(225, 1950, 5595, 1950);
  Line1(0).setBorderColor(GreyColor);
  Line1(1).setPoints(240, 1965, 5595, 1965);
  Line1(1).setBorderColor(WhiteColor);
  lblDisclaimer.setCaption(disclaimer);
  lblDisclaimer.Move(240, 2160, 3840, 1260);
  lblDisclaimer.setForeColor(0x404040);

  cmdOK.setCaption(QStringLiteral("OK"));
  cmdOK.Move(4320, 2220, 1260, 375);
  cmdOK.setDefault(true);
  cmdOK.setCancel(true);
  cmdSysInfo.setCaption(QStringLiteral("&Help"));
  cmdSysInfo.Move(4320, 2730, 1260, 375);
  cmdOK.onClick = [this] { cmdOK_Click(); };
  cmdSysInfo.onClick = [this] { cmdSysInfo_Click(); };

  setClientSize(designClientWidth, designClientHeight);
  setSizable(false);
}

void frmAbout::Form_Load() {
  const ProgramInfo &program = companionModule().services.program;
  lblTitle.setCaption(program.title);
  lblVersion.setCaption(program.versionText());
}

void frmAbout::cmdOK_Click() {
  Unload();
}

void frmAbout::cmdSysInfo_Click() {
  // The help file is derived from the folder that the start-up read into quillpath.
  CompanionModule &module = companionModule();
  module.services.help->showContext(helpFileIn(module.quillpath), HelpContext::AboutQuillwatch);
}

} // namespace quillwatch
