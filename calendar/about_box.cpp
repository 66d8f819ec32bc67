#include "calendar/about_box.h"

#include "calendar/main_module.h"
#include "platform/icons.h"

#include <QLabel>

#include <algorithm>

namespace quillmere {

namespace {

// Geometry in twips.
constexpr double clientWidth = 6300;
constexpr double margin = 240;
constexpr double pictureSize = 720;
constexpr double textLeft = margin + pictureSize + margin;
constexpr double textWidth = clientWidth - textLeft - margin;
constexpr double gap = 120;
constexpr double buttonWidth = 1260;
constexpr double buttonHeight = 375;

} // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout")) {
  setIcon(pictureIcon(NamedPicture::QuillmereApp));
  Image1.setPicture(pictureIcon(NamedPicture::AboutCrescent));
  lblTitle.setFontBold(true);
  lblTitle.setFontSize(12);
  Label1.setCaption(QStringLiteral("Quillmere calculates the best time to go fishing."));
  Line1(0).setBorderColor(GreyColor);
  Line1(1).setBorderColor(WhiteColor);
  cmdOK.setCaption(QStringLiteral("OK"));
  cmdOK.setDefault(true);
  cmdOK.setCancel(true);
  cmdOK.onClick = [this] { cmdOK_Click(); };
  layOut();
  setSizable(false);
}

// The labels take the height their text needs in their width, so a larger desktop font
// pushes the line and the button down instead of cutting the text off. The title and the
// version are set only at load; a sample of their longest form sizes them here.
void frmAbout::layOut() {
  auto heightOf = [&](const Label &label, const QString &sample) {
    QLabel measure(sample);
    measure.setFont(label.label()->font());
    measure.setWordWrap(true);
    const int pixels = measure.heightForWidth(twipsToPixelsX(textWidth));
    return pixelsToTwipsY(pixels > 0 ? pixels : measure.sizeHint().height());
  };

  double y = margin;
  Image1.Move(margin, y, pictureSize, pictureSize);
  const double titleHeight = heightOf(lblTitle, QStringLiteral("Quillmere"));
  lblTitle.Move(textLeft, y, textWidth, titleHeight);
  y += titleHeight + gap / 2;
  const double versionHeight = heightOf(lblVersion, QStringLiteral("Version 88.88.8888"));
  lblVersion.Move(textLeft, y, textWidth, versionHeight);
  y += versionHeight + gap;
  const double textHeight = heightOf(Label1, Label1.Caption());
  Label1.Move(textLeft, y, textWidth, textHeight);
  y = std::max(y + textHeight, margin + pictureSize) + 2 * gap;

  Line1(0).setPoints(margin, y, clientWidth - margin, y);
  Line1(1).setPoints(margin, y + 15, clientWidth - margin, y + 15);
  y += 15 + 2 * gap;
  cmdOK.Move(clientWidth - margin - buttonWidth, y, buttonWidth, buttonHeight);
  setClientSize(clientWidth, y + buttonHeight + margin);
}

void frmAbout::Form_Load() {
  const ProgramInfo &program = mainModule().services.program;
  setCaption(QStringLiteral("About ") + program.title);
  lblVersion.setCaption(program.versionText());
  lblTitle.setCaption(program.title);
}

void frmAbout::cmdOK_Click() {
  Unload();
}

} // namespace quillmere
