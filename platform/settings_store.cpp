#include "platform/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <sys/stat.h>

namespace {

using Section = SettingsStore::Section;

// A file larger than this is no settings file of ours; it is treated as damaged rather than
// read into memory.
constexpr qint64 maxFileSize = 4 * 1024 * 1024;
// A write holds the lock for milliseconds; a lock older than this belongs to a program that
// hung or died without cleaning up.
constexpr int staleLockMs = 10000;
constexpr int lockWaitMs = 12000;
// File times have a coarse grain (a few milliseconds on common file systems), so a file
// changed this recently may change again without its time moving; such a file is re-read.
constexpr qint64 settleNs = 2'000'000'000;

const QString headerComment =
    QStringLiteral("; Settings of Quillmere2 and Quillwatch. Both programs rewrite this file.");

QStringList levelsOf(const QString &section) {
  return section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool isControl(QChar c) {
  return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// Names and values keep every character as it is, except the few that would change how a
// line reads back; those are written as %XX.
enum class Field { Header, Key, Value };

bool needsEscape(QChar c, Field field) {
  if (c == QLatin1Char('%') || isControl(c)) return true;
  switch (field) {
  case Field::Header:
    return c == QLatin1Char('\\') || c == QLatin1Char('[') || c == QLatin1Char(']');
  case Field::Key:
    return c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(';') ||
           c == QLatin1Char('#');
  case Field::Value:
    return false;
  }
  return false;
}

QString escaped(const QString &text, Field field) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (needsEscape(c, field))
      out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    else
      out += c;
  }
  return out;
}

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}

bool unescaped(QStringView text, QString &out) {
  out.clear();
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('%')) {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return false;
    const int high = hexDigit(text[i + 1]);
    const int low = hexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += QChar(static_cast<char16_t>(high * 16 + low));
    i += 2;
  }
  return true;
}

bool startsWith(const QStringList &levels, const QStringList &prefix) {
  return levels.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), levels.begin());
}

// Works on a const list for readers and on a changeable one for writers.
template <typename Sections>
auto findSection(Sections &sections, const QString &application, const QStringList &levels)
    -> decltype(&*sections.begin()) {
  for (auto &s : sections)
    if (s.application == application && s.levels == levels) return &s;
  return nullptr;
}

std::pair<QString, QString> *findKey(Section &section, const QString &key) {
  for (auto &entry : section.values)
    if (entry.first == key) return &entry;
  return nullptr;
}

QByteArray serialised(const QList<Section> &sections) {
  QString text = headerComment + QLatin1Char('\n');
  for (const Section &s : sections) {
    text += QLatin1String("\n[") + escaped(s.application, Field::Header);
    for (const QString &level : s.levels)
      text += QLatin1Char('\\') + escaped(level, Field::Header);
    text += QLatin1String("]\n");
    for (const auto &[key, value] : s.values)
      text += escaped(key, Field::Key) + QLatin1Char('=') + escaped(value, Field::Value) +
              QLatin1Char('\n');
  }
  return text.toUtf8();
}

// Reads the file's text into sections. False for anything we would not have written: bytes
// that are not UTF-8, a NUL, a key outside any section, a line that is neither a section, a
// key, a comment nor blank, a broken %XX.
bool parsed(const QByteArray &bytes, QList<Section> &sections) {
  sections.clear();
  if (bytes.contains('\0')) return false;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return false;
  if (text.startsWith(QChar(0xfeff))) text.remove(0, 1);

  Section *current = nullptr;
  QString name;
  QString value;
  for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
        trimmed.startsWith(QLatin1Char('#')))
      continue;
    if (line.startsWith(QLatin1Char('['))) {
      if (!line.endsWith(QLatin1Char(']'))) return false;
      const QList<QStringView> parts = line.sliced(1, line.size() - 2).split(QLatin1Char('\\'));
      QString application;
      QStringList levels;
      for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!unescaped(parts[i], name)) return false;
        if (i == 0)
          application = name;
        else if (!name.isEmpty())
          levels.append(name);
      }
      current = findSection(sections, application, levels);
      if (!current) {
        sections.append(Section{application, levels, {}});
        current = &sections.last();
      }
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || !current) return false;
    if (!unescaped(line.first(equals), name) || !unescaped(line.sliced(equals + 1), value))
      return false;
    if (auto *entry = findKey(*current, name))
      entry->second = value;
    else
      current->values.append({name, value});
  }
  return true;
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
  // GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config when that is not set.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quillmere/settings.ini");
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
  QFile file(filePath_);
  if (!file.exists()) return FileState::Missing;
  if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize) return FileState::Damaged;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return FileState::Damaged;
  if (!parsed(bytes, sections)) {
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
  const QList<Section> &sections = currentSections();
  if (const Section *s = findSection(sections, application, levelsOf(section)))
    for (const auto &[name, value] : s->values)
      if (name == key) return value;
  return defaultValue.text();
}

bool SettingsStore::SaveSetting(const QString &application, const QString &section,
                                const QString &key, const SettingValue &text) {
  const QStringList levels = levelsOf(section);
  return modify([&](QList<Section> &sections) {
    Section *s = findSection(sections, application, levels);
    if (!s) {
      sections.append(Section{application, levels, {}});
      s = &sections.last();
    }
    if (auto *entry = findKey(*s, key))
      entry->second = text.text();
    else
      s->values.append({key, text.text()});
    return true;
  });
}

bool SettingsStore::DeleteSetting(const QString &application, const QString &section) {
  const QStringList levels = levelsOf(section);
  return modify([&](QList<Section> &sections) {
    return sections.removeIf([&](const Section &s) {
      return s.application == application && startsWith(s.levels, levels);
    }) > 0;
  });
}

bool SettingsStore::DeleteSetting(const QString &application, const QString &section,
                                  const QString &key) {
  const QStringList levels = levelsOf(section);
  return modify([&](QList<Section> &sections) {
    Section *s = findSection(sections, application, levels);
    return s && s->values.removeIf([&](const auto &entry) { return entry.first == key; }) > 0;
  });
}

bool SettingsStore::keepDamagedFile() const {
  const QString base = filePath_ + QStringLiteral(".damaged-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
  QString target = base;
  for (int n = 2; QFileInfo::exists(target); ++n)
    target = base + QLatin1Char('-') + QString::number(n);
  return QFile::rename(filePath_, target);
}

bool SettingsStore::modify(const std::function<bool(QList<Section> &)> &change) {
  cacheValid_ = false;
  if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) return false;
  QLockFile lock(filePath_ + QStringLiteral(".lock"));
  lock.setStaleLockTime(staleLockMs);
  if (!lock.tryLock(lockWaitMs)) return false;

  // Under the lock the file is what the other program last wrote; start from that.
  QList<Section> sections;
  if (readFile(sections) == FileState::Damaged && !keepDamagedFile()) return false;
  if (!change(sections)) return false;

  QSaveFile file(filePath_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = serialised(sections);
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
