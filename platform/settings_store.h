// The per-user settings store shared by Quillmere2 and Quillwatch.
//
// Values are texts addressed by application, section and key. Sections nest: a backslash
// in a section name separates levels, and empty levels (a trailing backslash, a doubled
// one) are ignored, so "Settings\Locations\" and "Settings\Locations" are one section.
//
// Both programs keep their values in one text file under the user's configuration folder.
// Every read looks at the file as it is now; every write re-reads the file under a lock
// (settings.ini.lock) and replaces it in one step, so programs writing at the same moment all
// keep their values. A file that cannot be understood, or anything at its name that is no
// regular file, is never overwritten: readers get their defaults, and the next write moves it
// aside (settings.ini.damaged-<time>) before it starts a new file.
//
// A write that fails leaves the file as it was, returns false and tells the failure reporter,
// which the programs' services turn into a message to the user.
#pragma once

#include "platform/settings_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <ctime>
#include <functional>
#include <sys/types.h>

// An application and a section inside it: the four areas below are the ones the programs use.
struct SettingsArea {
  QString application;
  QString section;
};

// The companion's area, which the main program fills with the shared settings.
inline const SettingsArea SharedSettings{QStringLiteral("Quillwatch"), QStringLiteral("Settings")};
// The main program's own preferences and print options.
inline const SettingsArea MainSettings{QStringLiteral("Quillmere"), QStringLiteral("Settings")};
// The count and the names of the saved locations.
inline const SettingsArea LocationList{QStringLiteral("Quillmere"),
                                       QStringLiteral("Settings\\Locations\\")};
// The seven values of one saved location. An empty name addresses LocationList itself, and
// a name with a backslash in it addresses a section one level deeper.
SettingsArea LocationEntry(const QString &locationName);

// The text form of a value: texts stay as they are, switches become "True" or "False",
// whole numbers their decimal digits with a leading minus sign when negative.
class SettingValue {
public:
  SettingValue() = default;
  SettingValue(const QString &text) : text_(text) {}
  SettingValue(const char *text) : text_(QString::fromUtf8(text)) {}
  SettingValue(bool on) : text_(on ? QStringLiteral("True") : QStringLiteral("False")) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) SettingValue(T number) {
    if constexpr (std::is_signed_v<T>)
      text_ = QString::number(static_cast<qlonglong>(number));
    else
      text_ = QString::number(static_cast<qulonglong>(number));
  }

  const QString &text() const { return text_; }

private:
  QString text_;
};

class SettingsStore {
public:
  // The store kept in `filePath`; the programs use defaultFilePath(), tests a folder of their own.
  explicit SettingsStore(QString filePath = defaultFilePath());

  // $XDG_CONFIG_HOME/Quillmere/settings.ini, with ~/.config when the variable is not set or
  // holds a relative path.
  static QString defaultFilePath();
  const QString &filePath() const { return filePath_; }

  // Told of every change that could not be saved: the file and the reason, a sentence. Not
  // told of a delete that found nothing to delete.
  using FailureReporter = std::function<void(const QString &filePath, const QString &reason)>;
  void setFailureReporter(FailureReporter reporter) { failureReporter_ = std::move(reporter); }

  // The stored text, or the text form of `defaultValue` when the application, the section or
  // the key is missing (the empty text without a default). An empty stored text is returned
  // as it is.
  QString GetSetting(const QString &application, const QString &section, const QString &key,
                     const SettingValue &defaultValue = {}) const;
  // Stores the text, creating the application and the sections on the way. False when the
  // file could not be written (the file is left as it was), when the file would grow past
  // what the reader accepts, or when a name or the text is no valid UTF-16. A value that the
  // file could not take is still what this store's reads return, and the next write that
  // succeeds saves it with its own change: the program goes on with what the user chose.
  bool SaveSetting(const QString &application, const QString &section, const QString &key,
                   const SettingValue &text);
  // Removes the section with its keys and every section below it. False when there is no such
  // section or the file could not be written.
  bool DeleteSetting(const QString &application, const QString &section);
  // Removes one key. False when the section or the key does not exist or the file could not
  // be written.
  bool DeleteSetting(const QString &application, const QString &section, const QString &key);

  QString GetSetting(const SettingsArea &area, const QString &key,
                     const SettingValue &defaultValue = {}) const {
    return GetSetting(area.application, area.section, key, defaultValue);
  }
  bool SaveSetting(const SettingsArea &area, const QString &key, const SettingValue &text) {
    return SaveSetting(area.application, area.section, key, text);
  }
  bool DeleteSetting(const SettingsArea &area) {
    return DeleteSetting(area.application, area.section);
  }
  bool DeleteSetting(const SettingsArea &area, const QString &key) {
    return DeleteSetting(area.application, area.section, key);
  }

  using Section = SettingsSection;

private:
  // What stat() says of the file; a change in any field means the file was replaced.
  struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileStamp &other) const;
  };
  enum class FileState { Missing, Good, Damaged };
  // Failed: the file could not take the change. Refused: the change itself cannot be stored.
  enum class Write { Saved, NothingToChange, Failed, Refused };

  FileStamp stampNow() const;
  FileState readFile(QList<Section> &sections) const;
  const QList<Section> &currentSections() const;
  // Read-modify-write under the lock, reporting a failure. `change` returns false when there
  // is nothing to change.
  Write modify(const std::function<bool(QList<Section> &)> &change);
  Write write(const std::function<bool(QList<Section> &)> &change, QString &reason);
  void reportFailure(const QString &reason);

  QString filePath_;
  FailureReporter failureReporter_;
  // Values whose saves failed, shown to this program's readers until a write succeeds.
  QList<Section> unsaved_;
  mutable QList<Section> cache_;
  mutable FileStamp cacheStamp_;
  mutable bool cacheValid_ = false;
};
