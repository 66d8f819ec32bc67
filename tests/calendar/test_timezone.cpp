// The settings panel's time zone: the computer's offset and zone name, the half-hour
// spinner with its wrap, Enter in the offset box, the daylight-saving box, and the switch
// between the computer's offset and a custom one.
#include "form1_fixture.h"

#include "tests/support/controls_input.h"

using namespace quillmere;

namespace {

// Plants a made-up zone in the test platform, brings it into the settings panel, then steps, types
// or ticks and checks the result. The panel ends in one of two states, the computer's offset with
// its zone name or a custom offset. The flag timebol, the text of Text16 and the enabled state of
// Text16 and Check3 tell the two apart. Tests that show the computer's offset without calling
// setZone rely on a zone ten hours east in standard time.
const QString standardName = QStringLiteral("AUS Eastern Standard Time");
const QString daylightName = QStringLiteral("AUS Eastern Daylight Time");

class TimeZoneTest : public Form1Fixture {
protected:
  // A zone `standardMinutes` east of Greenwich, with an hour of daylight saving that is in
  // force or not.
  void setZone(int state, int standardMinutes, const QString &standard = standardName,
               const QString &daylight = daylightName) {
    TimeZoneInformation info;
    // Bias is the minutes to add to local time to reach UTC, so east of Greenwich is negative: 600
    // minutes east gives -600, and -660 with the daylight hour.
    info.Bias = -standardMinutes;
    info.StandardName = standard;
    info.DaylightName = daylight;
    info.DaylightBias = -60;
    platform.timeZone.set(state, info);
  }

  // The panel showing the computer's offset, as after an activation.
  void showComputersOffset() {
    Form1 &f = form();
    // The zone is read first because the next line uses zoneoffsethours, and value has to be set
    // before gmtadj applies it.
    f.ZoneOffsetMinutes();
    f.value = Form1::numberText(f.zoneoffsethours);
    f.gmtadj();
  }

  void expectComputersOffset(const QString &offset, const QString &name) {
    Form1 &f = form();
    EXPECT_EQ(f.Text17.Text(), offset);
    EXPECT_EQ(f.Text16.Text(), name);
    EXPECT_TRUE(f.Text16.Enabled());
    EXPECT_TRUE(f.Check3.Enabled());
    EXPECT_FALSE(f.timebol);
  }

  void expectCustom(const QString &offset) {
    Form1 &f = form();
    EXPECT_EQ(f.Text17.Text(), offset);
    EXPECT_EQ(f.Text16.Text(), "Custom");
    EXPECT_FALSE(f.Text16.Enabled());
    EXPECT_FALSE(f.Check3.Enabled());
    EXPECT_TRUE(f.timebol);
  }
};

TEST(NumberText, ShortestFormWithAPoint) {
  // Negative zero has to lose its sign, and 0.1 * 3, stored as slightly more than 0.3, has to
  // print as 0.3.
  const std::pair<double, const char *> cases[] = {
      {10, "10"},  {9.5, "9.5"},     {-3.5, "-3.5"}, {5.75, "5.75"},
      {-0.0, "0"}, {0.1 * 3, "0.3"}, {-12, "-12"},   {13.75, "13.75"},
  };
  for (const auto &[number, text] : cases)
    EXPECT_EQ(Form1::numberText(number), text) << number;
}

struct StepCase {
  const char *start;
  bool up;
  const char *after;
  bool plus;
};

TEST_F(TimeZoneTest, SpinnerStepsByHalfHoursAndWrapsAtTheEnds) {
  // The ends join: one step down from -12 gives 13, one up from 13 gives -12. The leading number
  // counts, so "  4.5 h" steps down to 4 and "abc" is taken as 0. No result may be 10 here, since
  // that is the computer's offset and would end the custom state.
  const StepCase cases[] = {
      {"-12", false, "13", true},     {"13", true, "-12", false}, {"12.5", true, "13", true},
      {"-11.5", false, "-12", false}, {"0.5", false, "0", false}, {"0", true, "0.5", true},
      {"-0.5", true, "0", false},     {"abc", true, "0.5", true}, {"  4.5 h", false, "4", true},
  };
  showComputersOffset();
  for (const StepCase &c : cases) {
    SCOPED_TRACE(c.start);
    form().Text17.setText(QString::fromLatin1(c.start));
    if (c.up)
      clickUp(form().UpDown11);
    else
      clickDown(form().UpDown11);
    expectCustom(QString::fromLatin1(c.after));
    EXPECT_EQ(form().Label17.Visible(), c.plus);
    EXPECT_EQ(form().ActiveControl(), &form().UpDown1);
  }
}

TEST_F(TimeZoneTest, SteppingBackToTheComputersOffsetRestoresItsName) {
  showComputersOffset();
  expectComputersOffset(QStringLiteral("10"), standardName);

  // Disabled beforehand, so that finding it enabled below proves the step did it.
  form().Command2.setEnabled(false);
  clickUp(form().UpDown11);
  expectCustom(QStringLiteral("10.5"));
  EXPECT_TRUE(form().Label17.Visible());
  EXPECT_TRUE(form().Command2.Enabled());

  clickDown(form().UpDown11);
  expectComputersOffset(QStringLiteral("10"), standardName);
  EXPECT_TRUE(form().Label17.Visible());
}

TEST_F(TimeZoneTest, QuarterHourZoneIsShownAsItIs) {
  // 345 minutes are 5.75 hours. A step adds half an hour without rounding to a half-hour grid,
  // hence 6.25 and 6.75.
  setZone(TimeZoneUnknown, 345, QStringLiteral("Nepal Standard Time"));
  showComputersOffset();
  expectComputersOffset(QStringLiteral("5.75"), QStringLiteral("Nepal Standard Time"));

  clickUp(form().UpDown11);
  expectCustom(QStringLiteral("6.25"));
  clickUp(form().UpDown11);
  expectCustom(QStringLiteral("6.75"));

  form().Text17.setText(QStringLiteral("5.75"));
  int key = KeyCodes::Return;
  form().Text17_KeyPress(key);
  expectComputersOffset(QStringLiteral("5.75"), QStringLiteral("Nepal Standard Time"));
}

struct EnterCase {
  const char *typed;
  const char *after;
  bool plus;
  bool custom;
};

TEST_F(TimeZoneTest, EnterAppliesTheNumberTheBoxBeginsWith) {
  // Numbers are compared by value, so "10.0" matches the computer's 10. Past an end the offset
  // jumps to the other end: 13.5 becomes -12, and -12.5 becomes 13.
  const EnterCase cases[] = {
      {"abc", "0", false, true},    {" 7.5xyz", "7.5", true, true}, {"10.0", "10", true, false},
      {"13.5", "-12", false, true}, {"-12.5", "13", true, true},    {"", "0", false, true},
  };
  showComputersOffset();
  for (const EnterCase &c : cases) {
    SCOPED_TRACE(c.typed);
    form().Text17.setText(QString::fromLatin1(c.typed));
    form().Text17.SetFocus();
    pressKey(form().Text17, Qt::Key_Return);
    if (c.custom)
      expectCustom(QString::fromLatin1(c.after));
    else
      expectComputersOffset(QString::fromLatin1(c.after), standardName);
    EXPECT_EQ(form().Label17.Visible(), c.plus);
    EXPECT_EQ(form().ActiveControl(), &form().UpDown11);
  }
}

TEST_F(TimeZoneTest, OtherKeysOnlyEditTheBox) {
  showComputersOffset();
  form().Text17.SetFocus();
  typeText(form().Text17, QStringLiteral("5"));
  // The digit joins the old text, 10 to 105, and stays although it is out of range, because typing
  // alone applies nothing.
  EXPECT_EQ(form().Text17.Text(), "105");
  EXPECT_EQ(form().Text16.Text(), standardName);
  EXPECT_FALSE(form().timebol);
}

struct DaylightCase {
  int state;
  bool ticked;
  const char *offset;
  QString name;
};

TEST_F(TimeZoneTest, DaylightBoxChoosesBetweenStandardAndDaylightOffset) {
  // The tick adds the hour only while daylight saving is in force: (600 + 60) / 60 = 11. In
  // standard time a ticked box still gives 10.
  const DaylightCase cases[] = {
      {TimeZoneDaylight, false, "10", standardName}, {TimeZoneDaylight, true, "11", daylightName},
      {TimeZoneStandard, false, "10", standardName}, {TimeZoneStandard, true, "10", standardName},
      {TimeZoneInvalid, true, "0", QString()},
  };
  for (const DaylightCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << (c.ticked ? " ticked" : " cleared"));
    setZone(c.state, 600);
    // Start from the other tick, so that the box changes and runs its handler.
    form().Check3.setValue(c.ticked ? 0 : 1);
    // Disabled so that the handler has to enable it again.
    form().Text16.setEnabled(false);
    form().Check3.setValue(c.ticked ? 1 : 0);
    EXPECT_EQ(form().Text17.Text(), c.offset);
    EXPECT_EQ(form().Text16.Text(), c.name);
    EXPECT_TRUE(form().Text16.Enabled());
  }
}

TEST_F(TimeZoneTest, DaylightBoxLeavesSignAndCustomSwitchForTheNextAdjust) {
  setZone(TimeZoneDaylight, 600);
  // These lines fake a custom negative offset. The text turning to 10 proves the handler ran.
  form().Text17.setText(QStringLiteral("-3"));
  form().Label17.setVisible(false);
  form().timebol = true;
  form().Check3.setValue(0);
  EXPECT_EQ(form().Text17.Text(), "10");
  EXPECT_FALSE(form().Label17.Visible());
  EXPECT_TRUE(form().timebol);
}

} // namespace
