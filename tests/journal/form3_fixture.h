// A journal window for tests, asked of the program's windows as "&Journal" asks for it: the
// main module on the test platform (clock on 15 June 2024 at noon), the journal folder in the
// platform's temporary folder. The window is constructed, not loaded: a test stores the
// entries it needs first, then runs the load (form().Load()).
#pragma once

#include "calendar/form1.h"
#include "journal/form3.h"
#include "tests/quillmere/quillmere_fixture.h"

#include <QCoreApplication>
#include <QFile>

namespace quillmere {

class Form3Fixture : public QuillmereFixture<Form3> {
protected:
  Form3Fixture()
      : QuillmereFixture(
            [this]() -> Form3 & {
              mainModule().journalFolder = journalPath();
              // The main window's full refresh leaves the captions on.
              mainModule().state.phaselabelon = true;
              return windows().journal.get();
            },
            defaultTestMoment()) {}

  QString journalPath() const { return platform.folder.filePath(QStringLiteral("journal")); }
  JournalFolder folder() const { return JournalFolder(journalPath()); }
  const QList<MessageBoxRequest> &messages() const { return platform.messages.shown; }
  Form1 &mainWindow() { return windows().mainWindow(); }

  // A stored entry with a trip date and a few fields.
  static JournalEntry trip(const QString &day, const QString &month, const QString &year,
                           const QString &notes = {}) {
    JournalEntry entry;
    entry[EntryField::Day] = day;
    entry[EntryField::Month] = month;
    entry[EntryField::Year] = year;
    entry[EntryField::Notes] = notes;
    entry[EntryField::Wind] = QStringLiteral("South West");
    entry[EntryField::Catch] = QStringLiteral("Good");
    return entry;
  }
  void store(int number, const JournalEntry &entry) {
    ASSERT_TRUE(folder().save(number, entry).ok());
  }
  QByteArray fileBytes(int number) const {
    QFile file(folder().entryPath(number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Closes the journal and opens it again, as the next "&Journal" would.
  Form3 &reopen() {
    form().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form3 &again = windows().journal.get();
    again.Load();
    return again;
  }
};

} // namespace quillmere
