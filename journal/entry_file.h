// The journal folder and its entry files: one file per trip, "jour" + number + ".dat".
//
// The folder lives among the user's own data ($XDG_DATA_HOME/Quillmere/journal), not beside
// the program: an installed program's folder cannot be written, and a build folder is no
// place to keep a user's trips. No widgets here; the journal window moves entries between
// these files and its boxes.
#pragma once

#include "journal/entry_format.h"
#include "platform/safe_file.h"

#include <QString>

#include <optional>

namespace quillmere {

// An entry as the window shows it, one text per data value in file order.
struct JournalEntry {
  std::array<QString, entryFieldCount> values;

  QString &operator[](EntryField field) { return values[static_cast<std::size_t>(field)]; }
  const QString &operator[](EntryField field) const {
    return values[static_cast<std::size_t>(field)];
  }
  bool operator==(const JournalEntry &) const = default;
};

// What reading an entry found.
struct EntryLookup {
  enum Found {
    Missing,    // no file of that number
    Complete,   // a whole record
    Partial,    // a file that ends early: the values it has, the other fields empty
    Unreadable, // something at the entry's name that is not read: see `refusal`
  };
  Found found = Missing;
  FileRefusal refusal = FileRefusal::Unreadable;
  JournalEntry entry;
  std::size_t fieldsRead = 0; // the data values the file holds, in file order
  // False for a field that a partial file ends before.
  bool holds(EntryField field) const { return static_cast<std::size_t>(field) < fieldsRead; }
};

// The outcome of a save.
struct EntrySave {
  enum Result {
    Saved,
    Refused,    // a field holds what the file cannot keep (`problem`); nothing was written
    NotWritten, // the file could not be written; the old file, if any, is untouched
  };
  Result result = Saved;
  EntryProblem problem; // for Refused
  QString reason;       // for NotWritten: what the system said
  QString path;         // the entry's file
  bool ok() const { return result == Saved; }
};

// The user's name for a field, as its caption on the journal window reads.
QString entryFieldName(EntryField field);

class JournalFolder {
public:
  // The folder at `path` (it need not exist yet).
  explicit JournalFolder(QString path) : path_(std::move(path)) {}

  // $XDG_DATA_HOME/Quillmere/journal; ~/.local/share when the variable is unset, empty or not
  // an absolute path (the rule of the desktop's base-directory convention).
  static QString defaultPath();

  const QString &path() const { return path_; }
  // The file of entry `number`: jour7.dat for 7.
  QString entryPath(int number) const;

  EntryLookup read(int number) const;

  // Writes the entry as entry `number`, replacing any file of that name in one step: the new
  // file is written beside it under another name and renamed over it, so a failed save never
  // leaves a part of an entry behind. What stands at the name but is not read (read() finds
  // it Unreadable) is not written over: it is first moved aside, to
  // jourN.dat.unreadable-<date>-<time>. Creates the folder when it does not exist yet.
  EntrySave save(int number, const JournalEntry &entry) const;

private:
  QString path_;
};

} // namespace quillmere
