// Form3's controls: design values and positions in twips, the lists of the three drop-down
// boxes, the tab order, the tool tips and the blank entry.
//
// The date boxes stand at fixed places, since the day and month boxes swap places with
// the date-entry order; everything else fills the frame in two columns: the drop-down
// boxes and the tide type on the left, the numbers with their spinners on the right, then
// the best time, the two marks or places and the notes across the whole width.
#include "journal/form3.h"

#include "calendar/main_module.h"
#include "controls/window_design.h"
#include "platform/icons.h"

#include <QPainter>
#include <QPolygonF>
#include <QPushButton>

namespace quillmere {
namespace {

using WindowDesign::boxHeight;
using WindowDesign::labelHeight;
using WindowDesign::spinnerWidth;
constexpr double rowStep = 375;
constexpr double firstRow = 2160;

// Where the two columns of fields start: a label, then its box.
constexpr double leftLabel = 120;
constexpr double leftBox = 900;
constexpr double leftBoxWidth = 1380;
constexpr double rightLabel = 2400;
constexpr double rightBox = 3450;
constexpr double rightBoxWidth = 840;
constexpr double fullWidth = 3645; // a box from leftBox to the frame's right margin

// The date row: the captions above the boxes, the boxes themselves.
constexpr double dateCaptionTop = 240;
constexpr double dateTop = 435;
constexpr double dateBoxWidth = 375;

// The colour of the new-moon and full-moon caption: blue.
constexpr int captionBlue = 12582912;

// A triangle pointing left or right, for the back and next buttons.
QIcon triangle(bool pointsLeft) {
  constexpr int size = 16;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const double near = 4, far = 12, top = 3, bottom = 13;
  QPolygonF shape;
  if (pointsLeft)
    shape << QPointF(near, size / 2.0) << QPointF(far, top) << QPointF(far, bottom);
  else
    shape << QPointF(far, size / 2.0) << QPointF(near, top) << QPointF(near, bottom);
  painter.drawPolygon(shape);
  return QIcon(pixmap);
}

// The 22 tool tips; the tips of the second mark, the best time and the date boxes have no
// closing full stop.
std::array<std::pair<Control *, const char *>, 22> tips(Form3 &f) {
  return {{
      {&f.Command1, "Saves current entry data."},
      {&f.Command4, "Back to last entry."},
      {&f.Command5, "Advances to next entry."},
      {&f.Command6, "Clears current entry data. To clear permanently, click Save entry after "
                    "Clear entry."},
      {&f.Pictures1, "Moon phase for date specified."},
      {&f.Pictures10, "Fish prediction for date specified."},
      {&f.Label1, "Date of fishing trip. Format: dd/mm/yyyy or mm/dd/yyyy depending on the Date "
                  "representation selected in Settings menu."},
      {&f.Text200, "Additional information regarding the fishing trip."},
      {&f.Text3, "Water or air temperature."},
      {&f.Text4, "Length of fishing trip."},
      {&f.Text5, "Spring or Neap."},
      {&f.Text6, "Wind strength in users scale."},
      {&f.Text7, "Quantity of fish."},
      {&f.Text9, "Gps latitude or name of location."},
      {&f.Text10, "Gps longitude or name of location"},
      {&f.Text11, "Best bite rate eg. 10:00am - 11:15am"},
      {&f.Text13, "Enter Month"},
      {&f.Text1, "Enter Day"},
      {&f.Text14, "Enter Year"},
      {&f.Combo1, "Wind direction."},
      {&f.Combo2, "Tidal condition during best bite rate."},
      {&f.Combo3, "Personal rating of catch."},
  }};
}

} // namespace

Form3::Form3() : Form(QStringLiteral("Form3")), journal_(mainModule().journalFolder) {
  setCaption(QStringLiteral("Fishing Journal"));
  setIcon(pictureIcon(NamedPicture::QuillmereApp));
  // Drawn for the same small text as the main window.
  QFont small = font();
  small.setPointSizeF(7.5);
  setFont(small);

  Frame1.setCaption(QStringLiteral("Journal Data"));
  Frame1.Move(90, 30, 4710, 5820);
  layoutDateRow();
  layoutMoonDisplay();
  layoutFields();
  layoutButtons();
  setClientSize(designClientWidth, designClientHeight);

  setTabOrder({&Text1,    &Combo1,   &Text200,  &Pictures1, &Pictures10, &Combo2,   &Text3,
               &UpDown1,  &Text4,    &Combo3,   &Command1,  &Command2,   &Command3, &Text5,
               &Command4, &Command5, &Command6, &Text6,     &UpDown3,    &Text7,    &UpDown4,
               &Text8,    &Text9,    &Text10,   &Text11,    &Text12,     &Text13,   &Text14});
  wireHandlers();
  display_.route(solunar::DisplayRole::JournalPhaseCaption, Label14);
}

void Form3::layoutDateRow() {
  Label1.setCaption(QStringLiteral("Date"));
  Label1.Move(120, dateTop + 45, 480, labelHeight);
  Label22.setCaption(QStringLiteral("D"));
  Label21.setCaption(QStringLiteral("M"));
  Label20.setCaption(QStringLiteral("Y"));
  Label20.Move(1845, dateCaptionTop, 195, labelHeight);
  for (TextBox *box : {&Text1, &Text13, &Text14})
    box->setAlignment(TextAlign::Center);
  Text14.Move(1680, dateTop, 555, boxHeight);
  Label18.setCaption(QStringLiteral("/"));
  Label18.setAlignment(TextAlign::Center);
  Label19.setCaption(QStringLiteral("/"));
  Label19.setAlignment(TextAlign::Center);
  Label18.Move(1035, dateTop + 45, 135, labelHeight);
  Label19.Move(1560, dateTop + 45, 120, labelHeight);
  placeDateBoxes(false);

  Label12.setCaption(QStringLiteral("Entry No."));
  Label12.Move(2430, dateTop + 45, 720, labelHeight);
  Text8.Move(3150, dateTop, 510, boxHeight);
  Text8.setText(QStringLiteral("1"));
  Text8.setLocked(true);
  Text8.setAlignment(TextAlign::Center);
  Command4.Move(3705, dateTop, 405, boxHeight);
  Command5.Move(4155, dateTop, 405, boxHeight);
  Command4.button()->setIcon(triangle(true));
  Command5.button()->setIcon(triangle(false));

  // An etched pair: a dark line with a light one under it.
  Line1.setPoints(60, 840, 4650, 840);
  Line1.setBorderColor(GreyColor);
  Line2.setPoints(60, 855, 4650, 855);
  Line2.setBorderColor(WhiteColor);
}

void Form3::placeDateBoxes(bool monthFirst) {
  TextBox &first = monthFirst ? Text13 : Text1;
  TextBox &second = monthFirst ? Text1 : Text13;
  Label &firstCaption = monthFirst ? Label21 : Label22;
  Label &secondCaption = monthFirst ? Label22 : Label21;
  first.Move(645, dateTop, dateBoxWidth, boxHeight);
  firstCaption.Move(750, dateCaptionTop, 195, labelHeight);
  second.Move(1170, dateTop, dateBoxWidth, boxHeight);
  secondCaption.Move(1275, dateCaptionTop, 195, labelHeight);
}

void Form3::layoutMoonDisplay() {
  Frame2.setCaption(QStringLiteral("Moon "));
  Frame2.Move(120, 930, 2160, 1140);
  Pictures1.Move(180, 240, 540, 540);
  Label16.setAlignment(TextAlign::Center);
  Label16.Move(900, 255, 600, labelHeight);
  Text12.Move(900, 465, 600, boxHeight);
  Text12.setLocked(true);
  Text12.setAlignment(TextAlign::Center);
  Label14.setAlignment(TextAlign::Center);
  Label14.Move(60, 855, 2040, labelHeight);
  Label14.setForeColor(captionBlue);

  Frame3.setCaption(QStringLiteral("Fish"));
  Frame3.Move(2400, 930, 2190, 1140);
  Pictures10.Move(495, 240, 1200, 540);
  Pictures10.setPicture(pictureIcon(NamedPicture::Fish));
  Label17.setAlignment(TextAlign::Center);
  Label17.Move(60, 855, 2070, labelHeight);

  for (Control *hidden : {static_cast<Control *>(&Pictures1), static_cast<Control *>(&Pictures10),
                          static_cast<Control *>(&Label16), static_cast<Control *>(&Text12)})
    hidden->setVisible(false);
}

void Form3::layoutFields() {
  struct Field {
    Label &label;
    const char *text;
    Control &box;
    bool right;
    int row;
  };
  const Field fields[] = {
      {Label2, "Wind", Combo1, false, 0},       {Label3, "Tide", Combo2, false, 1},
      {Label7, "Catch ", Combo3, false, 2},     {Label8, "Tide Type", Text5, false, 3},
      {Label5, "Temperature", Text3, true, 0},  {Label10, "Strength", Text6, true, 1},
      {Label11, "Quantity", Text7, true, 2},    {Label4, "Trip Time", Text4, true, 3},
      {Label15, "Best Time", Text11, false, 4},
  };
  for (const Field &f : fields) {
    const double top = firstRow + f.row * rowStep;
    f.label.setCaption(QString::fromLatin1(f.text));
    f.label.Move(f.right ? rightLabel : leftLabel, top + 45, f.right ? 1020 : 750, labelHeight);
    const double width = f.row == 4 ? fullWidth : f.right ? rightBoxWidth : leftBoxWidth;
    f.box.Move(f.right ? rightBox : leftBox, top, width, boxHeight);
  }
  // The trip time has no spinner and takes its place.
  Text4.setWidth(rightBoxWidth + spinnerWidth);
  const struct {
    UpDown &updown;
    TextBox &buddy;
    int row, min, max;
  } spinners[] = {
      {UpDown1, Text3, 0, -30, 60}, {UpDown3, Text6, 1, 0, 80}, {UpDown4, Text7, 2, 0, 100}};
  for (const auto &s : spinners) {
    s.updown.Move(rightBox + rightBoxWidth, firstRow + s.row * rowStep, spinnerWidth, boxHeight);
    s.updown.setBuddy(&s.buddy);
    s.updown.setMin(s.min);
    s.updown.setMax(s.max);
  }

  for (const char *wind : {"North", "North East", "East", "South East", "South", "South West",
                           "West", "North West", "None", "Variable"})
    Combo1.AddItem(QString::fromLatin1(wind));
  for (const char *tide : {"Rising 1/3", "Rising 2/3", "Rising 3/3", "Slack High", "Falling 1/3",
                           "Falling 2/3", "Falling 3/3", "Slack Low"})
    Combo2.AddItem(QString::fromLatin1(tide));
  for (const char *rating : {"Excellent", "Good", "Fair", "Poor"})
    Combo3.AddItem(QString::fromLatin1(rating));

  const double placesTop = firstRow + 5 * rowStep;
  Label9.setCaption(QStringLiteral("GPS       or       Place"));
  Label9.Move(leftLabel, placesTop - 15, 3000, labelHeight);
  Text9.Move(leftLabel, placesTop + 195, 2160, boxHeight);
  Text10.Move(rightLabel, placesTop + 195, 2145, boxHeight);

  const double notesTop = placesTop + 195 + boxHeight + 75;
  Label6.setCaption(QStringLiteral("Notes:"));
  Label6.Move(leftLabel, notesTop, 750, labelHeight);
  Text200.Move(leftLabel, notesTop + 210, 4425, 5730 - notesTop - 210);
}

void Form3::layoutButtons() {
  const struct {
    CommandButton &button;
    const char *text;
  } buttons[] = {{Command1, "&Save Entry"},
                 {Command6, "&Clear Entry"},
                 {Command2, "&Close"},
                 {Command3, "&Help"}};
  double left = 90;
  for (const auto &b : buttons) {
    b.button.setCaption(QString::fromLatin1(b.text));
    b.button.Move(left, 5925, 1110, 375);
    left += 1200;
  }
}

void Form3::new_entry() {
  for (TextBox *box :
       {&Text1, &Text200, &Text4, &Text3, &Text5, &Text6, &Text7, &Text11, &Text9, &Text10})
    box->setText(QString());
  for (ComboBox *box : {&Combo1, &Combo2, &Combo3})
    box->setText(QString());
  emptyMoonDisplay();
}

void Form3::tooltipsshow() {
  for (const auto &[control, tip] : tips(*this))
    control->setToolTipText(QString::fromUtf8(tip));
}

void Form3::tooltipss() {
  for (const auto &[control, tip] : tips(*this))
    control->setToolTipText(QString());
}

} // namespace quillmere
