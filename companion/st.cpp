// ST's controls, their design values and positions in twips, and its tool tips.
//
// The left column holds today's values (sun and moon side by side, the prediction with its
// periods under them), the right column the icon switches, the empty distance box and the
// buttons.
#include "companion/st.h"

#include "companion/companion_module.h"
#include "controls/window_design.h"
#include "platform/icons.h"

namespace quillwatch {

namespace {

constexpr int blue = 16711680;

using WindowDesign::boxHeight;
using WindowDesign::buttonHeight;
using WindowDesign::caption;
using WindowDesign::labelHeight;
using WindowDesign::valueBox;

// The sun's and the moon's boxes are wide enough for "No moonrise" and for clock texts with
// the longer regional symbols ("a. m."); the frames and the right column follow from them.
constexpr double sideMargin = 60;
constexpr double pairBox = 1080;
constexpr double pairFrame = 3 * sideMargin + 2 * pairBox;
constexpr double secondBox = 2 * sideMargin + pairBox;
constexpr double leftColumnWidth = 2 * pairFrame + 45;
constexpr double rightColumn = 90 + leftColumnWidth + 180;
constexpr double rightWidth = 2325;

} // namespace

ST::ST() : Form(QStringLiteral("ST")) {
  setCaption(QStringLiteral("Current Date Moon & Fish Data"));
  setIcon(pictureIcon(NamedPicture::QuillwatchApp));
  WindowDesign::useDesignFont(*this);
  layOut();
  setClientSize(designClientWidth, designClientHeight);
  setSizable(false);
  wire();
  routeDisplay();
}

ST::~ST() {
  solunar::SolunarState &state = companionModule().state;
  if (&state.display() == &display_) state.setDisplay(nullptr);
}

// Today's sun, moon and periods go straight into the boxes, the new-moon or full-moon caption
// into Label14. The companion computes no distance, so the distance roles have no control.
void ST::routeDisplay() {
  using solunar::DisplayRole;
  display_.route(DisplayRole::SunriseBox, Text2(0));
  display_.route(DisplayRole::SunsetBox, Text3(0));
  display_.route(DisplayRole::DayLengthBox, Text10);
  display_.route(DisplayRole::MoonriseBox, Text2(1));
  display_.route(DisplayRole::MoonsetBox, Text3(1));
  display_.route(DisplayRole::MajorAboveBox, Text4(1));
  display_.route(DisplayRole::MajorBelowBox, Text5);
  display_.route(DisplayRole::MinorAboveBox, Text7);
  display_.route(DisplayRole::MinorBelowBox, Text8);
  display_.route(DisplayRole::PhaseCaption, Label14);
  companionModule().state.setDisplay(&display_);
}

void ST::layOut() {
  // Sun and moon: "Rise" and "Set" over their boxes, side by side.
  const char *titles[] = {"Sun", "Moon"};
  for (int i : {0, 1}) {
    Frame &frame = Frame5(i);
    frame.setCaption(QString::fromLatin1(titles[i]));
    frame.Move(90 + i * (pairFrame + 45), 60, pairFrame, 1800);
    caption(Label2(i), QStringLiteral("Rise"), TextAlign::Center);
    Label2(i).Move(sideMargin, 255, pairBox, labelHeight);
    Text2(i).Move(sideMargin, 465, pairBox, boxHeight);
    valueBox(Text2(i));
    caption(Label3(i), QStringLiteral("Set"), TextAlign::Center);
    Label3(i).Move(secondBox, 255, pairBox, labelHeight);
    Text3(i).Move(secondBox, 465, pairBox, boxHeight);
    valueBox(Text3(i));
  }
  caption(Label11, QStringLiteral("Length of Day"), TextAlign::Center);
  Label11.Move(sideMargin, 900, pairFrame - 2 * sideMargin, labelHeight);
  caption(Label12, QStringLiteral("Hrs  :  Min"), TextAlign::Center);
  Label12.Move(sideMargin, 1155, pairBox, labelHeight);
  Text10.Move(secondBox, 1110, pairBox, boxHeight);
  valueBox(Text10);

  Picture1.Move(sideMargin, 870, 630, 630);
  caption(Label9, QStringLiteral("Age"), TextAlign::Right);
  Label9.Move(secondBox - 60, 915, 420, labelHeight);
  Text9.Move(secondBox + pairBox - 570, 870, 570, boxHeight);
  valueBox(Text9);
  // Only on the day of a new or full moon, with its clock time.
  caption(Label14, QString(), TextAlign::Center);
  Label14.Move(30, 1530, pairFrame - 60, labelHeight);
  Label14.setForeColor(blue);
  Label14.setVisible(false);

  Frame2.setCaption(QStringLiteral("Prediction"));
  Frame2.Move(90, 1920, leftColumnWidth, 2100);
  Frame6.setCaption(QStringLiteral("Major"));
  Frame6.Move(75, 225, 2130, 900);
  Frame &minor = Frame5(2);
  minor.setCaption(QStringLiteral("Minor"));
  minor.Move(75, 1155, 2130, 900);
  struct PeriodColumn {
    Label &label;
    TextBox &box;
    double left;
  };
  const PeriodColumn columns[] = {
      {Label3(2), Text4(1), 75},
      {Label2(2), Text5, 1095},
      {Label1(1), Text7, 75},
      {Label4(1), Text8, 1095},
  };
  for (const PeriodColumn &column : columns) {
    caption(column.label,
            column.left < 1000 ? QStringLiteral("Moon Above") : QStringLiteral("Moon Below"),
            TextAlign::Center);
    column.label.Move(column.left, 240, 960, labelHeight);
    column.box.Move(column.left, 465, 960, boxHeight);
    valueBox(column.box);
  }
  // The fish and its legend stand in the middle of the room beside the period frames.
  constexpr double fishLeft = 3165;
  Picture2.Move(fishLeft, 300, 660, 660);
  Picture2.setPicture(pictureIcon(NamedPicture::Fish));
  Picture2.setBackColor(WhiteColor);
  WindowDesign::layOutPredictionLegend(
      {{{Picture4, Label5}, {Picture5, Label6}, {Picture6, Label7}, {Picture7, Label8}}},
      fishLeft - 300, fishLeft, 1095);

  Frame3.setCaption(QStringLiteral("System Tray Icons"));
  Frame3.Move(rightColumn, 60, rightWidth, 780);
  cEnable.setCaption(QStringLiteral("Moon Phase Icon"));
  cEnable.Move(150, 255, 2100, 225);
  Check1.setCaption(QStringLiteral("Fishing Prediction Icon"));
  Check1.Move(150, 495, 2100, 225);

  Frame4.setCaption(QStringLiteral("Distance"));
  Frame4.Move(rightColumn, 900, rightWidth, 720);
  Text1.Move(150, 285, 2025, boxHeight);
  valueBox(Text1);

  // Its caption is the longest of the window: it stands under both columns.
  Check2.setCaption(QStringLiteral("&Display this form every time on start up"));
  Check2.Move(165, 4110, 3780, 255);
  Check2.setValue(1);

  struct Button {
    CommandButton &button;
    const char *text;
  };
  const Button buttons[] = {
      {cmd(1), "&Hide"}, {Command1, "&Run Quillmere"}, {cmd(0), "&End Icons"}};
  double buttonTop = 1980;
  for (const Button &b : buttons) {
    b.button.setCaption(QString::fromLatin1(b.text));
    b.button.Move(rightColumn + 285, buttonTop, rightWidth - 570, buttonHeight);
    buttonTop += buttonHeight + 180;
  }

  Image1.Move(rightColumn, 3900, 480, 480);
  Image1.setVisible(false);

  mnuOptions.setVisible(false);
  const std::pair<int, const char *> items[] = {
      {0, "Show Data"}, {2, "Run Quillmere"}, {3, "About Quillwatch"}, {4, "-"}, {5, "End Icons"}};
  for (const auto &[index, text] : items)
    mOpts(index).setCaption(QString::fromLatin1(text));

  struct Tip {
    Control &control;
    const char *text;
  };
  const Tip tips[] = {
      {Frame5(1), "Todays Moon rise, set, phase and age."},
      {Text9, "Moon age in days since New Moon"},
      {Picture1, "Todays Moon phase"},
      {Frame5(0), "Todays Sun rise, set and length of day."},
      {Frame2, "Todays current fishing prediction"},
      {Picture2, "Today's fishing prediction"},
      {Frame6, "Major fishing times"},
      {Frame5(2), "Minor fishing times"},
      {Frame3, "Selects which icons are to be displayed in taskbar tray. If both are unchecked, "
               "this form will no longer be available to be displayed.."},
      {Check2, "When checked, displays this form every time you start your computer."},
      {cmd(1), "Hides this form, but continues to display icons"},
      {Command1, "Runs main program."},
      {cmd(0), "Ends Icons for this session. They will reload next time computer is started."},
  };
  for (const Tip &tip : tips) {
    tip.control.setToolTipText(QString::fromLatin1(tip.text));
    tipped_.push_back(&tip.control);
  }
}

void ST::tooltipss() {
  for (Control *control : tipped_)
    control->setToolTipText(QString());
}

} // namespace quillwatch
