// Form1's saved locations: the location list Combo3 in the settings panel's "Location"
// frame with its "Save" and "Delete" buttons. The names are kept in order under
// "place(1)" to "place(nlist)" of LocationList, each location's seven values in its own
// LocationEntry section. Choosing a name only fills the panel's boxes; they become the
// current settings when the panel is applied.
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "platform/settings_keys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillmere {

namespace {

namespace Key = SettingKeys;

const QString newLocationItem = QStringLiteral("New Location");

// The store ignores empty levels of a section path, so a name made only of backslashes
// addresses the section of the list itself, as the empty name does. Such a name is treated
// as no name: saving it lists nothing, and deleting it must never remove the whole list.
bool addressesTheList(const QString &name) {
  return std::all_of(name.begin(), name.end(), [](QChar c) { return c == QLatin1Char('\\'); });
}

// The seven values of a saved location.
constexpr std::array<const char *, 7> locationKeys = {Key::latdeg, Key::latmin, Key::NorS,
                                                      Key::londeg, Key::lonmin, Key::WorE,
                                                      Key::gmt};

QStringList levelsOf(const QString &name) {
  return name.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// A saved location's values as they are stored, to be written back.
struct KeptLocation {
  QString name;
  QList<std::pair<QString, QString>> values;
};

// The listed locations whose sections lie below the section of `name` ("Lake\North" below
// "Lake"). The store removes a section with everything below it, so these are read before a
// "Delete" of `name` and written back after it: deleting one location never takes another's
// values with it.
QList<KeptLocation> locationsBelow(const SettingsStore &store, const ComboBox &list,
                                   const QString &name) {
  // Never stored as a value; marks a key that is missing.
  const QString missing = QStringLiteral("\x01");
  const QStringList levels = levelsOf(name);
  QList<KeptLocation> kept;
  for (int item = 1; item < list.ListCount(); ++item) {
    const QStringList other = levelsOf(list.List(item));
    if (other.size() <= levels.size() || !std::equal(levels.begin(), levels.end(), other.begin()))
      continue;
    KeptLocation location{list.List(item), {}};
    for (const char *key : locationKeys) {
      const QString text = store.GetSetting(LocationEntry(location.name), key, missing);
      if (text != missing) location.values.append({QString::fromLatin1(key), text});
    }
    kept.append(location);
  }
  return kept;
}

} // namespace

void Form1::wireLocations() {
  Combo3.onClick = [this] { Combo3_Click(); };
  Command8.onClick = [this] { Command8_Click(); };
  Command9.onClick = [this] { Command9_Click(); };
}

void Form1::Combo3_Click() {
  const QString name = Combo3.ListIndex() >= 0 ? Combo3.List(Combo3.ListIndex()) : Combo3.Text();
  if (name == newLocationItem) {
    // Ready for a new name to be typed.
    Combo3.setText(QString());
    return;
  }

  const SettingsStore &store = mainModule().settings();
  const SettingsArea entry = LocationEntry(name);
  const auto stored = [&](const char *key, const char *fallback) {
    return store.GetSetting(entry, QString::fromLatin1(key), fallback);
  };
  // Each box's change handler enables "&Apply ".
  Text30.setText(stored(Key::latdeg, "0"));
  Text15.setText(stored(Key::londeg, "0"));
  Text20.setText(stored(Key::latmin, "0"));
  Text14.setText(stored(Key::lonmin, "0"));
  Text40.setText(stored(Key::NorS, "S"));
  Text13.setText(stored(Key::WorE, "E"));
  Text17.setText(stored(Key::gmt, "13"));

  value = numberText(leadingNumber(Text17.Text()));
  gmtadj();
}

void Form1::Command8_Click() {
  UpDown1.SetFocus();
  SettingsStore &store = mainModule().settings();
  const QString name = Combo3.Text();

  bool listed = addressesTheList(name);
  for (int i = 0; i < Combo3.ListCount() && !listed; ++i)
    listed = Combo3.List(i) == name;
  if (!listed) {
    // The name joins the list only once the store holds it, so the list never shows a
    // place that the next start would not find. A failed write is told by the store.
    const int count = Combo3.ListCount(); // the saved names and "New Location"
    if (!store.SaveSetting(LocationList, Key::place(count), name)) return;
    if (!store.SaveSetting(LocationList, Key::nlist, count)) return;
    Combo3.AddItem(name);
  }

  // The texts are stored as they stand; the panel's check catches bad ones when it runs.
  const SettingsArea entry = LocationEntry(name);
  const std::pair<const char *, const TextBox *> values[] = {
      {Key::latdeg, &Text30}, {Key::londeg, &Text15}, {Key::latmin, &Text20},
      {Key::lonmin, &Text14}, {Key::gmt, &Text17},    {Key::NorS, &Text40},
      {Key::WorE, &Text13}};
  for (const auto &[key, box] : values)
    if (!store.SaveSetting(entry, QString::fromLatin1(key), box->Text())) return;
}

void Form1::Command9_Click() {
  SettingsStore &store = mainModule().settings();
  const QString name = Combo3.Text();
  if (addressesTheList(name)) return;

  // A name that was never saved has no section: nothing else changes.
  const QList<KeptLocation> below = locationsBelow(store, Combo3, name);
  if (!store.DeleteSetting(LocationEntry(name))) return;
  for (const KeptLocation &location : below)
    for (const auto &[key, text] : location.values)
      if (!store.SaveSetting(LocationEntry(location.name), key, text)) return;
  // A typed name keeps its place in the list, now without values.
  const int selected = Combo3.ListIndex();
  if (selected < 1) return;

  // The names after the deleted one move down a place; the highest place goes.
  const int count = Combo3.ListCount() - 1;
  int place = 1;
  for (int item = 1; item <= count; ++item) {
    if (item == selected) continue;
    if (item > selected && !store.SaveSetting(LocationList, Key::place(place), Combo3.List(item)))
      return;
    ++place;
  }
  if (!store.SaveSetting(LocationList, Key::nlist, count - 1)) return;
  store.DeleteSetting(LocationList, Key::place(count));

  Combo3.SetFocus();
  Combo3.RemoveItem(selected);
  if (Combo3.ListCount() == 1)
    store.SaveSetting(SharedSettings, Key::currentloc, Combo3.Text());
}

} // namespace quillmere
