#include "journal/entry_file.h"

#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillmere {
namespace {

EntryValues encodedValues(const JournalEntry &entry) {
  EntryValues values;
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = entry.values[i].toStdU16String();
  return values;
}

} // namespace

QString entryFieldName(EntryField field) {
  switch (field) {
  case EntryField::Day:
    return QStringLiteral("Day");
  case EntryField::Month:
    return QStringLiteral("Month");
  case EntryField::Year:
    return QStringLiteral("Year");
  case EntryField::Notes:
    return QStringLiteral("Notes");
  case EntryField::Temperature:
    return QStringLiteral("Temperature");
  case EntryField::TripTime:
    return QStringLiteral("Trip Time");
  case EntryField::TideType:
    return QStringLiteral("Tide Type");
  case EntryField::WindStrength:
    return QStringLiteral("Strength");
  case EntryField::FishQuantity:
    return QStringLiteral("Quantity");
  case EntryField::Wind:
    return QStringLiteral("Wind");
  case EntryField::Tide:
    return QStringLiteral("Tide");
  case EntryField::Catch:
    return QStringLiteral("Catch");
  case EntryField::FirstPlace:
    return QStringLiteral("first GPS or Place");
  case EntryField::SecondPlace:
    return QStringLiteral("second GPS or Place");
  case EntryField::BestTime:
    return QStringLiteral("Best Time");
  }
  return {};
}

QString JournalFolder::defaultPath() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty() || !QDir::isAbsolutePath(data))
    data = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(data + QStringLiteral("/Quillmere/journal"));
}

QString JournalFolder::entryPath(int number) const {
  return path_ + QStringLiteral("/jour") + QString::number(number) + QStringLiteral(".dat");
}

EntryLookup JournalFolder::read(int number) const {
  // Only a regular file is read: opening a FIFO would block the window for ever, and a link
  // to a device such as /dev/zero would never end. A file far past any entry the window
  // writes is not read either. Each is Unreadable, not Missing: it may be the user's all the
  // same, so the window says so and a save keeps it.
  QByteArray bytes;
  EntryLookup lookup;
  switch (readRegularFile(entryPath(number), maxEntryFileBytes, bytes, &lookup.refusal)) {
  case FileRead::Missing:
    return lookup;
  case FileRead::Refused:
    lookup.found = EntryLookup::Unreadable;
    return lookup;
  case FileRead::Read:
    break;
  }
  const ParsedEntry parsed = parseEntry(std::string_view(bytes.constData(), bytes.size()));
  lookup.found = parsed.read == EntryRead::Complete ? EntryLookup::Complete : EntryLookup::Partial;
  lookup.fieldsRead = parsed.fieldsRead;
  for (std::size_t i = 0; i < parsed.values.size(); ++i)
    lookup.entry.values[i] = QString::fromStdU16String(parsed.values[i]);
  return lookup;
}

EntrySave JournalFolder::save(int number, const JournalEntry &entry) const {
  EntrySave outcome;
  outcome.path = entryPath(number);
  const EntryValues values = encodedValues(entry);
  if (const auto problem = findEntryProblem(values)) {
    outcome.result = EntrySave::Refused;
    outcome.problem = *problem;
    return outcome;
  }
  if (!QDir().mkpath(path_)) {
    outcome.result = EntrySave::NotWritten;
    outcome.reason = QFileInfo::exists(path_) ? QStringLiteral("it is not a folder")
                                              : QStringLiteral("the folder cannot be created");
    return outcome;
  }
  QString reason;
  // A file the journal cannot show may still be the user's: it is kept, not written over.
  if (read(number).found == EntryLookup::Unreadable &&
      !moveAside(outcome.path, QStringLiteral("unreadable"), reason)) {
    outcome.result = EntrySave::NotWritten;
    outcome.reason = reason;
    return outcome;
  }
  // A new file beside the entry, flushed and checked, then renamed over it: a save that runs
  // short (a full disk) leaves the old entry as it was and is reported.
  const std::string bytes = formatEntry(values);
  if (!replaceFile(outcome.path, QByteArray::fromStdString(bytes), reason)) {
    outcome.result = EntrySave::NotWritten;
    outcome.reason = reason;
  }
  return outcome;
}

} // namespace quillmere
