// Saved locations: "Save" lists a new name once and stores the seven boxes as typed;
// choosing a name fills the boxes from its section (with the defaults where it has none);
// "Delete" removes the section and closes the gap in the stored list, and stops short for
// a name that was typed or never saved; a name of backslashes never touches the list. A
// saved name typed into the box is a typed name however the focus leaves the box.
#include "form1_fixture.h"

#include "platform/settings_keys.h"
#include "tests/support/controls_input.h"

#include <QFile>

#include <functional>
#include <vector>

using namespace quillmere;

namespace {

namespace Keys = SettingKeys;

// The seven boxes in the order latdeg, londeg, latmin, lonmin, NorS, WorE, gmt.
using Values = std::array<QString, 7>;
constexpr std::array<const char *, 7> valueKeys = {Keys::latdeg, Keys::londeg, Keys::latmin,
                                                   Keys::lonmin, Keys::NorS,   Keys::WorE,
                                                   Keys::gmt};

class Locations : public Form1Fixture {
protected:
  void SetUp() override { form().Load(); }

  std::array<TextBox *, 7> boxes() {
    Form1 &f = form();
    return {&f.Text30, &f.Text15, &f.Text20, &f.Text14, &f.Text40, &f.Text13, &f.Text17};
  }
  void fillBoxes(const Values &values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      boxes()[i]->setText(values[i]);
  }
  Values shownValues() {
    Values shown;
    for (std::size_t i = 0; i < shown.size(); ++i)
      shown[i] = boxes()[i]->Text();
    return shown;
  }
  Values storedValues(const SettingsArea &area) {
    Values stored;
    for (std::size_t i = 0; i < stored.size(); ++i)
      stored[i] = store().GetSetting(area, QString::fromLatin1(valueKeys[i]), "(none)");
    return stored;
  }
  void storeLocation(const QString &name, const Values &values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      store().SaveSetting(LocationEntry(name), QString::fromLatin1(valueKeys[i]), values[i]);
  }
  // Places 1 to 3 hold A, B and C, each with values of its own, and the window loads them.
  void storeABC() {
    const QStringList names = {"A", "B", "C"};
    store().SaveSetting(LocationList, Keys::nlist, 3);
    for (int n = 1; n <= 3; ++n) {
      store().SaveSetting(LocationList, Keys::place(n), names[n - 1]);
      storeLocation(names[n - 1], {QString::number(n), "1", "2", "3", "N", "W", "5"});
    }
    rebuildWindow();
    form().Load();
  }

  QStringList items() {
    QStringList all;
    for (int i = 0; i < form().Combo3.ListCount(); ++i)
      all << form().Combo3.List(i);
    return all;
  }
  // nlist and the names of places 1 to 4, "(none)" for a missing key.
  QStringList storedList() {
    QStringList list = {store().GetSetting(LocationList, Keys::nlist, "(none)")};
    for (int n = 1; n <= 4; ++n)
      list << store().GetSetting(LocationList, Keys::place(n), "(none)");
    return list;
  }
  QByteArray storeFile() {
    QFile file(store().filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void save(const QString &name) {
    form().Combo3.setText(name);
    clickControl(form().Command8);
  }
};

TEST_F(Locations, SaveListsANameOnceAndReplacesItsValues) {
  const Values lake = {"45", "120", "30", "15", "N", "W", "-8"};
  const Values lakeAgain = {"46", "121", "31", "16", "S", "E", "9.5"};
  const Values river = {"12.7", "x", "", "59", "N", "E", "13"};
  const struct {
    const char *name;
    Values boxes;
    QStringList items;
    QStringList list;
  } rounds[] = {
      {"Lake", lake, {"New Location", "Lake"}, {"1", "Lake", "(none)", "(none)", "(none)"}},
      {"Lake", lakeAgain, {"New Location", "Lake"}, {"1", "Lake", "(none)", "(none)", "(none)"}},
      {"River", river, {"New Location", "Lake", "River"}, {"2", "Lake", "River", "(none)", "(none)"}},
  };
  for (const auto &round : rounds) {
    fillBoxes(round.boxes);
    save(QString::fromLatin1(round.name));
    EXPECT_EQ(items(), round.items) << round.name;
    EXPECT_EQ(storedList(), round.list) << round.name;
    // Stored as typed, unchecked: the panel's check deals with "x" and the empty box.
    EXPECT_EQ(storedValues(LocationEntry(QString::fromLatin1(round.name))), round.boxes);
    EXPECT_EQ(form().ActiveControl(), &form().UpDown1);
  }
  EXPECT_EQ(storedValues(LocationEntry("Lake")), lakeAgain);
  // Saving stores no current settings: those change when the panel is applied.
  EXPECT_EQ(store().GetSetting(SharedSettings, Keys::latdeg, "(none)"), "(none)");
  EXPECT_TRUE(platform.messages.shown.isEmpty());

  rebuildWindow();
  form().Load();
  EXPECT_EQ(items(), (QStringList{"New Location", "Lake", "River"}));
}

TEST_F(Locations, SaveOfNoNameListsNothingAndStoresInTheListsOwnSection) {
  const Values values = {"1", "2", "3", "4", "N", "E", "10"};
  const struct {
    const char *name;
    SettingsArea where;
  } cases[] = {
      {"", LocationList},
      {"\\", LocationList},
      {"\\\\\\", LocationList},
      // The list's first item counts as listed too; its values get a section of their own.
      {"New Location", LocationEntry("New Location")},
  };
  for (const auto &c : cases) {
    fillBoxes(values);
    save(QString::fromLatin1(c.name));
    EXPECT_EQ(items(), QStringList{"New Location"}) << c.name;
    EXPECT_EQ(store().GetSetting(LocationList, Keys::nlist, "(none)"), "(none)") << c.name;
    EXPECT_EQ(storedValues(c.where), values) << c.name;
  }
}

TEST_F(Locations, ChoosingANameFillsTheBoxesFromItsSectionOrTheDefaults) {
  store().SaveSetting(LocationList, Keys::nlist, 2);
  store().SaveSetting(LocationList, Keys::place(1), "Lake");
  store().SaveSetting(LocationList, Keys::place(2), "Lost");
  storeLocation("Lake", {"45", "120", "30", "15", "N", "W", "10"});
  rebuildWindow();
  form().Load();
  Form1 &f = form();
  // The activation's loading of the panel, which finds the computer's zone.
  f.settings();

  const struct {
    int item;
    Values shown;
    const char *zone;
  } cases[] = {
      // The computer's own offset (ten hours east here) shows the computer's zone.
      {1, {"45", "120", "30", "15", "N", "W", "10"}, "AUS Eastern Standard Time"},
      // "Lost" has no section: the defaults, and 13 is no offset of the computer's.
      {2, {"0", "0", "0", "0", "S", "E", "13"}, "Custom"},
  };
  for (const auto &c : cases) {
    fillBoxes({"9", "9", "9", "9", "9", "9", "9"});
    f.Command2.setEnabled(false);
    chooseItem(f.Combo3, c.item);
    EXPECT_EQ(shownValues(), c.shown) << c.item;
    EXPECT_EQ(f.Text16.Text(), c.zone) << c.item;
    EXPECT_EQ(f.timebol, QString::fromLatin1(c.zone) == "Custom") << c.item;
    EXPECT_TRUE(f.Command2.Enabled()) << c.item;
    EXPECT_EQ(f.Combo3.Text(), f.Combo3.List(c.item));
  }
  // Only the boxes change; the current settings wait for the panel to be applied.
  EXPECT_EQ(store().GetSetting(SharedSettings, Keys::latdeg, "(none)"), "(none)");

  chooseItem(f.Combo3, 0);
  EXPECT_EQ(f.Combo3.Text(), "");
  EXPECT_EQ(shownValues()[0], "0");
  EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(Locations, DeleteRemovesTheNameAndMovesTheLaterNamesDown) {
  const struct {
    int item;
    QStringList items;
    QStringList list;
  } cases[] = {
      {1, {"New Location", "B", "C"}, {"2", "B", "C", "(none)", "(none)"}},
      {2, {"New Location", "A", "C"}, {"2", "A", "C", "(none)", "(none)"}},
      {3, {"New Location", "A", "B"}, {"2", "A", "B", "(none)", "(none)"}},
  };
  for (const auto &c : cases) {
    storeABC();
    Form1 &f = form();
    const QString deleted = f.Combo3.List(c.item);
    chooseItem(f.Combo3, c.item);
    clickControl(f.Command9);
    EXPECT_EQ(items(), c.items) << c.item;
    EXPECT_EQ(storedList(), c.list) << c.item;
    EXPECT_EQ(storedValues(LocationEntry(deleted))[0], "(none)") << c.item;
    for (int i = 1; i < f.Combo3.ListCount(); ++i)
      EXPECT_NE(storedValues(LocationEntry(f.Combo3.List(i)))[0], "(none)") << c.item;
    EXPECT_EQ(f.Combo3.ListIndex(), -1);
    EXPECT_EQ(f.ActiveControl(), &f.Combo3);
    // Locations remain, so the current location is left to the panel.
    EXPECT_EQ(store().GetSetting(SharedSettings, Keys::currentloc, "(none)"), "(none)");

    rebuildWindow();
    form().Load();
    EXPECT_EQ(items(), c.items) << c.item;
  }
  EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(Locations, DeleteOfATypedOrUnsavedNameOrOfBackslashesLeavesTheListWhole) {
  storeABC();
  Form1 &f = form();
  // The name's own values and the list's key in the section that backslashes address.
  store().SaveSetting(LocationList, Keys::latdeg, "7");
  const QByteArray before = storeFile();
  for (const char *name : {"Pond", "", "\\", "\\\\", "\\\\\\\\"}) {
    f.Combo3.setText(QString());
    typeText(f.Combo3, QString::fromLatin1(name));
    ASSERT_EQ(f.Combo3.Text(), QString::fromLatin1(name));
    clickControl(f.Command9);
    EXPECT_EQ(items(), (QStringList{"New Location", "A", "B", "C"})) << name;
    EXPECT_EQ(storeFile(), before) << name;
  }

  // A listed name typed rather than chosen loses its values and keeps its place.
  f.Combo3.setText(QString());
  typeText(f.Combo3, QStringLiteral("B"));
  ASSERT_EQ(f.Combo3.ListIndex(), -1);
  clickControl(f.Command9);
  EXPECT_EQ(items(), (QStringList{"New Location", "A", "B", "C"}));
  EXPECT_EQ(storedList(), (QStringList{"3", "A", "B", "C", "(none)"}));
  EXPECT_EQ(storedValues(LocationEntry("B"))[0], "(none)");
  EXPECT_EQ(storedValues(LocationEntry("A"))[0], "1");
  EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(Locations, DeletingANameKeepsTheValuesOfNamesWhoseSectionsLieBelowIt) {
  // A backslash in a name makes its section one level below the name before it.
  const Values north = {"45", "120", "30", "15", "N", "W", "10"};
  fillBoxes({"1", "2", "3", "4", "S", "E", "9"});
  save("Lake");
  fillBoxes(north);
  save("Lake\\North");
  chooseItem(form().Combo3, 1);
  clickControl(form().Command9);
  EXPECT_EQ(items(), (QStringList{"New Location", "Lake\\North"}));
  EXPECT_EQ(storedList(), (QStringList{"1", "Lake\\North", "(none)", "(none)", "(none)"}));
  EXPECT_EQ(storedValues(LocationEntry("Lake"))[0], "(none)");
  EXPECT_EQ(storedValues(LocationEntry("Lake\\North")), north);
}

// A saved name typed (not chosen) into the location box while the window is active, as a
// user types it, the focus then leaving the box by Tab, by Enter or for the button the
// mouse presses: the box keeps what was typed and the panel's boxes what they show.
class TypedNames : public Locations {
protected:
  void SetUp() override {
    store().SaveSetting(LocationList, Keys::nlist, 1);
    store().SaveSetting(LocationList, Keys::place(1), "Spot 12");
    storeLocation("Spot 12", spot12);
    form().Load();
    ASSERT_TRUE(showAndActivate(form()));
    chooseMenuItem(form().mnualarm);
    // The empty location box's message at the activation.
    platform.messages.shown.clear();
  }

  void retype(Control &box, const QString &text) {
    box.SetFocus();
    ASSERT_EQ(form().ActiveControl(), &box);
    pressKey(box, Qt::Key_A, Qt::ControlModifier);
    typeText(box, text);
  }

  // The focus leaves the location box, and the button is clicked.
  struct Leaving {
    const char *how;
    std::function<void(Form1 &, Control &button)> leave;
  };
  static std::vector<Leaving> waysOut() {
    return {{"to the button", [](Form1 &, Control &button) { button.SetFocus(); }},
            {"by Tab", [](Form1 &f, Control &) { pressKey(f, Qt::Key_Tab); }},
            {"by Enter", [](Form1 &f, Control &) { pressKey(f.Combo3, Qt::Key_Return); }}};
  }
  void typeNameAndClick(const QString &name, const Leaving &way, Control &button) {
    retype(form().Combo3, name);
    way.leave(form(), button);
    clickControl(button);
  }
  void expectListAsStored() {
    EXPECT_EQ(items(), (QStringList{"New Location", "Spot 12"}));
    EXPECT_EQ(storedList(), (QStringList{"1", "Spot 12", "(none)", "(none)", "(none)"}));
  }

  const Values spot12 = {"45", "120", "30", "15", "N", "W", "10"};
};

TEST_F(TypedNames, SaveStoresTheBoxesAsTheyStandUnderTheTypedName) {
  Form1 &f = form();
  for (const Leaving &way : waysOut()) {
    SCOPED_TRACE(way.how);
    storeLocation("Spot 12", spot12);
    retype(f.Text30, QStringLiteral("33"));
    typeNameAndClick(QStringLiteral("Spot 12"), way, f.Command8);
    EXPECT_FALSE(f.Combo3.hasFocus());
    // The boxes as the activation and the typing left them, not Spot 12's stored values.
    const Values shown = {"33", "0", "0", "0", "N", "W", "10"};
    EXPECT_EQ(shownValues(), shown);
    EXPECT_EQ(f.Combo3.Text(), "Spot 12");
    EXPECT_EQ(f.Combo3.ListIndex(), -1);
    EXPECT_EQ(storedValues(LocationEntry("Spot 12")), shown);
    expectListAsStored();
  }

  // The list's first item typed as a name is saved under that name; the list's own section
  // keeps only the list.
  for (const Leaving &way : waysOut()) {
    SCOPED_TRACE(way.how);
    retype(f.Text30, QStringLiteral("21"));
    typeNameAndClick(QStringLiteral("New Location"), way, f.Command8);
    EXPECT_EQ(f.Combo3.Text(), "New Location");
    EXPECT_EQ(storedValues(LocationEntry("New Location"))[0], "21");
    EXPECT_EQ(storedValues(LocationList)[0], "(none)");
    expectListAsStored();
  }
  EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(TypedNames, DeleteOfATypedSavedNameKeepsItListed) {
  Form1 &f = form();
  for (const Leaving &way : waysOut()) {
    SCOPED_TRACE(way.how);
    storeLocation("Spot 12", spot12);
    typeNameAndClick(QStringLiteral("Spot 12"), way, f.Command9);
    EXPECT_EQ(f.Combo3.Text(), "Spot 12");
    EXPECT_EQ(f.Text30.Text(), "0");
    EXPECT_EQ(storedValues(LocationEntry("Spot 12"))[0], "(none)");
    expectListAsStored();
  }
  EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(Locations, AStoredCountBeyondAnyListIsHeldWhenTheWindowLoads) {
  store().SaveSetting(LocationList, Keys::place(1), "Lake");
  const struct {
    const char *nlist;
    int items;
  } cases[] = {{"2000000000", Form1::mostSavedLocations + 1}, {"-4", 1}, {"1", 2}};
  for (const auto &c : cases) {
    store().SaveSetting(LocationList, Keys::nlist, c.nlist);
    rebuildWindow();
    form().Load();
    EXPECT_EQ(form().Combo3.ListCount(), c.items) << c.nlist;
    EXPECT_EQ(form().Combo3.List(1), c.items > 1 ? "Lake" : "") << c.nlist;
  }
}

TEST_F(Locations, DeletingTheLastLocationStoresWhatTheBoxShowsAsTheCurrentOne) {
  fillBoxes({"45", "120", "30", "15", "N", "W", "10"});
  save("Lake");
  Form1 &f = form();
  chooseItem(f.Combo3, 1);
  clickControl(f.Command9);
  EXPECT_EQ(items(), QStringList{"New Location"});
  EXPECT_EQ(storedList(), (QStringList{"0", "(none)", "(none)", "(none)", "(none)"}));
  // The box keeps the name it showed.
  EXPECT_EQ(f.Combo3.Text(), "Lake");
  EXPECT_EQ(store().GetSetting(SharedSettings, Keys::currentloc, "(none)"), "Lake");
}

} // namespace
