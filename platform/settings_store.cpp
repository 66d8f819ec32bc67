#include "platform/settings_store.h"

#include "platform/file_lock.h"
#include "platform/safe_file.h"
#include "platform/settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace {

using Section = SettingsStore::Section;

// A write holds the lock for milliseconds, and waiting writers take it in turn; a lock held
// this long belongs to a program that hangs, and the write gives up rather than hang with it.
constexpr std::chrono::milliseconds lockWait{10000};
// File times have a coarse grain (a few milliseconds on common file systems), so a file
// changed this recently may change again without its time moving; such a file is re-read.
constexpr qint64 settleNs = 2'000'000'000;

QStringList levelsOf(const QString &section) {
  return section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool startsWith(const QStringList &levels, const QStringList &prefix) {
  return levels.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), levels.begin());
}

const QString *valueIn(const QList<Section> &sections, const QString &application,
                       const QStringList &levels, const QString &key) {
  if (const Section *s = findSettingsSection(sections, application, levels))
    for (const auto &[name, value] : s->values)
      if (name == key) return &value;
  return nullptr;
}

void putValue(QList<Section> &sections, const QString &application, const QStringList &levels,
              const QString &key, const QString &value) {
  Section *s = findSettingsSection(sections, application, levels);
  if (!s) {
    sections.append(Section{application, levels, {}});
    s = &sections.last();
  }
  if (auto *entry = findSettingsKey(*s, key))
    entry->second = value;
  else
    s->values.append({key, value});
}

qint64 nanoseconds(const timespec &t) {
  return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

qint64 nowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return nanoseconds(now);
}

} // namespace

SettingsArea LocationEntry(const QString &locationName) {
  return {LocationList.application, LocationList.section + locationName};
}

bool SettingsStore::FileStamp::operator==(const FileStamp &other) const {
  return exists == other.exists && device == other.device && inode == other.inode &&
         size == other.size && nanoseconds(modified) == nanoseconds(other.modified) &&
         nanoseconds(changed) == nanoseconds(other.changed);
}

SettingsStore::SettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

QString SettingsStore::defaultFilePath() {
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  // The base-directory rules ask for a relative path to be ignored like a missing one.
  if (configHome.isEmpty() || QDir::isRelativePath(configHome))
    configHome = QDir::homePath() + QStringLiteral("/.config");
  return configHome + QStringLiteral("/Quillmere/settings.ini");
}

SettingsStore::FileStamp SettingsStore::stampNow() const {
  FileStamp stamp;
  struct stat info {};
  if (::stat(QFile::encodeName(filePath_).constData(), &info) != 0) return stamp;
  stamp.exists = true;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modified = info.st_mtim;
  stamp.changed = info.st_ctim;
  return stamp;
}

SettingsStore::FileState SettingsStore::readFile(QList<Section> &sections) const {
  sections.clear();
  QByteArray bytes;
  switch (readRegularFile(filePath_, maxSettingsFileSize, bytes)) {
  case FileRead::Missing:
    return FileState::Missing;
  case FileRead::Refused:
    return FileState::Damaged;
  case FileRead::Read:
    break;
  }
  if (!parseSettingsText(bytes, sections)) {
    sections.clear();
    return FileState::Damaged;
  }
  return FileState::Good;
}

const QList<SettingsStore::Section> &SettingsStore::currentSections() const {
  const FileStamp stamp = stampNow();
  if (cacheValid_ && stamp == cacheStamp_) return cache_;
  // A damaged or unreadable file reads as empty, so every reader gets its defaults.
  readFile(cache_);
  cacheStamp_ = stamp;
  // The stamp was taken before the read, so a change during the read shows as a new stamp
  // next time. A file changed within the time grain is not trusted to show its next change.
  cacheValid_ = !stamp.exists || nowNanoseconds() - nanoseconds(stamp.modified) > settleNs;
  return cache_;
}

QString SettingsStore::GetSetting(const QString &application, const QString &section,
                                  const QString &key, const SettingValue &defaultValue) const {
  const QStringList levels = levelsOf(section);
  if (const QString *value = valueIn(unsaved_, application, levels, key)) return *value;
  if (const QString *value = valueIn(currentSections(), application, levels, key)) return *value;
  return defaultValue.text();
}

bool SettingsStore::SaveSetting(const QString &application, const QString &section,
                                const QString &key, const SettingValue &text) {
  // A lone half of a UTF-16 pair has no UTF-8 form, so it could never be read back.
  for (QStringView part : {QStringView(application), QStringView(section), QStringView(key),
                           QStringView(text.text())})
    if (!part.isValidUtf16()) {
      reportFailure(QStringLiteral("The name or the value holds a character that is not text."));
      return false;
    }
  const QStringList levels = levelsOf(section);
  const Write outcome = modify([&](QList<Section> &sections) {
    putValue(sections, application, levels, key, text.text());
    return true;
  });
  // A value the file could not take stays with this program, which goes on with what the
  // user chose; the next write that succeeds takes it into the file.
  if (outcome == Write::Failed) putValue(unsaved_, application, levels, key, text.text());
  // A value the file holds already is as good as saved.
  return outcome == Write::Saved || outcome == Write::NothingToChange;
}

bool SettingsStore::DeleteSetting(const QString &application, const QString &section) {
  const QStringList levels = levelsOf(section);
  return modify([&](QList<Section> &sections) {
           return sections.removeIf([&](const Section &s) {
             return s.application == application && startsWith(s.levels, levels);
           }) > 0;
         }) == Write::Saved;
}

bool SettingsStore::DeleteSetting(const QString &application, const QString &section,
                                  const QString &key) {
  const QStringList levels = levelsOf(section);
  return modify([&](QList<Section> &sections) {
           Section *s = findSettingsSection(sections, application, levels);
           return s &&
                  s->values.removeIf([&](const auto &entry) { return entry.first == key; }) > 0;
         }) == Write::Saved;
}

void SettingsStore::reportFailure(const QString &reason) {
  if (failureReporter_) failureReporter_(filePath_, reason);
}

SettingsStore::Write
SettingsStore::modify(const std::function<bool(QList<Section> &)> &change) {
  cacheValid_ = false;
  QString reason;
  const Write outcome = write(change, reason);
  if (outcome == Write::Saved) unsaved_.clear();
  if (outcome == Write::Failed || outcome == Write::Refused) reportFailure(reason);
  return outcome;
}

SettingsStore::Write SettingsStore::write(const std::function<bool(QList<Section> &)> &change,
                                          QString &reason) {
  const QString folder = QFileInfo(filePath_).absolutePath();
  if (!QFileInfo(folder).isDir()) {
    // No folder, no file, only the values not saved yet: a delete that finds nothing there
    // has nothing to do and needs no folder made for it.
    QList<Section> sections = unsaved_;
    if (!change(sections)) return Write::NothingToChange;
  }
  if (!QDir().mkpath(folder)) {
    reason = QStringLiteral("The folder %1 cannot be made.").arg(folder);
    return Write::Failed;
  }
  FileLock lock(filePath_ + QStringLiteral(".lock"));
  if (!lock.acquire(lockWait, reason)) return Write::Failed;
  // Under the lock no other writer is between its new file and the rename, so any new file
  // still there is a killed writer's.
  removeLeftoverReplacements(filePath_);

  // Under the lock the file is what the other program last wrote; start from that.
  QList<Section> sections;
  const FileState state = readFile(sections);
  const bool damaged = state == FileState::Damaged;
  // Every activation of the main window saves the whole panel back; a file that already
  // holds every value is left alone, so the window does not wait on the disk for nothing.
  const QList<Section> stored = sections;
  for (const Section &s : std::as_const(unsaved_))
    for (const auto &[key, value] : s.values)
      putValue(sections, s.application, s.levels, key, value);
  if (!change(sections)) return Write::NothingToChange;
  if (state == FileState::Good && sections == stored) {
    unsaved_.clear(); // the file holds them all by now
    return Write::NothingToChange;
  }
  const QByteArray bytes = settingsText(sections);
  // The reader refuses a larger file, and would then have every value moved aside.
  if (bytes.size() > maxSettingsFileSize) {
    reason = QStringLiteral("The settings would take more than the %1 MB a settings file may "
                            "hold.")
                 .arg(maxSettingsFileSize / (1024 * 1024));
    return Write::Refused;
  }
  if (damaged && !moveAside(filePath_, QStringLiteral("damaged"), reason)) return Write::Failed;
  return replaceFile(filePath_, bytes, reason) ? Write::Saved : Write::Failed;
}
