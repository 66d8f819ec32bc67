// The main window at its design size: every text that the program can put into a box or a
// caption is wholly visible, measured with the fonts the window really uses, and every
// control lies inside the client area and inside the frame or picture box that holds it.
#include "form1_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTimeZone>

#include <map>

using namespace quillmere;

namespace {

// With the English symbols and with the longest the regional rule keeps ("a. m.").
QStringList timesOfDay() {
  return {QStringLiteral("12:00 AM"), QStringLiteral("12:00 PM"), QStringLiteral("08:48 PM"),
          QStringLiteral("12:00 a. m."), QStringLiteral("08:48 p. m.")};
}

// Every zone's long names as the zone-name box gets them: at most 32 characters.
QStringList zoneNames() {
  QStringList names;
  for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
    const QTimeZone zone(id);
    for (const auto type : {QTimeZone::StandardTime, QTimeZone::DaylightTime})
      names << zone.displayName(type, QTimeZone::LongName, QLocale()).left(32);
  }
  names.removeDuplicates();
  return names;
}

// What the program can write into a value box or caption besides its design text.
std::map<QString, QStringList> longestTexts() {
  const QStringList times = timesOfDay();
  const QStringList sun = times + QStringList{"No Rise", "No Set", "Stays Up", "Stays Down"};
  const QStringList moon = sun + QStringList{"No moonrise", "No moonset"};
  const QStringList period = times + QStringList{"Can't Calc", "     "};
  return {
      {"Text1", {"32", "00"}},
      {"Text10", {"2200", "1901"}},
      {"Label10", {"Wednesday", "Thursday", "Saturday"}},
      {"Text2", sun},
      {"Text32", sun},
      {"Text6", {"24 hrs", "00 : 00", "23 : 59"}},
      {"Label19", {"Equinox", "Solstice"}},
      {"Text21", moon},
      {"Text39", moon},
      {"Text9", {"29", "30"}},
      {"Label14", {"New Moon", "Full Moon"}},
      {"Label18", times},
      {"Label13", {"413300", "356000"}},
      {"Text4", period},
      {"Text5", period},
      {"Text7", period},
      {"Text8", period},
      {"Text3", {"31/12/2200", "12/31/2200"}},
      {"Text11", {"60"}},
      {"Text12", {"15"}},
      {"Text30", {"89", "-1"}},
      {"Text20", {"59", "-1"}},
      {"Text15", {"179", "-1"}},
      {"Text14", {"59", "-1"}},
      {"Text40", {"N", "S"}},
      {"Text13", {"W", "E"}},
      {"Text17", {"-11.5", "12.75", "13.75", "-9.5"}},
      {"Text16", zoneNames() << "Custom"},
  };
}

int textWidth(const QWidget &widget, const QString &text) {
  // Captions draw their "&" as the underline of the access letter, not as a character.
  return QFontMetrics(widget.font()).size(Qt::TextShowMnemonic, text).width();
}

// The width that a control leaves for its text, with the current style's frames, margins
// and indicators taken off as the widget takes them off when it paints.
int innerWidth(QWidget &widget) {
  QStyle *style = widget.style();
  if (auto *edit = qobject_cast<QLineEdit *>(&widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    constexpr int lineEditSideMargin = 2; // what QLineEdit keeps free left and right
    return contents.width() - margins.left() - margins.right() - 2 * lineEditSideMargin;
  }
  if (auto *edit = qobject_cast<QPlainTextEdit *>(&widget))
    return edit->contentsRect().width() - 2 * int(edit->document()->documentMargin());
  if (auto *label = qobject_cast<QLabel *>(&widget))
    return label->contentsRect().width() - 2 * label->margin();
  if (auto *button = qobject_cast<QAbstractButton *>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton *>(button)) contents = QStyle::SE_RadioButtonContents;
    int width = style->subElementRect(contents, &option, button).width();
    if (contents == QStyle::SE_PushButtonContents)
      width -= 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    return width;
  }
  if (auto *combo = qobject_cast<QComboBox *>(&widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
  }
  if (auto *frame = qobject_cast<QGroupBox *>(&widget)) {
    // The title stands on the frame's top line, indented from its left end; the style
    // draws no more of it than the frame's width.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.rect = frame->rect();
    option.text = frame->title();
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    return frame->width() - title.left() * 2;
  }
  return -1; // pictures, lines, spinners, the chart: no text of their own
}

// The texts a control shows now (its design text or caption) and may show later.
QStringList textsOf(const Control &control, QWidget &widget,
                    const std::map<QString, QStringList> &longest) {
  QStringList texts;
  if (auto *edit = qobject_cast<QLineEdit *>(&widget)) texts << edit->text();
  if (auto *edit = qobject_cast<QPlainTextEdit *>(&widget))
    texts << edit->toPlainText().split(QLatin1Char('\n'));
  if (auto *label = qobject_cast<QLabel *>(&widget)) texts << label->text();
  if (auto *button = qobject_cast<QAbstractButton *>(&widget)) texts << button->text();
  if (auto *frame = qobject_cast<QGroupBox *>(&widget)) texts << frame->title();
  if (auto *combo = qobject_cast<QComboBox *>(&widget))
    for (int i = 0; i < combo->count(); ++i)
      texts << combo->itemText(i);
  if (const auto found = longest.find(control.Name()); found != longest.end())
    texts << found->second;
  return texts;
}

// The widget's rectangle in the coordinates of `ancestor`.
QRect rectIn(const QWidget &widget, const QWidget &ancestor) {
  return QRect(widget.mapTo(&ancestor, QPoint(0, 0)), widget.size());
}

class MainWindowLayout : public Form1Fixture {};

TEST_F(MainWindowLayout, EveryPossibleTextFitsItsBox) {
  const auto longest = longestTexts();
  int checked = 0;
  for (Control *control : form().controls()) {
    QWidget &widget = *control->widget();
    const int inner = innerWidth(widget);
    if (inner < 0) continue;
    const QString name = control->Index() < 0
                             ? control->Name()
                             : QStringLiteral("%1(%2)").arg(control->Name()).arg(control->Index());
    for (const QString &text : textsOf(*control, widget, longest)) {
      EXPECT_LE(textWidth(widget, text), inner)
          << name.toStdString() << " cuts \"" << text.toStdString() << "\"";
    }
    ++checked;
  }
  // The walk reached the window's boxes, labels and check boxes, the panel's included.
  EXPECT_GT(checked, 80);
}

TEST_F(MainWindowLayout, TextBoxesAndLabelsAreTallEnoughForTheirFont) {
  for (Control *control : form().controls()) {
    QWidget &widget = *control->widget();
    const int lineHeight = QFontMetrics(widget.font()).height();
    int inner = -1;
    if (auto *edit = qobject_cast<QLineEdit *>(&widget)) {
      QStyleOptionFrame option;
      option.initFrom(edit);
      option.rect = edit->rect();
      option.lineWidth = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
      inner = widget.style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).height();
    } else if (auto *label = qobject_cast<QLabel *>(&widget)) {
      if (!label->text().isEmpty() || longestTexts().count(control->Name()))
        inner = label->contentsRect().height();
    }
    if (inner < 0) continue;
    EXPECT_GE(inner, lineHeight) << control->Name().toStdString();
  }
}

TEST_F(MainWindowLayout, EveryControlLiesInsideTheClientAreaAndItsContainer) {
  const QRect client(0, 0, twipsToPixelsX(Form1::designClientWidth),
                     twipsToPixelsY(Form1::designClientHeight));
  QWidget &clientWidget = *form().clientWidget();
  constexpr int frameMargin = 2; // pixels
  for (Control *control : form().controls()) {
    const QWidget &widget = *control->widget();
    const std::string name = control->Name().toStdString();
    // Frames on the window itself keep a margin, so that their borders stay in view.
    const QRect inside = widget.parentWidget() == &clientWidget
                             ? client.adjusted(frameMargin, frameMargin, -frameMargin, -frameMargin)
                             : client;
    EXPECT_TRUE(inside.contains(rectIn(widget, clientWidget)))
        << name << " at " << rectIn(widget, clientWidget).x() << ","
        << rectIn(widget, clientWidget).y() << " size " << widget.width() << "x" << widget.height();
    const QWidget *parent = widget.parentWidget();
    if (parent && parent != &clientWidget) {
      EXPECT_TRUE(parent->rect().contains(widget.geometry()))
          << name << " sticks out of " << parent->objectName().toStdString();
    }
  }
}

} // namespace
