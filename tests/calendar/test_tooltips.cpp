// The main window's tool tips: the 35 texts, the switch "Show &Text Tips" with its stored
// state, and the fish picture's tip that follows the displayed date's prediction.
#include "form1_fixture.h"

#include "platform/settings_keys.h"
#include "tests/support/controls_input.h"

using namespace quillmere;

namespace {

// Checks the tool tips through three inputs: the stored switch read when the form loads, the menu
// item that flips it, and the prediction word in the shared results. The fixed texts are held in a
// table, while the fish picture's tip is put together from this prefix and the current word. Most
// tests end in expectTips, which compares the whole form with the table. Settings have to be
// stored before Load to have an effect on the start.
const QString predictionPrefix = QStringLiteral("Displayed date fishing prediction : ");

// The index goes to the form's lookup together with the name. Entries whose control is found by
// name alone carry -1, while a member of a control array carries its own number, such as 2 for the
// sunrise box Text2.
struct Tip {
  const char *name;
  int index;
  const char *text;
};

// Looked up by name and index, so that a tip on the wrong control shows.
const Tip fixedTips[] = {
    {"Dateframe", -1, "Displayed date for which data has been calculated."},
    {"Frame3", -1, "Sets number of days ahead you wish the graph to read."},
    {"Frame1", -1,
     "Displays the distance the Moon this from the Earth, therefore the amount of influence "
     "the Moon has on Earth."},
    {"Command1", -1, "Displays fishing journal which allows you to keep records."},
    {"MSChart1", 0,
     "Graph displaying fishing day predictions ahead, up to the value displayed in graph days."},
    {"Image3", -1, "Displayed date Moon phase"},
    {"Text5", -1, "Displayed date major fishing time when Moon is below the observer."},
    {"Text6", -1, "Length of day in hours & minutes between sunrise and sunset."},
    {"Text7", -1, "Displayed date minor fishing time when Moon is above the observer."},
    {"Text8", -1, "Displayed date minor fishing time when Moon is below the observer."},
    {"Text21", 1, "Displayed date Moonrise."},
    {"Text2", 2, "Displayed date Sunrise."},
    {"Text39", 1, "Displayed date Moonset."},
    {"Text32", 2, "Displayed date Sunset."},
    {"Text4", 1, "Displayed date major fishing time when Moon is above the observer."},
    {"Text9", -1, "Age of Moon in days from New Moon."},
    {"Label13", -1, "Distance from Earth in Kilometers."},
    {"Image1", -1,
     "Displays the distance the Moon this from the Earth, therefore the amount of influence "
     "the moon has on the Earth."},
    {"Label19", -1,
     "Fishing on days of the solstice or equinox can be the most productive days of the year."},
    {"Frame4", -1, "Selects whether alarm is activated or not."},
    {"Frame7", -1, "Select type of day and how many days in advance."},
    {"Frame8", -1,
     "Displays icons in taskbar tray area. Settings do not take effect until computer is "
     "restarted."},
    {"Check3", -1, "Adjusts for daylight savings automatically when and where applicable."},
    {"Text20", -1, "Enter Latitude minutes"},
    {"Text30", -1, "Enter latitude degrees."},
    {"Text40", -1, "Select between Northern or Southern Hemisphere."},
    {"Text15", -1, "Enter Longitude degrees."},
    {"Text14", -1, "Enter Longitude minutes."},
    {"Text13", -1, "Select between west or east of Greenwich, England."},
    {"Text17", -1, "Enter G.M.T variation from Greenwich, England."},
    {"Text16", -1, "Displayed Computer settings local Time Zone."},
    {"Command2", -1, "Click to apply changes to program settings."},
    {"Command5", -1, "Click to close window without applying any changes."},
    {"Command4", -1, "Click to apply changes and close program settings window."},
};

class ToolTipsTest : public Form1Fixture {
protected:
  // Every tip of the table, and the fish picture's, as `expectShown` says; no other
  // control carries one.
  void expectTips(bool expectShown, const QString &word) {
    Form1 &f = form();
    // Counting over all controls catches a tip on a control that the table doesn't list, which the
    // lookups below can't see. The expected number is the 34 table entries plus the fish picture,
    // 35 in all, or 0 with the tips off.
    int withTip = 0;
    for (Control *control : f.controls())
      if (!control->ToolTipText().isEmpty()) ++withTip;
    EXPECT_EQ(withTip, expectShown ? int(std::size(fixedTips)) + 1 : 0);
    for (const Tip &tip : fixedTips) {
      Control *control = f.control(QString::fromLatin1(tip.name), tip.index);
      ASSERT_NE(control, nullptr) << tip.name;
      EXPECT_EQ(control->ToolTipText(), expectShown ? QString::fromLatin1(tip.text) : QString())
          << tip.name;
    }
    // With the tips on, an empty word still leaves the prefix, so the picture counts as a control
    // with a tip even before there is a prediction. With the tips off, word is ignored.
    EXPECT_EQ(f.Image5.ToolTipText(), expectShown ? predictionPrefix + word : QString());
    EXPECT_EQ(f.mnutextip.Checked(), expectShown);
  }
  QString storedSwitch() {
    // The fallback text keeps a setting that was not written apart from a stored "False".
    return store().GetSetting(SharedSettings, SettingKeys::textipshow, "(missing)");
  }
};

TEST_F(ToolTipsTest, FirstStartShowsEveryTipWithAnEmptyPrediction) {
  // Nothing is stored beforehand, so this covers the default: tips on and the menu item checked.
  form().Load();
  expectTips(true, QString());
}

TEST_F(ToolTipsTest, StoredOffStartsWithoutTips) {
  // Saved before Load, because the form takes the state of the switch from the store as it loads.
  store().SaveSetting(SharedSettings, SettingKeys::textipshow, false);
  form().Load();
  expectTips(false, QString());
}

TEST_F(ToolTipsTest, SwitchClearsAndRestoresTheTipsAndStoresItsState) {
  form().Load();
  // Sets a word that differs from the later one. If the picture kept its old tip text while the
  // tips were off, "Good" would come back instead of "Excellent".
  state().results.predictword = "Good";
  chooseMenuItem(form().mnutextip);
  expectTips(false, QString());
  EXPECT_EQ(storedSwitch(), "False");

  // The picture takes the word of the date shown when the tips come back.
  state().results.predictword = "Excellent";
  chooseMenuItem(form().mnutextip);
  expectTips(true, QStringLiteral("Excellent"));
  EXPECT_EQ(storedSwitch(), "True");
}

TEST_F(ToolTipsTest, PredictionTipFollowsTheWordOnlyWhileTipsAreOn) {
  form().Load();
  state().results.predictword = "Fair";
  form().predictionTip();
  EXPECT_EQ(form().Image5.ToolTipText(), predictionPrefix + "Fair");

  // The tips are on after a first start, so one click turns them off. The call to predictionTip
  // that follows must then leave the picture without a tip, although the word has changed to
  // "Poor".
  form().mnutextip_Click();
  state().results.predictword = "Poor";
  form().predictionTip();
  EXPECT_EQ(form().Image5.ToolTipText(), "");
}

} // namespace
