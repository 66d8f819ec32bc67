// Form1's tool tips: one text for each of 35 controls, switched on and off together by the
// check mark of "Show &Text Tips", which is stored so that the journal and the companion
// follow it too.
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "platform/settings_keys.h"

#include <utility>

namespace quillmere {

namespace {

// The trailing space parts this text from the prediction word that predictionTipText() puts after
// it.
const QString predictionTipPrefix = QStringLiteral("Displayed date fishing prediction : ");

// Every tip but the fish picture's, whose text follows the displayed date.
std::array<std::pair<Control *, const char *>, 34> fixedTips(Form1 &f) {
  // The list is built anew at each call and holds pointers to the form's own controls, so it must
  // not outlive the form. The array size has to match the number of entries: one too many does not
  // compile, while one too few leaves a pair of null pointers that both loops below would follow.
  return {{
      {&f.Dateframe, "Displayed date for which data has been calculated."},
      {&f.Frame3, "Sets number of days ahead you wish the graph to read."},
      {&f.Frame1, "Displays the distance the Moon this from the Earth, therefore the amount of "
                  "influence the Moon has on Earth."},
      {&f.Command1, "Displays fishing journal which allows you to keep records."},
      {&f.MSChart1(0), "Graph displaying fishing day predictions ahead, up to the value "
                       "displayed in graph days."},
      {&f.Image3, "Displayed date Moon phase"},
      {&f.Text5, "Displayed date major fishing time when Moon is below the observer."},
      {&f.Text6, "Length of day in hours & minutes between sunrise and sunset."},
      {&f.Text7, "Displayed date minor fishing time when Moon is above the observer."},
      {&f.Text8, "Displayed date minor fishing time when Moon is below the observer."},
      {&f.Text21(1), "Displayed date Moonrise."},
      {&f.Text2(2), "Displayed date Sunrise."},
      {&f.Text39(1), "Displayed date Moonset."},
      {&f.Text32(2), "Displayed date Sunset."},
      {&f.Text4(1), "Displayed date major fishing time when Moon is above the observer."},
      {&f.Text9, "Age of Moon in days from New Moon."},
      {&f.Label13, "Distance from Earth in Kilometers."},
      {&f.Image1, "Displays the distance the Moon this from the Earth, therefore the amount of "
                  "influence the moon has on the Earth."},
      {&f.Label19, "Fishing on days of the solstice or equinox can be the most productive days "
                   "of the year."},
      {&f.Frame4, "Selects whether alarm is activated or not."},
      {&f.Frame7, "Select type of day and how many days in advance."},
      {&f.Frame8, "Displays icons in taskbar tray area. Settings do not take effect until "
                  "computer is restarted."},
      {&f.Check3, "Adjusts for daylight savings automatically when and where applicable."},
      {&f.Text20, "Enter Latitude minutes"},
      {&f.Text30, "Enter latitude degrees."},
      {&f.Text40, "Select between Northern or Southern Hemisphere."},
      {&f.Text15, "Enter Longitude degrees."},
      {&f.Text14, "Enter Longitude minutes."},
      {&f.Text13, "Select between west or east of Greenwich, England."},
      {&f.Text17, "Enter G.M.T variation from Greenwich, England."},
      {&f.Text16, "Displayed Computer settings local Time Zone."},
      {&f.Command2, "Click to apply changes to program settings."},
      {&f.Command5, "Click to close window without applying any changes."},
      {&f.Command4, "Click to apply changes and close program settings window."},
  }};
}

// The word is read at the moment of the call, so a tip already set keeps the old word until
// predictionTip() or tooltipsshow() runs again.
QString predictionTipText() {
  return predictionTipPrefix + QString::fromStdString(mainModule().state.results.predictword);
}

} // namespace

void Form1::wireToolTips() {
  mnutextip.onClick = [this] { mnutextip_Click(); };
}

// Sets the texts only. The check mark and the stored setting are left to the caller, so repeating
// the call does no harm.
void Form1::tooltipsshow() {
  for (const auto &[control, tip] : fixedTips(*this))
    control->setToolTipText(QString::fromUtf8(tip));
  Image5.setToolTipText(predictionTipText());
}

// Walks the same list as tooltipsshow(), so a control added there is cleared here too; the fish
// picture is outside the list and needs its own line in both.
void Form1::tooltipss() {
  for (const auto &[control, tip] : fixedTips(*this))
    control->setToolTipText(QString());
  Image5.setToolTipText(QString());
}

// The handler turns the mark over itself, so a mark found set means the tips are showing and must
// go. tooltipsshow() runs before the mark is set, which works because it fills the fish picture's
// tip directly; predictionTip() would still find the mark off and do nothing.
void Form1::mnutextip_Click() {
  if (mnutextip.Checked()) {
    mnutextip.setChecked(false);
    tooltipss();
  } else {
    tooltipsshow();
    mnutextip.setChecked(true);
  }
  // Saved after the branches, so the new state is stored: a mark that was set on entry is stored
  // as false.
  mainModule().settings().SaveSetting(SharedSettings, QString::fromLatin1(SettingKeys::textipshow),
                                      mnutextip.Checked());
}

// Without the test, a renewed prediction would bring back this one tip while all the others stay
// off.
void Form1::predictionTip() {
  if (mnutextip.Checked()) Image5.setToolTipText(predictionTipText());
}

} // namespace quillmere
