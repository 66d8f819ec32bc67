// Every text of the companion's windows fits its control at the design size, with the
// longest texts the windows ever show.
#include "companion_fixture.h"

#include <QAbstractButton>
#include <QLabel>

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
  EXPECT_EQ(clipped(module().aboutBox()), "");
}

} // namespace
