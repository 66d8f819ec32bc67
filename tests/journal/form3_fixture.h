// A journal window for tests: built offscreen on a temporary journal folder, with the
// program's services replaced by recorders and a clock standing on 15 June 2024 at noon.
// The window is constructed, not loaded: a test stores the entries it needs first, then
// runs the load (form().Load()).
#pragma once

#include "calendar/main_module.h"
#include "journal/form3.h"
#include "platform/platform_services.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillmere {

class Form3Fixture : public ::testing::Test {
protected:
  Form3Fixture() : platform(MainProgramTitle, QDateTime(QDate(2024, 6, 15), QTime(12, 0))) {
    ActivationTracker::reset();
    startMainModule(platform.services(), &colors);
    // The main window's full refresh leaves the captions on.
    mainModule().state.phaselabelon = true;
    window = std::make_unique<Form3>(journalPath());
  }
  ~Form3Fixture() override {
    window.reset();
    ActivationTracker::reset();
  }

  QString journalPath() const { return platform.folder.filePath(QStringLiteral("journal")); }
  Form3 &form() { return *window; }
  JournalFolder folder() const { return JournalFolder(journalPath()); }
  solunar::SolunarState &state() { return mainModule().state; }
  const QList<MessageBoxRequest> &messages() const { return platform.messages.shown; }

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
  // Reopens the journal on the same folder, as the next opening of the window would.
  void reopen() {
    window = std::make_unique<Form3>(journalPath());
    window->Load();
  }

  TestPlatform platform;
  RecordingColorPicker colors;
  std::unique_ptr<Form3> window;
};

} // namespace quillmere
