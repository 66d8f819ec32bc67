// Form1's settings panel: the alarm, the tray icons, the location's coordinates and the
// time zone, loaded from the shared settings, checked, and saved back for both programs.
// The panel lies in Picture3 under the chart, which covers it while the chart is shown.
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "platform/settings_keys.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace quillmere {

namespace {

namespace Key = SettingKeys;

const QString noNameMessage = QStringLiteral(
    "No name has been entered for your location. Please enter a name.\r\n"
    "If this is the first time you are using this program, please enter your location "
    "coordinates by selecting  | Settings | Program Settings | on the menu bar");
// Shown for a coordinate that wholeNumber() refuses, with or without a minus sign, and for such a
// time zone.
const QString invalidMessage =
    QStringLiteral("Please use only Numeric characters in these boxes. ");
const QString invalidTitle = QStringLiteral(" Invalid Characters Used");
const QString blankTitle = QStringLiteral(" Settings Entry Is Blank");
const QString negativeMessage = QStringLiteral(
    "Negative values for latitude and longitude are not valid.\r"
    "Some publications may represent latitude & longitude as negative values. Usually the "
    "Southern Hemisphere and longitudes West of Greenwich are represented this way.\r"
    "Please use the (N or S) or (W or E) settings to correct this problem.");
const QString negativeTitle = QStringLiteral(" Negative Values - Use (N or S) or (W or E)");

// The whole text of a box as a number: an optional sign and decimal digits with "." as the
// point, blanks around allowed. Exponents, words, line breaks and numbers too large to hold
// are refused, so a box that passed the range check on the number it begins with cannot
// turn into another number here, nor into an infinite one.
std::optional<double> wholeNumber(const QString &text) {
  // Static, so the pattern is built once. "45x" and "1e2" fail here, while " 45.5 " and ".5" pass.
  static const QRegularExpression plainNumber(
      QStringLiteral("^[ \\t]*[+-]?(\\d+\\.?\\d*|\\.\\d+)[ \\t]*$"));
  if (!plainNumber.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double number = text.trimmed().toDouble(&ok);
  // The pattern puts no limit on length, so a run of several hundred digits matches it and is
  // caught only here.
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

} // namespace

void Form1::wireSettingsPanel() {
  mnualarm.onClick = [this] { mnualarm_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  Command6.onClick = [this] { Command6_Click(); };
  Option1.onClick = [this] { Option1_Click(); };
  Option2.onClick = [this] { Option2_Click(); };
  Combo2.onClick = [this] { Combo2_Click(); };
  // The eight boxes share one handler, which also runs when code rather than the user fills a box.
  for (TextBox *box : {&Text12, &Text13, &Text14, &Text15, &Text17, &Text20, &Text30, &Text40})
    box->onChange = [this] { panelBox_Change(); };
  UpDown9.onChange = [this] { UpDown9_Change(); };
  UpDown6.onChange = [this] { UpDown6_Change(); };
  UpDown7.onChange = [this] { UpDown7_Change(); };
  UpDown8.onChange = [this] { UpDown8_Change(); };
  UpDown10.onChange = [this] { UpDown10_Change(); };
  UpDown5.onChange = [this] { UpDown5_Change(); };
}

// ---- Loading

void Form1::settings() {
  // Fills the panel from SharedSettings and overwrites whatever stands in its boxes, so edits that
  // checklatlon() has not saved are lost. Combo3 is not reloaded here; Form_Load() gives it its
  // first text.
  const SettingsStore &store = mainModule().settings();
  const auto stored = [&store](const char *key, const char *fallback) {
    return store.GetSetting(SharedSettings, QString::fromLatin1(key), fallback);
  };

  const bool alarmOn = storedSwitch(stored(Key::runalarm, "False"), false);
  if (alarmOn)
    Option1.setValue(true);
  else
    Option2.setValue(true);

  Check1.setValue(storedChoice(stored(Key::showmoon, "1"), 0, 1, 1));
  Check2.setValue(storedChoice(stored(Key::showfish, "1"), 0, 1, 1));
  Check3.setValue(storedChoice(stored(Key::daylight, "1"), 0, 1, 1));
  Text12.setText(stored(Key::daysinadvance, "2"));
  // The upper bound follows the list's own length, so a stored index beyond the last item is not
  // selected.
  Combo2.setListIndex(storedChoice(stored(Key::daytype, "1"), 0, Combo2.ListCount() - 1, 1));
  // True keeps the stored time zone below; false lets the computer's offset replace it.
  timebol = storedSwitch(stored(Key::custom, "False"), false);

  Text30.setText(stored(Key::latdeg, "0"));
  Text15.setText(stored(Key::londeg, "0"));
  Text20.setText(stored(Key::latmin, "0"));
  Text14.setText(stored(Key::lonmin, "0"));
  Text17.setText(stored(Key::gmt, "0"));
  // The label's visibility is a setting of its own: checklatlon() writes it back from the label
  // under the same key.
  Label17.setVisible(storedSwitch(stored(Key::gmtv, "True"), true));
  Text40.setText(stored(Key::NorS, "N"));
  Text13.setText(stored(Key::WorE, "W"));

  // Must run before zonename and zoneoffsethours are read below. It runs for a custom zone too,
  // because checklatlon() compares with the computer's offset and Activateform() uses it as the
  // fallback for the place.
  ZoneOffsetMinutes();
  if (!alarmOn)
    for (Control *control : alarmControls())
      control->setEnabled(false);

  if (!timebol) {
    // The computer's offset of today replaces the stored one, so a change to or from
    // daylight saving shows at the next activation. Its sign goes with it: the stored one
    // belongs to the stored offset, or is only the default where nothing is stored yet, and
    // would stand as "+ -5" before a computer's offset west of Greenwich.
    Text16.setText(zonename);
    Text17.setText(numberText(zoneoffsethours));
    showOffsetSign();
  } else {
    // Text17 keeps the stored offset loaded above; only the zone's name is replaced.
    Text16.setText(QStringLiteral("Custom"));
    Check3.setEnabled(false);
    Text16.setEnabled(false);
  }
}

// ---- Checking and saving

void Form1::checklatlon() {
  // Checks in a fixed order: name, blanks, ranges, negative values, plain numbers. The first
  // failure shows its message and returns before anything is written, so a refused panel leaves
  // the store as it was. It returns no result; callers go on either way.
  MessageBoxService &messages = mainModule().messages();
  const auto critical = [&messages](const QString &text, const QString &title = {}) {
    messages.show(text, MessageIcon::Critical, MessageButtons::Ok, title);
  };

  if (Combo3.Text().isEmpty()) {
    critical(noNameMessage);
    return;
  }

  struct Blank {
    TextBox &box;
    const char *name;
  };
  // The first empty box in this order is the one reported, so several blanks give one message per
  // call. This comes before the range check, which needs a text to read a number from.
  const Blank blanks[] = {{Text17, "Time Zone."},
                          {Text30, "Latitude Degrees."},
                          {Text15, "Longitude Degrees."},
                          {Text14, "Longitude minutes."},
                          {Text20, "Latitude minutes."}};
  for (const Blank &blank : blanks) {
    if (!blank.box.Text().isEmpty()) continue;
    const QString name = QString::fromLatin1(blank.name);
    blank.box.SetFocus();
    critical(QStringLiteral("No value was entered for ") + name +
                 QStringLiteral(" Please re-enter the ") + name,
             blankTitle);
    return;
  }

  struct Range {
    TextBox &box;
    double lowest;
    double highest;
    const char *message;
  };
  // The coordinates have no lower limit here, so a negative one gets past this table and meets its
  // own message further down. Only the time zone is bounded on both sides.
  const Range ranges[] = {
      {Text30, -INFINITY, 89,
       "Latitude is greater than 89 degrees. Please re-enter latitude between 0-89"},
      {Text15, -INFINITY, 179,
       "Longitude is greater than 179 degrees. Please re-enter longitude between 0-179"},
      {Text20, -INFINITY, 59,
       "Latitude minutes is greater than 59. Please re-enter latitude minutes between 0 - 59"},
      {Text14, -INFINITY, 59,
       "Longitude minutes is greater than 59. Please re-enter longitude minutes between 0 - 59"},
      {Text17, -12, 13,
       "Time zone is not within GMT standard. Please re-enter time zone between -12 and +13"},
  };
  for (const Range &range : ranges) {
    // Only the number at the start of the text is tested: "45x" counts as 45 and passes, to be
    // refused by wholeNumber() later. "89.5" in the latitude box is above 89 and is refused,
    // although rounding down would have made it 89.
    const double number = leadingNumber(range.box.Text());
    if (number >= range.lowest && number <= range.highest) continue;
    // The computer's own offset is accepted even where its zone lies beyond the range.
    if (&range.box == &Text17 && numberText(number) == numberText(zoneoffsethours)) continue;
    critical(QString::fromLatin1(range.message));
    // The refused text is removed after its message, leaving the box empty and focused.
    range.box.setText(QString());
    range.box.SetFocus();
    return;
  }

  // The time zone is left out because its negative values are valid.
  const std::array<TextBox *, 4> coordinates = {&Text14, &Text20, &Text15, &Text30};
  const bool anyNegative = std::any_of(coordinates.begin(), coordinates.end(),
                                       [](TextBox *box) { return leadingNumber(box->Text()) < 0; });
  if (anyNegative) {
    critical(negativeMessage, negativeTitle);
    // The signs are dropped, so "-33" becomes "33", but the hemisphere letters are not changed and
    // this pass saves nothing. Boxes converted before an unreadable one keep their new text.
    for (TextBox *box : coordinates) {
      const std::optional<double> number = wholeNumber(box->Text());
      if (!number) {
        critical(invalidMessage, invalidTitle);
        return;
      }
      box->setText(numberText(std::abs(*number)));
    }
    return;
  }

  // Degrees and minutes are kept as whole numbers. Rounding down keeps them inside the limits
  // already checked: "58.9" minutes becomes 58 and can never reach 60. Nothing negative arrives
  // here, so this simply drops the fraction.
  for (TextBox *box : {&Text30, &Text20, &Text14, &Text15}) {
    const std::optional<double> number = wholeNumber(box->Text());
    if (!number) {
      critical(invalidMessage, invalidTitle);
      return;
    }
    box->setText(numberText(std::floor(*number)));
  }
  // The offset is checked but not rounded, since zones such as 5.5 hours need their fraction.
  if (!wholeNumber(Text17.Text())) {
    critical(invalidMessage, invalidTitle);
    return;
  }

  // The same two steps as after a choice in Combo3_Click(). They come after the last check and
  // before the saves.
  value = numberText(leadingNumber(Text17.Text()));
  gmtadj();

  // From here on all checks have passed. These keys hold the settings in use; the copy under a
  // location's own name is written by Command8_Click() instead.
  SettingsStore &store = mainModule().settings();
  const auto save = [&store](const char *key, const SettingValue &text) {
    store.SaveSetting(SharedSettings, QString::fromLatin1(key), text);
  };
  save(Key::runalarm, Option1.Value());
  save(Key::showmoon, Check1.Value());
  save(Key::showfish, Check2.Value());
  save(Key::daytype, Combo2.ListIndex());
  save(Key::daysinadvance, Text12.Text());
  save(Key::latdeg, Text30.Text());
  save(Key::londeg, Text15.Text());
  save(Key::latmin, Text20.Text());
  save(Key::lonmin, Text14.Text());
  save(Key::gmtv, Label17.Visible());
  save(Key::gmt, Text17.Text());
  save(Key::NorS, Text40.Text());
  save(Key::WorE, Text13.Text());
  save(Key::daylight, Check3.Value());
  save(Key::custom, timebol);
  // Form_Load() reads this name back into Combo3 at the next start.
  save(Key::currentloc, Combo3.Text());
  if (Option2.Value()) save(Key::runalarm, false);
}

// ---- Opening and closing

void Form1::mnualarm_Click() {
  // With the chart hidden the panel beneath it can be used. The menu item stays disabled until
  // Command4_Click() or Command5_Click() shows the chart again.
  MSChart1(0).setVisible(false);
  Text18.setVisible(false);
  mnualarm.setEnabled(false);
}

void Form1::Command2_Click() {
  // The check must come first: Activateform() reloads the boxes from the store through settings(),
  // so edits not yet saved would be overwritten. Activateform() then runs the check again on the
  // reloaded values.
  checklatlon();
  Command2.setEnabled(false);
  Activateform();
}

void Form1::Command4_Click() {
  // Saves and refreshes in the same order as Command2_Click(), but also brings the chart back over
  // the panel. A refused check does not keep the panel open.
  checklatlon();
  Command2.setEnabled(false);
  mnualarm.setEnabled(true);
  MSChart1(0).setVisible(true);
  Activateform();
  Command2.setEnabled(true);
}

// Closes the panel without checking or saving. The edited boxes are not restored here; the next
// Activateform() refills them from the store.
void Form1::Command5_Click() {
  mnualarm.setEnabled(true);
  MSChart1(0).setVisible(true);
  Command2.setEnabled(true);
}

void Form1::Command6_Click() {
  const PlatformServices &services = mainModule().services;
  services.help->showContext(helpFileIn(services.program.folder), HelpContext::ProgramSettings);
}

// ---- The panel's own controls

std::array<Control *, 6> Form1::alarmControls() {
  // The one list of controls that follow the alarm switch, shared by settings(), Option1_Click()
  // and Option2_Click(). The array's size is part of the return type and must change with the
  // list.
  return {&Frame7, &Combo2, &Text12, &UpDown4, &Label23(3), &Label33(3)};
}

void Form1::Option1_Click() {
  for (Control *control : alarmControls())
    control->setEnabled(true);
  Command2.setEnabled(true);
}

void Form1::Option2_Click() {
  // The controls are only disabled; their values stay and are still saved by checklatlon().
  for (Control *control : alarmControls())
    control->setEnabled(false);
  Command2.setEnabled(true);
}

void Form1::Combo2_Click() {
  Command2.setEnabled(true);
  // Moves the focus off the list once an item is chosen, to the same control that clicks on the
  // frames use.
  UpDown1.SetFocus();
}

void Form1::panelBox_Change() {
  Command2.setEnabled(true);
}

// Expects the new value to be in the box already when the spinner's change handler runs. The limit
// passed in should agree with the one for the same box in checklatlon().
void Form1::wrapCoordinate(TextBox &box, UpDown &spinner, int highest) {
  // The spinner has written one step past either end into the box; go round to the other.
  const double number = leadingNumber(box.Text());
  // With a highest value of 59, a step up from 59 leaves 60 and becomes 0, and a step down from 0
  // leaves -1 and becomes 59. Other values, such as a typed 75, are left for checklatlon() to
  // judge.
  if (number == highest + 1) box.setText(QStringLiteral("0"));
  if (number == -1) box.setText(QString::number(highest));
  spinner.SetFocus();
}

void Form1::UpDown9_Change() {
  wrapCoordinate(Text30, UpDown9, 89);
}
void Form1::UpDown6_Change() {
  wrapCoordinate(Text20, UpDown6, 59);
}
void Form1::UpDown7_Change() {
  wrapCoordinate(Text15, UpDown7, 179);
}
void Form1::UpDown8_Change() {
  wrapCoordinate(Text14, UpDown8, 59);
}

// Either direction of the spinner does the same: the letter switches. A text that is not exactly
// the first letter, such as an empty box or a lower-case one, becomes the first letter.
void Form1::toggleLetter(TextBox &box, UpDown &spinner, const QString &first,
                         const QString &second) {
  spinner.SetFocus();
  box.setText(box.Text() == first ? second : first);
}

void Form1::UpDown10_Change() {
  // The first letters given here and in UpDown5_Change(), "N" and "W", are also the defaults that
  // settings() uses when nothing is stored.
  toggleLetter(Text40, UpDown10, QStringLiteral("N"), QStringLiteral("S"));
}
void Form1::UpDown5_Change() {
  toggleLetter(Text13, UpDown5, QStringLiteral("W"), QStringLiteral("E"));
}

} // namespace quillmere
