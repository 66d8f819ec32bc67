// Form1's controls and menus: design values and positions, all in twips.
//
// The left column holds what belongs to the displayed date (date, sun, moon, distance,
// prediction), the right column the chart with the settings panel under it, the
// graph-days box and the two buttons. A few positions are fixed by the code that moves
// controls later: the date inputs (datrep), the gauge line and marker (Form_Resize and
// lundist).
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "controls/window_design.h"
#include "platform/icons.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace quillmere {

namespace {

// The gauge: the line starts right of the Earth and runs through the frame's middle; its
// scale spans the marker's centre from the nearest to the farthest distance (P 1700 to
// 2580).
constexpr double gaugeLineStart = 705;
constexpr double gaugeMiddle = 480;
constexpr double markerSize = 240;
constexpr double nearestMarker = 1700;
constexpr double farthestMarker = 2580;

using WindowDesign::boxHeight;
using WindowDesign::caption;
using WindowDesign::labelHeight;
using WindowDesign::valueBox;

constexpr double spinnerWidth = 255;

void place(Control &control, double left, double top, double width, double height) {
  control.Move(left, top, width, height);
}

void spinner(UpDown &updown, TextBox *buddy, int min, int max, int value) {
  updown.setBuddy(buddy);
  updown.setMin(min);
  updown.setMax(max);
  updown.setIncrement(1);
  updown.setValue(value);
}

} // namespace

Form1::Form1() : Form(QStringLiteral("Form1")), display_([] { return mainModule().hscale; }) {
  setCaption(QStringLiteral("Quillmere"));
  setIcon(pictureIcon(NamedPicture::QuillmereApp));
  WindowDesign::useDesignFont(*this);

  layoutDate();
  layoutSunAndMoon();
  layoutGauge();
  layoutPrediction();
  layoutChartPlace();
  layoutSettingsPanel();
  layoutMenus();
  setClientSize(designClientWidth, designClientHeight);

  routeDisplay();

  wireChart();
  wireDateOrder();
  wireLoadAndExit();
  wireDateNavigation();
  wireTimeZone();
  wireSettingsPanel();
  wireToolTips();
  wireJournal();
  wireLocations();
  wireMenuCommands();
  wirePrinting();
}

Form1::~Form1() {
  MainModule &module = mainModule();
  if (&module.state.display() == &display_) module.state.setDisplay(nullptr);
}

void Form1::layoutDate() {
  Dateframe.setCaption(QStringLiteral("Date"));
  place(Dateframe, 90, 30, 3855, 1020);
  // Month first, as at the first start; datrep moves the three to the other order.
  place(Combo1, 135, 270, 1650, boxHeight);
  for (const char *month : {"January", "February", "March", "April", "May", "June", "July",
                            "August", "September", "October", "November", "December"})
    Combo1.AddItem(QString::fromLatin1(month));
  place(Text1, 1845, 270, 405, boxHeight);
  Text1.setText(QStringLiteral("01"));
  Text1.setAlignment(TextAlign::Center);
  place(UpDown1, 2250, 270, spinnerWidth, boxHeight);
  spinner(UpDown1, &Text1, 0, 32, 1);
  place(Text10, 2700, 270, 690, boxHeight);
  Text10.setText(QStringLiteral("2000"));
  valueBox(Text10);
  place(UpDown2, 3390, 270, spinnerWidth, boxHeight);
  spinner(UpDown2, &Text10, 1901, 2200, 2000);
  place(Label10, 150, 705, 2400, labelHeight);
  Label10.setFontBold(true);
  place(Command7, 2700, 645, 945, boxHeight);
  Command7.setCaption(QStringLiteral("&Today"));
  Command7.setVisible(false);
}

void Form1::layoutSunAndMoon() {
  // Both frames: "Rise" and "Set" over their boxes, side by side.
  struct RiseSet {
    Frame &frame;
    const char *title;
    double left;
    Label &riseLabel;
    TextBox &rise;
    Label &setLabel;
    TextBox &set;
  };
  const RiseSet frames[] = {
      {Frame50(0), "Sun", 90, Label24(0), Text2(2), Label36(0), Text32(2)},
      {Frame5(1), "Moon", 2040, Label21(1), Text21(1), Label31(1), Text39(1)},
  };
  for (const RiseSet &f : frames) {
    f.frame.setCaption(QString::fromLatin1(f.title));
    place(f.frame, f.left, 1095, 1905, 1800);
    caption(f.riseLabel, QStringLiteral("Rise"), TextAlign::Center);
    place(f.riseLabel, 75, 255, 840, labelHeight);
    place(f.rise, 75, 465, 840, boxHeight);
    valueBox(f.rise);
    caption(f.setLabel, QStringLiteral("Set"), TextAlign::Center);
    place(f.setLabel, 975, 255, 840, labelHeight);
    place(f.set, 975, 465, 840, boxHeight);
    valueBox(f.set);
  }

  caption(Label11, QStringLiteral("Length of Day"), TextAlign::Center);
  place(Label11, 75, 900, 1740, labelHeight);
  caption(Label12, QStringLiteral("Hrs  :  Min"), TextAlign::Center);
  place(Label12, 75, 1155, 840, labelHeight);
  place(Text6, 975, 1110, 840, boxHeight);
  valueBox(Text6);
  caption(Label19, QStringLiteral("Solstice"), TextAlign::Center);
  place(Label19, 75, 1530, 1740, labelHeight);
  Label19.setFontBold(true);
  Label19.setVisible(false);

  place(Picture1, 75, 900, 630, 630);
  place(Image3, 45, 45, 510, 510);
  caption(Label9, QStringLiteral("Age"), TextAlign::Right);
  place(Label9, 765, 945, 420, labelHeight);
  place(Text9, 1245, 900, 570, boxHeight);
  valueBox(Text9);
  caption(Label14, QStringLiteral("New Moon"), TextAlign::Center);
  place(Label14, 765, 1305, 1050, labelHeight);
  Label14.setFontBold(true);
  Label14.setVisible(false);
  caption(Label18, QString(), TextAlign::Center);
  place(Label18, 765, 1515, 1050, labelHeight);
}

void Form1::layoutGauge() {
  Frame1.setCaption(QStringLiteral("Lunar distance in Kilometers"));
  place(Frame1, 90, 2940, 3855, 960);
  // A scale under the marker's path, with a tick every quarter of the distance range.
  const double tickTop = gaugeMiddle + 180;
  const double tickBottom = tickTop + 120;
  const double firstTick = nearestMarker + markerSize / 2;
  const double lastTick = farthestMarker + markerSize / 2;
  Line2.setPoints(firstTick, tickTop + 60, lastTick, tickTop + 60);
  Line *ticks[] = {&Line3, &Line4, &Line5, &Line6, &Line7};
  for (int i = 0; i < 5; ++i) {
    const double x = firstTick + (lastTick - firstTick) * i / 4;
    ticks[i]->setPoints(x, tickTop, x, tickBottom);
  }
  for (Line *line : {&Line2, &Line3, &Line4, &Line5, &Line6, &Line7})
    line->setBorderColor(0x808080);
  Line1.setPoints(gaugeLineStart, gaugeMiddle, nearestMarker - 15, gaugeMiddle);
  Line1.setBorderColor(0x800000);
  Line1.setBorderWidth(2);
  place(Image1, 240, gaugeMiddle - 225, 450, 450);
  Image1.setPicture(pictureIcon(NamedPicture::Earth));
  place(Image2, nearestMarker, gaugeMiddle - markerSize / 2, markerSize, markerSize);
  Image2.setPicture(pictureIcon(NamedPicture::GaugeMarker));
  caption(Label13, QString(), TextAlign::Right);
  place(Label13, 2940, gaugeMiddle - 105, 810, labelHeight);
  Label13.setFontBold(true);
}

void Form1::layoutPrediction() {
  Frame2.setCaption(QStringLiteral("Prediction"));
  place(Frame2, 90, 3945, 3855, 2100);

  // The period frames one above the other, "Moon Above" and "Moon Below" over their boxes.
  Frame6.setCaption(QStringLiteral("Major"));
  place(Frame6, 75, 225, 2130, 900);
  Frame &minor = Frame51(2);
  minor.setCaption(QStringLiteral("Minor"));
  place(minor, 75, 1155, 2130, 900);
  struct PeriodColumn {
    Label &label;
    TextBox &box;
    const char *text;
    double left;
  };
  const PeriodColumn columns[] = {
      {Label3(2), Text4(1), "Moon Above", 75},
      {Label2(2), Text5, "Moon Below", 1095},
      {Label1(1), Text7, "Moon Above", 75},
      {Label4(1), Text8, "Moon Below", 1095},
  };
  for (const PeriodColumn &column : columns) {
    caption(column.label, QString::fromLatin1(column.text), TextAlign::Center);
    place(column.label, column.left, 240, 960, labelHeight);
    place(column.box, column.left, 465, 960, boxHeight);
    valueBox(column.box);
  }

  // Beside them the fish on the day's prediction colour, and the legend of the colours.
  place(Picture2, 2730, 300, 660, 660);
  place(Image5, 45, 45, 540, 540);
  Image5.setPicture(pictureIcon(NamedPicture::Fish));
  WindowDesign::layOutPredictionLegend(
      {{{Picture4, Label5(0)}, {Picture5, Label6(0)}, {Picture6, Label7(0)}, {Picture7, Label8}}},
      2430, 2730, 1095);
}

void Form1::layoutChartPlace() {
  place(Picture3, 4035, 90, 5310, 4890);
  // The chart fills the picture box inside its border and covers the settings panel.
  place(MSChart1(0), 0, 0, 5280, 4860);

  place(Text18, 3540, 60, 1650, 255);
  Text18.setText(QStringLiteral("Selected Date:\r\n"));
  Text18.setLocked(true);
  Text18.setAlignment(TextAlign::Center);
  Text18.textEdit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text18.textEdit()->setFrameShape(QFrame::NoFrame);
  Text18.setVisible(false);
  place(Text3, 3540, 315, 1650, 270);
  Text3.setLocked(true);
  Text3.setAlignment(TextAlign::Center);
  Text3.lineEdit()->setFrame(false);
  Text3.setFontBold(true);
  Text3.setVisible(false);

  Frame3.setCaption(QStringLiteral("Graph days"));
  place(Frame3, 4035, 5070, 1590, 930);
  place(Text11(0), 330, 405, 600, boxHeight);
  Text11(0).setText(QStringLiteral("7"));
  Text11(0).setAlignment(TextAlign::Center);
  place(UpDown3, 930, 405, spinnerWidth, boxHeight);
  spinner(UpDown3, &Text11(0), 2, 60, 7);

  Command1.setCaption(QStringLiteral("&Journal"));
  place(Command1, 6570, 5400, 1290, 450);
  Command3.setCaption(QStringLiteral("&Exit"));
  place(Command3, 8055, 5400, 1290, 450);
}

void Form1::layoutSettingsPanel() {
  // Left column: alarm and tray icons.
  Frame4.setCaption(QStringLiteral("Fish Alarm Condition"));
  place(Frame4, 60, 60, 2490, 780);
  Option1.setCaption(QStringLiteral("&Activated"));
  place(Option1, 150, 255, 2250, 225);
  Option2.setCaption(QStringLiteral("&Deactivated"));
  place(Option2, 150, 495, 2250, 225);
  Option2.setValue(true);

  Frame7.setCaption(QStringLiteral(" Alarm Settings"));
  place(Frame7, 60, 900, 2490, 1410);
  caption(Label23(3), QStringLiteral("Warn on:"));
  place(Label23(3), 150, 255, 2250, labelHeight);
  for (const char *type :
       {"Excellent Days", "Good & Excellent Days", "Fair To Excellent Days", "All Days"})
    Combo2.AddItem(QString::fromLatin1(type));
  place(Combo2, 150, 480, 2250, boxHeight);
  place(Text12, 150, 915, 450, boxHeight);
  Text12.setText(QStringLiteral("1"));
  valueBox(Text12);
  place(UpDown4, 600, 915, spinnerWidth, boxHeight);
  spinner(UpDown4, &Text12, 1, 15, 1);
  caption(Label33(3), QStringLiteral("Days in Advance"));
  place(Label33(3), 945, 960, 1440, labelHeight);

  Frame8.setCaption(QStringLiteral("System Tray Icons"));
  place(Frame8, 60, 2370, 2490, 840);
  Check1.setCaption(QStringLiteral("Show Moon Phase Icon "));
  place(Check1, 150, 255, 2310, 225);
  Check1.setValue(1);
  Check2.setCaption(QStringLiteral("Show Fish Prediction Icon "));
  place(Check2, 150, 510, 2310, 225);
  Check2.setValue(1);

  // Right column: the location with its coordinates and time zone.
  Frame9.setCaption(QStringLiteral("Location"));
  place(Frame9, 2610, 60, 2640, 4110);
  Combo3.AddItem(QStringLiteral("New Location"));
  place(Combo3, 105, 285, 1710, boxHeight);
  for (CommandButton *button : {&Command8, &Command9}) {
    button->setFontName(QStringLiteral("Small Fonts"));
    button->setFontSize(6.75);
  }
  Command8.setCaption(QStringLiteral("Save"));
  place(Command8, 1875, 240, 660, 210);
  Command9.setCaption(QStringLiteral("Delete"));
  place(Command9, 1875, 465, 660, 210);

  struct CoordinateFrame {
    Frame &frame;
    const char *title;
    double top;
    Label &degLabel, &minLabel, &letterLabel;
    const char *letters;
    TextBox &deg;
    UpDown &degSpin;
    int degMax;
    TextBox &min;
    UpDown &minSpin;
    TextBox &letter;
    UpDown &letterSpin;
  };
  const CoordinateFrame coordinates[] = {
      {Frame59(3), "Latitude", 765, Label52(2), Label62(2), Label72(2), "N or S", Text30, UpDown9,
       90, Text20, UpDown6, Text40, UpDown10},
      {Frame10, "Longitude", 1725, Label56(1), Label61(1), Label71(1), "W or E", Text15, UpDown7,
       180, Text14, UpDown8, Text13, UpDown5},
  };
  for (const CoordinateFrame &c : coordinates) {
    c.frame.setCaption(QString::fromLatin1(c.title));
    place(c.frame, 105, c.top, 2430, 900);
    caption(c.degLabel, QStringLiteral("Deg"), TextAlign::Center);
    place(c.degLabel, 105, 240, 705, labelHeight);
    caption(c.minLabel, QStringLiteral("Min"), TextAlign::Center);
    place(c.minLabel, 885, 240, 705, labelHeight);
    caption(c.letterLabel, QString::fromLatin1(c.letters), TextAlign::Center);
    place(c.letterLabel, 1665, 240, 645, labelHeight);
    place(c.deg, 105, 465, 450, boxHeight);
    c.deg.setAlignment(TextAlign::Center);
    place(c.degSpin, 555, 465, spinnerWidth, boxHeight);
    spinner(c.degSpin, &c.deg, -1, c.degMax, 0);
    place(c.min, 885, 465, 450, boxHeight);
    c.min.setAlignment(TextAlign::Center);
    place(c.minSpin, 1335, 465, spinnerWidth, boxHeight);
    spinner(c.minSpin, &c.min, -1, 60, 0);
    place(c.letter, 1665, 465, 390, boxHeight);
    valueBox(c.letter);
    place(c.letterSpin, 2055, 465, spinnerWidth, boxHeight);
    // The letter spinners only toggle their letter; going round at the ends keeps every
    // press a change.
    spinner(c.letterSpin, nullptr, 0, 10, 5);
    c.letterSpin.setWrap(true);
  }

  // The time zone: heading, the offset row, the zone name, the daylight-saving box.
  caption(Label40(0), QStringLiteral("Time Zone"));
  place(Label40(0), 105, 2700, 2430, labelHeight);
  Label40(0).setFontBold(true);
  caption(Label16, QStringLiteral("G.M.T"));
  place(Label16, 105, 3000, 600, labelHeight);
  Label16.setFontBold(true);
  caption(Label17, QStringLiteral("+"), TextAlign::Right);
  place(Label17, 705, 2970, 195, 255);
  Label17.setFontBold(true);
  Label17.setFontSize(9.75);
  place(Text17, 915, 2955, 645, boxHeight);
  Text17.setAlignment(TextAlign::Center);
  place(UpDown11, 1560, 2955, spinnerWidth, boxHeight);
  spinner(UpDown11, nullptr, -12, 13, 0);
  caption(Label15, QStringLiteral("Hrs"));
  place(Label15, 1905, 3000, 450, labelHeight);
  place(Text16, 105, 3345, 2430, boxHeight);
  valueBox(Text16);
  Check3.setCaption(QStringLiteral("Auto Daylight Savings Adjust"));
  place(Check3, 105, 3735, 2490, 225);
  Check3.setValue(1);

  // The buttons along the bottom, "&Ok" leftmost and "He&lp" rightmost.
  const std::pair<CommandButton *, const char *> buttons[] = {
      {&Command4, "&Ok"}, {&Command2, "&Apply "}, {&Command5, "&Cancel"}, {&Command6, "He&lp"}};
  double left = 60;
  for (const auto &[button, text] : buttons) {
    button->setCaption(QString::fromLatin1(text));
    place(*button, left, 4305, 1125, 375);
    left += 1350;
  }
}

void Form1::layoutMenus() {
  mnutextip.setChecked(true);
}

} // namespace quillmere
