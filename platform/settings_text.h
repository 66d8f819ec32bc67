// The text form of the settings file: what the store writes and what it accepts on reading.
// Kept apart from the store so that the reader can be tried on any bytes without a file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// One section of the file: an application, its section levels and the keys in file order.
struct SettingsSection {
  QString application;
  QStringList levels;
  QList<std::pair<QString, QString>> values;
  bool operator==(const SettingsSection &) const = default;
};

// Works on a const list for readers and on a changeable one for writers.
template <typename Sections>
auto findSettingsSection(Sections &sections, const QString &application, const QStringList &levels)
    -> decltype(&*sections.begin()) {
  for (auto &s : sections)
    if (s.application == application && s.levels == levels) return &s;
  return nullptr;
}

inline std::pair<QString, QString> *findSettingsKey(SettingsSection &section, const QString &key) {
  for (auto &entry : section.values)
    if (entry.first == key) return &entry;
  return nullptr;
}

// A file larger than this is no settings file of ours: the reader refuses it unread, and the
// store refuses a change that would make its file larger.
inline constexpr qint64 maxSettingsFileSize = 4 * 1024 * 1024;

// The file's text for these sections, UTF-8 with a comment line at the top.
QByteArray settingsText(const QList<SettingsSection> &sections);

// Reads the file's text into sections, a later duplicate of a section or key adding to or
// replacing the earlier one. False for anything we would not have written: bytes that are not
// UTF-8, a NUL, a key outside any section, a line that is neither a section, a key, a comment
// nor blank, a broken %XX.
bool parseSettingsText(const QByteArray &bytes, QList<SettingsSection> &sections);
