// Form1's controls and menus: design values and positions, all in twips.
//
// The left column holds what belongs to the displayed date (date, sun, moon, distance,
// prediction), the right column the chart with the settings panel under it, the
// graph-days box and the two buttons. A few positions are fixed by the code that moves
// controls later: the date inputs (datrep), the gauge line and marker (Form_Resize and
// lundist).
//
// Every box is wide enough for the longest text the program writes into it ("No moonrise",
// a zone name of 32 characters) in the window's own font, and every frame keeps a margin
// inside the window. The settings panel needs the most width (the zone name), so the chart
// place is as wide as the panel and the left column as narrow as its boxes allow; there the
// sun's and the moon's "Rise" and "Set" stand beside their boxes, one row each.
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
constexpr double gaugeHeight = 960;
constexpr double gaugeMiddle = gaugeHeight / 2;
constexpr double markerSize = 240;
constexpr double nearestMarker = 1700;
constexpr double farthestMarker = 2580;

// The columns of the window.
constexpr double leftColumn = 60;
constexpr double leftColumnWidth = 3600;
constexpr double rightColumn = 3705;
constexpr double rightColumnWidth = 5670;

using WindowDesign::boxHeight;
using WindowDesign::caption;
using WindowDesign::labelHeight;
using WindowDesign::spinnerWidth;
using WindowDesign::valueBox;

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
  place(Dateframe, leftColumn, 30, leftColumnWidth, 975);
  // Month first, as at the first start; datrep moves the three to the other order.
  place(Combo1, 135, 255, 1650, boxHeight);
  for (const char *month : {"January", "February", "March", "April", "May", "June", "July",
                            "August", "September", "October", "November", "December"})
    Combo1.AddItem(QString::fromLatin1(month));
  place(Text1, 1845, 255, 405, boxHeight);
  Text1.setText(QStringLiteral("01"));
  Text1.setAlignment(TextAlign::Center);
  place(UpDown1, 2250, 255, spinnerWidth, boxHeight);
  spinner(UpDown1, &Text1, 0, 32, 1);
  place(Text10, 2595, 255, 690, boxHeight);
  Text10.setText(QStringLiteral("2000"));
  valueBox(Text10);
  place(UpDown2, 3285, 255, spinnerWidth, boxHeight);
  spinner(UpDown2, &Text10, solunar::firstComputedYear, solunar::lastComputedYear, 2000);
  place(Label10, 150, 675, 2400, labelHeight);
  Label10.setFontBold(true);
  place(Command7, 2595, 615, 945, boxHeight);
  Command7.setCaption(QStringLiteral("&Today"));
  Command7.setVisible(false);
}

void Form1::layoutSunAndMoon() {
  // Both frames: "Rise" and "Set" each beside its box, one row each.
  struct RiseSet {
    Frame &frame;
    const char *title;
    double left;
    Label &riseLabel;
    TextBox &rise;
    Label &setLabel;
    TextBox &set;
  };
  constexpr double frameWidth = (leftColumnWidth - 60) / 2;
  const RiseSet frames[] = {
      {Frame50(0), "Sun", leftColumn, Label24(0), Text2(2), Label36(0), Text32(2)},
      {Frame5(1), "Moon", leftColumn + frameWidth + 60, Label21(1), Text21(1), Label31(1),
       Text39(1)},
  };
  for (const RiseSet &f : frames) {
    f.frame.setCaption(QString::fromLatin1(f.title));
    place(f.frame, f.left, 1050, frameWidth, 1830);
    const std::pair<Label &, TextBox &> rows[] = {{f.riseLabel, f.rise}, {f.setLabel, f.set}};
    double top = 255;
    for (const auto &[label, box] : rows) {
      place(label, 75, top + 45, 405, labelHeight);
      place(box, 510, top, 1185, boxHeight);
      valueBox(box);
      top += 375;
    }
    caption(f.riseLabel, QStringLiteral("Rise"));
    caption(f.setLabel, QStringLiteral("Set"));
  }

  caption(Label11, QStringLiteral("Length of Day"), TextAlign::Center);
  place(Label11, 75, 1020, 1620, labelHeight);
  caption(Label12, QStringLiteral("Hrs  :  Min"), TextAlign::Center);
  place(Label12, 75, 1305, 870, labelHeight);
  place(Text6, 975, 1260, 720, boxHeight);
  valueBox(Text6);
  caption(Label19, QStringLiteral("Solstice"), TextAlign::Center);
  place(Label19, 75, 1590, 1620, labelHeight);
  Label19.setFontBold(true);
  Label19.setVisible(false);

  place(Picture1, 75, 1020, 630, 630);
  place(Image3, 45, 45, 510, 510);
  caption(Label9, QStringLiteral("Age"), TextAlign::Right);
  place(Label9, 765, 1065, 420, labelHeight);
  place(Text9, 1245, 1020, 450, boxHeight);
  valueBox(Text9);
  caption(Label14, QStringLiteral("New Moon"), TextAlign::Center);
  place(Label14, 720, 1380, 975, labelHeight);
  Label14.setFontBold(true);
  Label14.setVisible(false);
  caption(Label18, QString(), TextAlign::Center);
  place(Label18, 720, 1590, 975, labelHeight);
}

void Form1::layoutGauge() {
  Frame1.setCaption(QStringLiteral("Lunar distance in Kilometers"));
  place(Frame1, leftColumn, 2925, leftColumnWidth, gaugeHeight);
  placeGaugeScale(1.0);
  for (Line *line : {&Line2, &Line3, &Line4, &Line5, &Line6, &Line7})
    line->setBorderColor(GreyColor);
  Line1.setPoints(gaugeLineStart, gaugeMiddle, nearestMarker - 15, gaugeMiddle);
  Line1.setBorderColor(0x800000);
  Line1.setBorderWidth(2);
  place(Image1, 240, gaugeMiddle - 225, 450, 450);
  Image1.setPicture(pictureIcon(NamedPicture::Earth));
  place(Image2, nearestMarker, gaugeMiddle - markerSize / 2, markerSize, markerSize);
  Image2.setPicture(pictureIcon(NamedPicture::GaugeMarker));
  caption(Label13, QString(), TextAlign::Right);
  place(Label13, farthestMarker + markerSize + 30, gaugeMiddle - 105, 675, labelHeight);
  Label13.setFontBold(true);
}

void Form1::placeGaugeScale(double scale) {
  // A scale under the marker's path, with a tick every quarter of the distance range. It
  // moves and stretches as the gauge line does: across by the line's own factor, down with
  // the frame's height, so that it stays under the marker at any window size.
  const double down = Frame1.Height() / gaugeHeight;
  const double tickTop = (gaugeMiddle + 180) * down;
  const double tickBottom = tickTop + 120 * down;
  const double firstTick = (nearestMarker + markerSize / 2) * scale;
  const double lastTick = (farthestMarker + markerSize / 2) * scale;
  Line2.setPoints(firstTick, tickTop + 60 * down, lastTick, tickTop + 60 * down);
  Line *ticks[] = {&Line3, &Line4, &Line5, &Line6, &Line7};
  for (int i = 0; i < 5; ++i) {
    const double x = firstTick + (lastTick - firstTick) * i / 4;
    ticks[i]->setPoints(x, tickTop, x, tickBottom);
  }
}

void Form1::layoutPrediction() {
  Frame2.setCaption(QStringLiteral("Prediction"));
  place(Frame2, leftColumn, 3930, leftColumnWidth, 2070);

  // The period frames one above the other, "Moon Above" and "Moon Below" over their boxes.
  Frame6.setCaption(QStringLiteral("Major"));
  place(Frame6, 75, 210, 2130, 855);
  Frame &minor = Frame51(2);
  minor.setCaption(QStringLiteral("Minor"));
  place(minor, 75, 1110, 2130, 855);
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
    place(column.label, column.left, 225, 960, labelHeight);
    place(column.box, column.left, 450, 960, boxHeight);
    valueBox(column.box);
  }

  // Beside them the fish on the day's prediction colour, and the legend of the colours.
  place(Picture2, 2640, 300, 660, 660);
  place(Image5, 45, 45, 540, 540);
  Image5.setPicture(pictureIcon(NamedPicture::Fish));
  WindowDesign::layOutPredictionLegend(
      {{{Picture4, Label5(0)}, {Picture5, Label6(0)}, {Picture6, Label7(0)}, {Picture7, Label8}}},
      2280, 2520, 1050);
}

void Form1::layoutChartPlace() {
  place(Picture3, rightColumn, 60, rightColumnWidth, 4920);
  // The chart fills the picture box inside its border and covers the settings panel.
  place(MSChart1(0), 0, 0, rightColumnWidth - 30, 4890);

  place(Text18, rightColumnWidth - 1770, 60, 1650, 255);
  Text18.setText(QStringLiteral("Selected Date:\r\n"));
  Text18.setLocked(true);
  Text18.setAlignment(TextAlign::Center);
  Text18.textEdit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text18.textEdit()->setFrameShape(QFrame::NoFrame);
  Text18.setVisible(false);
  place(Text3, rightColumnWidth - 1770, 315, 1650, 270);
  Text3.setLocked(true);
  Text3.setAlignment(TextAlign::Center);
  Text3.lineEdit()->setFrame(false);
  Text3.setFontBold(true);
  Text3.setVisible(false);

  Frame3.setCaption(QStringLiteral("Graph days"));
  place(Frame3, rightColumn, 5040, 1590, 945);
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
  place(Frame9, 2610, 60, 3000, 4110);
  Combo3.AddItem(QStringLiteral("New Location"));
  place(Combo3, 105, 285, 1980, boxHeight);
  for (CommandButton *button : {&Command8, &Command9}) {
    button->setFontName(QStringLiteral("Small Fonts"));
    button->setFontSize(6.75);
  }
  Command8.setCaption(QStringLiteral("Save"));
  place(Command8, 2145, 240, 660, 210);
  Command9.setCaption(QStringLiteral("Delete"));
  place(Command9, 2145, 465, 660, 210);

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
    place(c.frame, 105, c.top, 2790, 900);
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
  place(Text16, 75, 3345, 2850, boxHeight);
  valueBox(Text16);
  Check3.setCaption(QStringLiteral("Auto Daylight Savings Adjust"));
  place(Check3, 105, 3735, 2700, 225);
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
