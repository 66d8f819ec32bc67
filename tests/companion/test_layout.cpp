// Every text of the companion's windows fits its control at the design size, with the
// longest texts the windows ever show.
#include "companion_fixture.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>

#include <map>

namespace {

using namespace quillwatch;

// The controls whose text does not fit, by name.
std::string clipped(const Form &form) {
  QStringList names;
  for (Control *control : form.controls()) {
    if (!control->Visible()) continue;
    const QWidget *widget = control->widget();
    bool fits = true;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
      if (label->text().isEmpty()) continue;
      fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                               : label->sizeHint().width() <= label->width();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
      fits = button->sizeHint().width() <= button->width();
    }
    if (!fits) names << QStringLiteral("%1(%2)").arg(control->Name()).arg(control->Index());
  }
  return names.join(QStringLiteral(", ")).toStdString();
}

// The room a value box leaves for its text once its frame and side margins are taken off.
int roomIn(const QLineEdit &edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  constexpr int sideMargin = 2; // what a line edit keeps free left and right
  return contents.width() - 2 * sideMargin;
}

// The value boxes that cut one of `texts`, with the text they cut.
std::string cutBoxes(const Form &form, const std::map<QString, QStringList> &texts) {
  QStringList cuts;
  for (Control *control : form.controls()) {
    const auto *edit = qobject_cast<const QLineEdit *>(control->widget());
    const auto found = texts.find(control->Name());
    if (!edit || found == texts.end()) continue;
    for (const QString &text : found->second)
      if (QFontMetrics(edit->font()).horizontalAdvance(text) > roomIn(*edit))
        cuts << QStringLiteral("%1(%2) \"%3\"").arg(control->Name()).arg(control->Index()).arg(text);
  }
  return cuts.join(QStringLiteral(", ")).toStdString();
}

// Clock texts with the English symbols and with the longer ones of other regions
// ("a. m." in Spanish), which the main window's boxes also hold.
const QStringList clockTexts{"12:00 AM", "08:48 PM", "12:00 a. m.", "08:48 p. m."};

TEST_F(CompanionFixture, EveryValueTheDataWindowShowsFitsItsBox) {
  start();
  const QStringList sun = clockTexts + QStringList{"No Rise", "No Set", "Stays Up", "Stays Down"};
  const QStringList moon = clockTexts + QStringList{"No moonrise", "No moonset", "Stays Up",
                                                    "Stays Down"};
  const QStringList period = clockTexts + QStringList{"Can't Calc"};
  // Text2 and Text3 hold the sun in index 0 and the moon in index 1; the moon's texts are
  // the longer ones, so both are measured with them.
  EXPECT_EQ(cutBoxes(st(), {{"Text2", sun + moon},
                            {"Text3", sun + moon},
                            {"Text10", {"24 hrs", "00 : 00", "23 : 59"}},
                            {"Text9", {"29", "30"}},
                            {"Text4", period},
                            {"Text5", period},
                            {"Text7", period},
                            {"Text8", period}}),
            "");
}

TEST_F(CompanionFixture, EveryTextFitsTheDataWindow) {
  start();
  st().Label14.setVisible(true);
  st().Label14.setCaption(QStringLiteral("Full Moon:  12:48 PM"));
  EXPECT_EQ(clipped(st()), "");
}

TEST_F(CompanionFixture, EveryTextFitsTheAlarmWindowForADayAheadAndForToday) {
  store({{SettingKeys::runalarm, "True"}, {SettingKeys::daytype, "3"}});
  start();
  Form1 &a = alarm();
  a.Label2(0).setCaption(QStringLiteral("15"));
  EXPECT_EQ(clipped(a), "");
  a.Label2(0).setCaption(QStringLiteral("0"));
  ActivationTracker::formActivated(a);
  EXPECT_EQ(a.Label10.Caption(), "day");
  EXPECT_EQ(clipped(a), "");
}

TEST_F(CompanionFixture, EveryTextFitsTheAboutBox) {
  start();
  st().mOpts_Click(3);
  EXPECT_EQ(clipped(windows().aboutBox.get()), "");
}

} // namespace
