// The settings panel: loading it from the shared settings, checking and saving it, its
// buttons, the alarm controls and the coordinate and letter spinners.
#include "form1_fixture.h"

#include "platform/settings_keys.h"
#include "tests/support/controls_input.h"
#include "tests/support/read_only_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace quillmere;

namespace {

const QString zoneName = QStringLiteral("AUS Eastern Standard Time");
const QString noNameMessage = QStringLiteral(
    "No name has been entered for your location. Please enter a name.\r\n"
    "If this is the first time you are using this program, please enter your location "
    "coordinates by selecting  | Settings | Program Settings | on the menu bar");
// Messages are compared whole, so the trailing space here counts as part of the expected text.
const QString invalidMessage =
    QStringLiteral("Please use only Numeric characters in these boxes. ");
// The line breaks here are a lone \r, while the missing-name message uses \r\n; an exact
// comparison fails if either is changed.
const QString negativeMessage = QStringLiteral(
    "Negative values for latitude and longitude are not valid.\r"
    "Some publications may represent latitude & longitude as negative values. Usually the "
    "Southern Hemisphere and longitudes West of Greenwich are represented this way.\r"
    "Please use the (N or S) or (W or E) settings to correct this problem.");

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray contentsOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SettingsPanelTest : public Form1Fixture {
protected:
  // The fallback text tells a key that was never written apart from one stored with an empty
  // value.
  QString shared(const char *key) {
    return store().GetSetting(SharedSettings, QString::fromLatin1(key), "(missing)");
  }
  void storeShared(const char *key, const char *text) {
    store().SaveSetting(SharedSettings, QString::fromLatin1(key), QString::fromLatin1(text));
  }
  // Takes latdeg alone as the sign of a save, so it means something only in a test that has not
  // itself stored that key or saved successfully before.
  bool nothingSaved() { return shared(SettingKeys::latdeg) == "(missing)"; }
  // Hands out the live list: boxes shown later appear in it, and clearing platform.messages.shown
  // empties it.
  const QList<MessageBoxRequest> &shown() { return platform.messages.shown; }

  // The panel as the computer's zone and a named location at 39 30 S, 150 0 E fill it.
  void fillValidPanel() {
    Form1 &f = form();
    // settings() has to come first because it loads the stored values into the boxes and would
    // overwrite the texts set below. The zone boxes Text17 and Text16 are left as it filled them.
    f.settings();
    f.Combo3.setText(QStringLiteral("Lake"));
    f.Text30.setText(QStringLiteral("39"));
    f.Text20.setText(QStringLiteral("30"));
    f.Text40.setText(QStringLiteral("S"));
    f.Text15.setText(QStringLiteral("150"));
    f.Text14.setText(QStringLiteral("0"));
    f.Text13.setText(QStringLiteral("E"));
  }

  // Gives null when the name does not belong to a text box. Callers dereference the result
  // directly, so names in the case tables must be those of text boxes.
  TextBox *box(const char *name) {
    return dynamic_cast<TextBox *>(form().control(QString::fromLatin1(name)));
  }

  // The shared settings' keys in the order the store first received them.
  QStringList sharedKeysInFileOrder() {
    QFile file(store().filePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList keys;
    bool inShared = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
      if (line.startsWith(QLatin1Char('['))) {
        // Each section header sets the flag anew, so keys of other sections are left out even if
        // they follow the shared ones. The escaped text matches a single backslash in the file.
        inShared = line == QStringLiteral("[Quillwatch\\Settings]");
        continue;
      }
      // Cuts at the first equals sign only, so "latdeg=12" gives "latdeg" and a value that
      // contains the sign does no harm.
      if (inShared && line.contains(QLatin1Char('='))) keys << line.section(QLatin1Char('='), 0, 0);
    }
    return keys;
  }
};

TEST_F(SettingsPanelTest, MissingNameIsTheFirstCheck) {
  form().settings();
  form().Combo3.setText(QString());
  // 200 degrees would be refused too. One box about the name, with 200 still in place, shows that
  // the check stopped before it reached the latitude, since a range rejection empties its box.
  form().Text30.setText(QStringLiteral("200"));
  form().checklatlon();
  ASSERT_EQ(shown().size(), 1);
  EXPECT_EQ(shown()[0], (MessageBoxRequest{noNameMessage, MessageIcon::Critical, MessageButtons::Ok,
                                           QStringLiteral("Quillmere")}));
  EXPECT_TRUE(nothingSaved());
  EXPECT_EQ(form().Text30.Text(), "200");
}

// There are two kinds of rejection: a blank or out-of-range value leaves the box empty and
// focused, while invalid characters leave both the text and the focus as they were. The last two
// fields tell them apart.
struct RejectCase {
  const char *box;
  const char *typed;
  QString message;
  const char *title;
  const char *boxAfter;
  bool focusInBox;
};

// The name goes in twice and brings its own full stop: "Time Zone." gives "No value was entered
// for Time Zone. Please re-enter the Time Zone."
QString blank(const char *name) {
  const QString n = QString::fromLatin1(name);
  return QStringLiteral("No value was entered for ") + n + QStringLiteral(" Please re-enter the ") +
         n;
}

TEST_F(SettingsPanelTest, EachRejectionShowsItsMessageAndSavesNothing) {
  const QString lat =
      QStringLiteral("Latitude is greater than 89 degrees. Please re-enter latitude between 0-89");
  const QString lon = QStringLiteral(
      "Longitude is greater than 179 degrees. Please re-enter longitude between 0-179");
  const QString latMin = QStringLiteral(
      "Latitude minutes is greater than 59. Please re-enter latitude minutes between 0 - 59");
  const QString lonMin = QStringLiteral(
      "Longitude minutes is greater than 59. Please re-enter longitude minutes between 0 - 59");
  const QString zone = QStringLiteral(
      "Time zone is not within GMT standard. Please re-enter time zone between -12 and +13");
  const char *blankTitle = " Settings Entry Is Blank";
  const char *invalidTitle = " Invalid Characters Used";
  // A number too large for any variable, and one that never ends on the low side.
  const std::string huge = "1" + std::string(400, '0');
  const std::string hugeNegative = "-" + huge;
  // Some rows point into huge and hugeNegative through c_str(), so both strings must be complete
  // before the table and outlive it. The values sit close to the limits: 89.5 is refused although
  // its whole part is allowed, and 1e1 is refused for its letter although it could be read as 10.
  const RejectCase cases[] = {
      {"Text17", "", blank("Time Zone."), blankTitle, "", true},
      {"Text30", "", blank("Latitude Degrees."), blankTitle, "", true},
      {"Text15", "", blank("Longitude Degrees."), blankTitle, "", true},
      {"Text14", "", blank("Longitude minutes."), blankTitle, "", true},
      {"Text20", "", blank("Latitude minutes."), blankTitle, "", true},
      {"Text30", "90", lat, "Quillmere", "", true},
      {"Text30", "89.5", lat, "Quillmere", "", true},
      {"Text15", "180", lon, "Quillmere", "", true},
      {"Text20", "60", latMin, "Quillmere", "", true},
      {"Text14", "59.01", lonMin, "Quillmere", "", true},
      {"Text17", "13.5", zone, "Quillmere", "", true},
      {"Text17", "-12.5", zone, "Quillmere", "", true},
      {"Text17", "14", zone, "Quillmere", "", true},
      {"Text30", "4a", invalidMessage, invalidTitle, "4a", false},
      {"Text14", "1e1", invalidMessage, invalidTitle, "1e1", false},
      {"Text17", "10x", invalidMessage, invalidTitle, "10x", false},
      {"Text17", " ", invalidMessage, invalidTitle, " ", false},
      // Texts that read as an infinite number, as none, or that overflow.
      {"Text30", huge.c_str(), invalidMessage, invalidTitle, huge.c_str(), false},
      {"Text15", hugeNegative.c_str(), invalidMessage, invalidTitle, hugeNegative.c_str(), false},
      {"Text17", huge.c_str(), invalidMessage, invalidTitle, huge.c_str(), false},
      {"Text20", "inf", invalidMessage, invalidTitle, "inf", false},
      {"Text17", "nan", invalidMessage, invalidTitle, "nan", false},
      {"Text17", "\r\n5", invalidMessage, invalidTitle, "\r\n5", false},
  };
  for (const RejectCase &c : cases) {
    SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
    // The list keeps growing across cases, so it is emptied for the count of exactly one box below
    // to hold.
    platform.messages.shown.clear();
    // Refilling undoes what the previous case left behind, so the box under test holds the only
    // bad value.
    fillValidPanel();
    // Focus is parked on a button first; if the box has it afterwards, checklatlon must have moved
    // it there.
    form().Command1.SetFocus();
    TextBox &target = *box(c.box);
    target.setText(QString::fromLatin1(c.typed));
    form().checklatlon();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0], (MessageBoxRequest{c.message, MessageIcon::Critical, MessageButtons::Ok,
                                             QString::fromLatin1(c.title)}));
    EXPECT_EQ(target.Text(), c.boxAfter);
    // Checked in both directions: a case with invalid characters fails if the focus does move to
    // the box.
    EXPECT_EQ(form().ActiveControl() == &target, c.focusInBox);
    EXPECT_TRUE(nothingSaved());
  }
}

TEST_F(SettingsPanelTest, BoundsPass) {
  struct PassCase {
    const char *box, *typed, *key, *saved;
  };
  // Each limit itself is allowed, at both ends for the time zone. The last row shows the zone
  // being tidied before it is stored: " 9.50" loses its space and its final zero and becomes
  // "9.5".
  const PassCase cases[] = {
      {"Text30", "89", SettingKeys::latdeg, "89"}, {"Text15", "179", SettingKeys::londeg, "179"},
      {"Text20", "59", SettingKeys::latmin, "59"}, {"Text14", "59", SettingKeys::lonmin, "59"},
      {"Text17", "13", SettingKeys::gmt, "13"},    {"Text17", "-12", SettingKeys::gmt, "-12"},
      {"Text30", "0", SettingKeys::latdeg, "0"},   {"Text17", " 9.50", SettingKeys::gmt, "9.5"},
  };
  for (const PassCase &c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    fillValidPanel();
    box(c.box)->setText(QString::fromLatin1(c.typed));
    form().checklatlon();
    // The list is not cleared between cases because no case may show a box; once one does, the
    // later cases fail here as well.
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(shared(c.key), c.saved);
  }
}

TEST_F(SettingsPanelTest, NegativeCoordinatesTurnIntoTheirAbsoluteValues) {
  fillValidPanel();
  form().Text14.setText(QStringLiteral("-5"));
  form().Text30.setText(QStringLiteral("-39.5"));
  // A time zone may be negative, so this value has to survive while the two negative coordinates
  // lose their signs.
  form().Text17.setText(QStringLiteral("-3.5"));
  form().checklatlon();
  // Two boxes hold negative values, yet one message covers both.
  ASSERT_EQ(shown().size(), 1);
  EXPECT_EQ(shown()[0],
            (MessageBoxRequest{negativeMessage, MessageIcon::Critical, MessageButtons::Ok,
                               QStringLiteral(" Negative Values - Use (N or S) or (W or E)")}));
  EXPECT_EQ(form().Text14.Text(), "5");
  EXPECT_EQ(form().Text20.Text(), "30");
  EXPECT_EQ(form().Text15.Text(), "150");
  // The fraction is still there because cutting to whole degrees belongs to a successful save, and
  // this check ended without one.
  EXPECT_EQ(form().Text30.Text(), "39.5");
  EXPECT_EQ(form().Text17.Text(), "-3.5");
  EXPECT_TRUE(nothingSaved());
}

TEST_F(SettingsPanelTest, SavingNormalisesAndWritesEveryKeyInOrder) {
  fillValidPanel();
  // Coordinates are cut, not rounded: 12.7 is saved as 12 and " 30.99 " as 30. The zone keeps its
  // fraction, so 9.5 stays 9.5.
  form().Text30.setText(QStringLiteral("12.7"));
  form().Text20.setText(QStringLiteral(" 30.99 "));
  form().Text17.setText(QStringLiteral("9.5"));
  form().Option1.setValue(true);
  form().Combo2.setListIndex(2);
  form().Check2.setValue(0);
  form().Text12.setText(QStringLiteral("7"));
  form().checklatlon();
  EXPECT_TRUE(shown().isEmpty());

  // The order of the rows matters: it is the order in which the keys must reach the file, and it
  // is compared below. A key added to the save needs a row here at the same position.
  const std::pair<const char *, const char *> saved[] = {
      {SettingKeys::runalarm, "True"},   {SettingKeys::showmoon, "1"},
      {SettingKeys::showfish, "0"},      {SettingKeys::daytype, "2"},
      {SettingKeys::daysinadvance, "7"}, {SettingKeys::latdeg, "12"},
      {SettingKeys::londeg, "150"},      {SettingKeys::latmin, "30"},
      {SettingKeys::lonmin, "0"},        {SettingKeys::gmtv, "True"},
      {SettingKeys::gmt, "9.5"},         {SettingKeys::NorS, "S"},
      {SettingKeys::WorE, "E"},          {SettingKeys::daylight, "1"},
      {SettingKeys::custom, "True"},     {SettingKeys::currentloc, "Lake"},
  };
  QStringList order;
  for (const auto &[key, text] : saved) {
    EXPECT_EQ(shared(key), text) << key;
    order << QString::fromLatin1(key);
  }
  // Comparing the whole list also catches an extra key in the shared section. It relies on the
  // store having no shared keys before this save.
  EXPECT_EQ(sharedKeysInFileOrder(), order);
  EXPECT_EQ(form().Text30.Text(), "12");
  // 9.5 is not the computer's offset of 10, so the zone counts as the user's own: its name becomes
  // "Custom" and the custom key is stored as True.
  EXPECT_EQ(form().Text16.Text(), "Custom");
}

TEST_F(SettingsPanelTest, DeactivatedAlarmIsStoredAsOff) {
  const std::pair<bool, const char *> cases[] = {{true, "True"}, {false, "False"}};
  for (const auto &[activated, stored] : cases) {
    // In the second pass settings() reloads the "True" that the first pass stored, so "False" can
    // only come from choosing Option2 and saving again.
    fillValidPanel();
    (activated ? form().Option1 : form().Option2).setValue(true);
    form().checklatlon();
    EXPECT_EQ(shared(SettingKeys::runalarm), stored);
  }
}

TEST_F(SettingsPanelTest, EmptyStoreLoadsTheDefaultsAndTheComputersZone) {
  // Switched off beforehand so that the last expectation proves settings() enables it.
  form().Command2.setEnabled(false);
  form().settings();
  Form1 &f = form();
  EXPECT_TRUE(f.Option2.Value());
  EXPECT_FALSE(f.Option1.Value());
  EXPECT_EQ(f.Combo2.Text(), "Good & Excellent Days");
  EXPECT_EQ(f.Text12.Text(), "2");
  EXPECT_EQ(f.Check1.Value(), 1);
  EXPECT_EQ(f.Check2.Value(), 1);
  EXPECT_EQ(f.Check3.Value(), 1);
  // With nothing stored, the coordinates fall back to 0 N, 0 W, while the offset and zone name
  // come from the computer's zone that the fixture sets.
  const std::pair<const char *, const char *> boxes[] = {
      {"Text30", "0"}, {"Text20", "0"}, {"Text40", "N"},  {"Text15", "0"},
      {"Text14", "0"}, {"Text13", "W"}, {"Text17", "10"}, {"Text16", "AUS Eastern Standard Time"},
  };
  for (const auto &[name, text] : boxes)
    EXPECT_EQ(box(name)->Text(), text) << name;
  // Label17, timebol and the enabled state of Text16 go together for the computer's zone.
  // StoredValuesFillThePanel expects the opposite of all three, with custom stored as True and
  // gmtv as False.
  EXPECT_TRUE(f.Label17.Visible());
  EXPECT_FALSE(f.timebol);
  EXPECT_TRUE(f.Text16.Enabled());
  for (Control *control : f.alarmControls())
    EXPECT_FALSE(control->Enabled()) << control->Name().toStdString();
  EXPECT_TRUE(f.Command2.Enabled());
}

TEST_F(SettingsPanelTest, StoredValuesFillThePanel) {
  // The texts and values expected below differ from those an empty store gives, so a key that is
  // not read shows up as a default.
  const std::pair<const char *, const char *> values[] = {
      {SettingKeys::runalarm, "True"},   {SettingKeys::showmoon, "0"},
      {SettingKeys::showfish, "1"},      {SettingKeys::daytype, "3"},
      {SettingKeys::daysinadvance, "9"}, {SettingKeys::custom, "True"},
      {SettingKeys::latdeg, "39"},       {SettingKeys::londeg, "150"},
      {SettingKeys::latmin, "30"},       {SettingKeys::lonmin, "5"},
      {SettingKeys::gmt, "-3.5"},        {SettingKeys::gmtv, "False"},
      {SettingKeys::NorS, "S"},          {SettingKeys::WorE, "E"},
      {SettingKeys::daylight, "0"},
  };
  // Everything is stored before settings() runs, because the panel takes its values from the store
  // at that call.
  for (const auto &[key, text] : values)
    storeShared(key, text);
  form().settings();
  Form1 &f = form();
  EXPECT_TRUE(f.Option1.Value());
  EXPECT_EQ(f.Check1.Value(), 0);
  EXPECT_EQ(f.Check3.Value(), 0);
  EXPECT_EQ(f.Combo2.Text(), "All Days");
  EXPECT_EQ(f.Text12.Text(), "9");
  const std::pair<const char *, const char *> boxes[] = {
      {"Text30", "39"}, {"Text20", "30"}, {"Text40", "S"},    {"Text15", "150"},
      {"Text14", "5"},  {"Text13", "E"},  {"Text17", "-3.5"}, {"Text16", "Custom"},
  };
  for (const auto &[name, text] : boxes)
    EXPECT_EQ(box(name)->Text(), text) << name;
  EXPECT_FALSE(f.Label17.Visible());
  EXPECT_TRUE(f.timebol);
  EXPECT_FALSE(f.Text16.Enabled());
  EXPECT_FALSE(f.Check3.Enabled());
  for (Control *control : f.alarmControls())
    EXPECT_TRUE(control->Enabled()) << control->Name().toStdString();

  // Switching the alarm off by the store disables its controls again at the next load.
  storeShared(SettingKeys::runalarm, "False");
  f.settings();
  EXPECT_TRUE(f.Option2.Value());
  for (Control *control : f.alarmControls())
    EXPECT_FALSE(control->Enabled()) << control->Name().toStdString();
}

TEST_F(SettingsPanelTest, StoredTextsThatAreNoSwitchOrChoiceGiveTheDefaults) {
  // "maybe" is neither True nor False, so each switch must fall back to the state it has with an
  // empty store.
  for (const char *key : {SettingKeys::runalarm, SettingKeys::custom, SettingKeys::gmtv})
    storeShared(key, "maybe");
  // 7 is a number but neither a check box state nor one of the day choices, so it must not reach
  // the controls. Both fall back to 1.
  for (const char *key : {SettingKeys::showmoon, SettingKeys::daytype})
    storeShared(key, "7");
  form().settings();
  EXPECT_TRUE(form().Option2.Value());
  EXPECT_FALSE(form().timebol);
  EXPECT_TRUE(form().Label17.Visible());
  EXPECT_EQ(form().Check1.Value(), 1);
  EXPECT_EQ(form().Combo2.ListIndex(), 1);
}

TEST_F(SettingsPanelTest, OptionButtonsSwitchTheAlarmControls) {
  Form1 &f = form();
  // The third round enables the controls again after they were disabled, so the switch is tested
  // in both directions from a known state.
  for (const bool activated : {true, false, true}) {
    // Reset in each round, so that each click has to enable the button by itself.
    f.Command2.setEnabled(false);
    clickControl(activated ? f.Option1 : f.Option2);
    for (Control *control : f.alarmControls())
      EXPECT_EQ(control->Enabled(), activated) << control->Name().toStdString();
    EXPECT_TRUE(f.Command2.Enabled());
  }
}

TEST_F(SettingsPanelTest, EveryEditEnablesApply) {
  Form1 &f = form();
  for (const char *name :
       {"Text12", "Text13", "Text14", "Text15", "Text17", "Text20", "Text30", "Text40"}) {
    f.Command2.setEnabled(false);
    // In the number boxes checklatlon would refuse "x", but a change of text alone has to enable
    // the button, before any check.
    box(name)->setText(QStringLiteral("x"));
    EXPECT_TRUE(f.Command2.Enabled()) << name;
  }
  f.Command2.setEnabled(false);
  chooseItem(f.Combo2, 3);
  EXPECT_TRUE(f.Command2.Enabled());
  // Choosing a day type also passes the focus on to the spinner UpDown1.
  EXPECT_EQ(f.ActiveControl(), &f.UpDown1);
}

struct WrapCase {
  const char *spinner;
  const char *box;
  const char *start;
  bool up;
  const char *after;
};

TEST_F(SettingsPanelTest, CoordinateSpinnersGoRoundAtTheirEnds) {
  // Going past either end lands on the other: 89 up gives 0, and 0 down gives 89. The rows from 40
  // and from 89 in Text15 test a plain step; the second also shows that longitude does not stop at
  // the latitude limit.
  const WrapCase cases[] = {
      {"UpDown9", "Text30", "89", true, "0"},   {"UpDown9", "Text30", "0", false, "89"},
      {"UpDown9", "Text30", "40", true, "41"},  {"UpDown6", "Text20", "59", true, "0"},
      {"UpDown6", "Text20", "0", false, "59"},  {"UpDown7", "Text15", "179", true, "0"},
      {"UpDown7", "Text15", "0", false, "179"}, {"UpDown7", "Text15", "89", true, "90"},
      {"UpDown8", "Text14", "59", true, "0"},   {"UpDown8", "Text14", "0", false, "59"},
  };
  for (const WrapCase &c : cases) {
    SCOPED_TRACE(std::string(c.spinner) + " from " + c.start);
    auto &spinner = *dynamic_cast<UpDown *>(form().control(QString::fromLatin1(c.spinner)));
    // The start value is typed into the box, so the spinner has to count from the text there and
    // not from a position left by an earlier case.
    box(c.box)->setText(QString::fromLatin1(c.start));
    // This must come after the text is set, because that edit enables the button too and would
    // hide whether the spinner does.
    form().Command2.setEnabled(false);
    if (c.up)
      clickUp(spinner);
    else
      clickDown(spinner);
    EXPECT_EQ(box(c.box)->Text(), c.after);
    EXPECT_EQ(form().ActiveControl(), &spinner);
    EXPECT_TRUE(form().Command2.Enabled());
  }
}

TEST_F(SettingsPanelTest, LetterSpinnersToggleOnEveryStep) {
  struct Letters {
    UpDown &spinner;
    TextBox &box;
    const char *first, *second;
  };
  const Letters letters[] = {{form().UpDown10, form().Text40, "N", "S"},
                             {form().UpDown5, form().Text13, "W", "E"}};
  for (const Letters &l : letters) {
    // Starts from a text that is neither letter, for which the first step must give N or W.
    l.box.setText(QStringLiteral("?"));
    clickUp(l.spinner);
    EXPECT_EQ(l.box.Text(), l.first);
    // Twelve steps one way run past the end of the spinner's range; each still toggles.
    for (int step = 1; step <= 12; ++step) {
      clickUp(l.spinner);
      // From N, step 1 gives S, step 2 gives N, and so on, so odd steps show the second letter and
      // step 12 ends on the first.
      EXPECT_EQ(l.box.Text(), step % 2 ? l.second : l.first) << step;
    }
    // The box holds the first letter again here, so a step down must give the second: the
    // direction makes no difference.
    clickDown(l.spinner);
    EXPECT_EQ(l.box.Text(), l.second);
    EXPECT_EQ(form().ActiveControl(), &l.spinner);
  }
}

TEST_F(SettingsPanelTest, ProgramSettingsShowsThePanelAndCancelClosesIt) {
  Form1 &f = form();
  f.settings();
  // Made visible by hand so that the menu item has something to hide.
  f.Text18.setVisible(true);
  chooseMenuItem(f.mnualarm);
  EXPECT_FALSE(f.MSChart1(0).Visible());
  EXPECT_FALSE(f.Text18.Visible());
  // The menu item stays disabled while the panel is open and is enabled again when it closes.
  EXPECT_FALSE(f.mnualarm.Enabled());

  f.Combo3.setText(QStringLiteral("Lake"));
  f.Text30.setText(QStringLiteral("45"));
  f.Command2.setEnabled(false);
  // Cancel only closes the panel. The typed 45 stays in its box, nothing is checked or stored, and
  // the button switched off above is enabled again.
  clickControl(f.Command5);
  EXPECT_TRUE(f.MSChart1(0).Visible());
  EXPECT_TRUE(f.mnualarm.Enabled());
  EXPECT_TRUE(f.Command2.Enabled());
  EXPECT_EQ(f.Text30.Text(), "45");
  EXPECT_TRUE(nothingSaved());
  EXPECT_TRUE(shown().isEmpty());
}

TEST_F(SettingsPanelTest, ApplySavesAndRefreshesWithThePanelOpen) {
  showDate(21, 3, 1999);
  // The boxes are filled before the panel is opened. That 39 is then saved from an empty store
  // shows that opening it does not load the stored values over them.
  fillValidPanel();
  chooseMenuItem(form().mnualarm);
  clickControl(form().Command2);
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_EQ(shared(SettingKeys::latdeg), "39");
  // 39 degrees 30 minutes is 39 + 30/60 = 39.5, negative for S; an eastern longitude stays
  // positive.
  EXPECT_DOUBLE_EQ(state().place.latitude, -39.5);
  EXPECT_DOUBLE_EQ(state().place.longitude, 150);
  EXPECT_DOUBLE_EQ(state().place.Gmt, 10);
  EXPECT_FALSE(form().MSChart1(0).Visible());
  EXPECT_FALSE(form().mnualarm.Enabled());
}

TEST_F(SettingsPanelTest, OkSavesRefreshesAndClosesEvenAfterARejection) {
  showDate(21, 3, 1999);
  fillValidPanel();
  chooseMenuItem(form().mnualarm);
  clickControl(form().Command4);
  EXPECT_EQ(shared(SettingKeys::lonmin), "0");
  EXPECT_TRUE(form().MSChart1(0).Visible());
  EXPECT_TRUE(form().mnualarm.Enabled());
  EXPECT_TRUE(form().Command2.Enabled());

  // 91 degrees: the range message, nothing saved, and the refresh shows the stored 39.
  chooseMenuItem(form().mnualarm);
  form().Text30.setText(QStringLiteral("91"));
  clickControl(form().Command4);
  // Only the save complains; the refresh after it works from the valid stored values and adds no
  // second box.
  ASSERT_EQ(shown().size(), 1);
  // The first 28 characters include the limit 89, which is enough to tell this message from the
  // one about latitude minutes.
  EXPECT_EQ(shown()[0].text.left(28), "Latitude is greater than 89 ");
  EXPECT_EQ(shared(SettingKeys::latdeg), "39");
  EXPECT_EQ(form().Text30.Text(), "39");
  EXPECT_TRUE(form().MSChart1(0).Visible());
}

TEST_F(SettingsPanelTest, EmptyNameIsAnnouncedTwiceByApply) {
  showDate(21, 3, 1999);
  form().settings();
  // The name is empty because nothing is stored. The save reports it, and the refresh that follows
  // runs into the same check and reports it again.
  clickControl(form().Command2);
  ASSERT_EQ(shown().size(), 2);
  EXPECT_EQ(shown()[0].text, noNameMessage);
  EXPECT_EQ(shown()[1].text, noNameMessage);
  EXPECT_TRUE(nothingSaved());
}

TEST_F(SettingsPanelTest, HelpOpensContextTen) {
  clickControl(form().Command6);
  ASSERT_EQ(platform.help.shown.size(), 1);
  EXPECT_EQ(platform.help.shown[0],
            (HelpRequest{helpFileIn(platform.program.folder), HelpCommand::Context, 10}));
}

// Zones beyond the panel's range: the computer's own offset must pass, or such a computer
// would show the time-zone message at every activation and never keep its settings.
TEST_F(SettingsPanelTest, ComputersOwnOffsetBeyondTheRangeIsKept) {
  struct Zone {
    int state;
    int bias, daylightBias;
    const char *offset;
  };
  // Bias is in minutes and is what must be added to local time to get UTC, so the sign turns
  // round: 840 / 60 = 14. The daylight bias counts only in the daylight state: (765 + 60) / 60 =
  // 13.75.
  const Zone zones[] = {{TimeZoneUnknown, -840, 0, "14"}, {TimeZoneDaylight, -765, -60, "13.75"}};
  for (const Zone &z : zones) {
    SCOPED_TRACE(z.offset);
    TimeZoneInformation info;
    info.Bias = z.bias;
    info.DaylightBias = z.daylightBias;
    info.StandardName = info.DaylightName = QStringLiteral("Far East");
    // The zone must be in place before the panel is filled, because settings() takes the offset
    // from it.
    platform.timeZone.set(z.state, info);
    // In the second pass the store already holds 14 from the first, but with custom stored as
    // False. The panel must therefore show the computer's present 13.75 and not the stored number.
    fillValidPanel();
    EXPECT_EQ(form().Text17.Text(), z.offset);
    form().checklatlon();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(form().Text17.Text(), z.offset);
    EXPECT_EQ(form().Text16.Text(), "Far East");
    EXPECT_EQ(shared(SettingKeys::gmt), z.offset);
    EXPECT_EQ(shared(SettingKeys::custom), "False");
    EXPECT_EQ(shared(SettingKeys::gmtv), "True");

    // A different offset beyond the range is still refused, and the spinner still wraps.
    form().Text17.setText(QStringLiteral("14.5"));
    form().checklatlon();
    EXPECT_EQ(shown().size(), 1);
    // Emptied so that the next zone can again expect no box at all.
    platform.messages.shown.clear();
    form().Text17.setText(QString::fromLatin1(z.offset));
    clickUp(form().UpDown11);
    // A step up from beyond the upper limit goes to the lower end of the range, just as it would
    // from the limit.
    EXPECT_EQ(form().Text17.Text(), "-12");
  }
}

// When the settings cannot be saved, the user hears of it once per action and the window goes
// on with what the user chose.
TEST_F(SettingsPanelTest, EachActionThatCannotBeSavedIsToldOnceAndTheWindowKeepsTheChange) {
  showDate(21, 3, 1999);
  // Stored while the folder can still be written to, so that a file exists, and with a value other
  // than the panel's 39, so that any later write would change its bytes.
  ASSERT_TRUE(store().SaveSetting(SharedSettings, SettingKeys::latdeg, "27"));
  const QByteArray before = contentsOf(store().filePath());
  ReadOnlyFolder readOnly(QFileInfo(store().filePath()).absolutePath());
  if (!readOnly.readOnly()) GTEST_SKIP() << "this file system cannot make a folder read-only";

  // Apply saves the panel's sixteen values, then the refresh saves them again: one box.
  Form1 &f = form();
  fillValidPanel();
  chooseMenuItem(f.mnualarm);
  clickControl(f.Command2);
  ASSERT_EQ(shown().size(), 1);
  const QString expectedStart =
      QStringLiteral("Your change could not be saved in the settings file\n%1\n\nA new file "
                     "cannot be made in its folder: ")
          .arg(store().filePath());
  // Only the beginning is compared, since the reason after the colon comes from the system and may
  // vary.
  EXPECT_TRUE(shown()[0].text.startsWith(expectedStart)) << shown()[0].text.toStdString();
  EXPECT_EQ(shown()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(contentsOf(store().filePath()), before);

  // The refresh worked from the new place, and the panel still shows it.
  EXPECT_EQ(f.Combo3.Text(), "Lake");
  // Showing 39 and not the 27 in the file proves that the refresh uses the values the user
  // applied, even though they never reached the disk.
  EXPECT_EQ(f.Text30.Text(), "39");
  EXPECT_DOUBLE_EQ(state().place.latitude, -39.5);
  EXPECT_DOUBLE_EQ(state().place.longitude, 150);

  // Every later action that saves is told again, each once.
  struct Action {
    const char *what;
    std::function<void()> run;
  };
  const Action actions[] = {
      {"date order", [&] { chooseMenuItem(f.mnudaterep); }},
      {"tool tips", [&] { chooseMenuItem(f.mnutextip); }},
  };
  for (const Action &action : actions) {
    // The count is copied because shown() refers to the live list. It is taken before the pending
    // events run, so a late box from the previous action would also break the expected increase of
    // one.
    const qsizetype boxes = shown().size();
    QCoreApplication::processEvents();
    action.run();
    EXPECT_EQ(shown().size(), boxes + 1) << action.what;
  }
  EXPECT_EQ(contentsOf(store().filePath()), before);
}

} // namespace
