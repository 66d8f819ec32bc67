// Form3's entries: reading one into the window, writing the one on screen, stepping back
// and forth through the numbers, and the window's opening, resizing and closing.
#include "journal/form3.h"

#include "calendar/form1.h"
#include "calendar/main_module.h"

#include <QFileInfo>

namespace quillmere {
namespace {

constexpr int lastEntryNumber = 32767;

const QString notSavedTitle = QStringLiteral("Entry Not Saved");

// The way a character is named in a message: itself, and its code for one that may not show.
QString characterName(char32_t c) {
  const QString shown = QString::fromUcs4(&c, 1);
  return QStringLiteral("\"%1\" (U+%2)")
      .arg(shown)
      .arg(QString::number(static_cast<uint>(c), 16).toUpper(), 4, QLatin1Char('0'));
}

} // namespace

void Form3::wireHandlers() {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  Command6.onClick = [this] { Command6_Click(); };
  UpDown1.onChange = [this] { UpDown1_Change(); };
  UpDown3.onChange = [this] { UpDown3_Change(); };
  UpDown4.onChange = [this] { UpDown4_Change(); };
  // Entering any other entry field checks the date typed so far.
  for (Control *field :
       std::initializer_list<Control *>{&Combo1, &Combo2, &Combo3, &Text3, &Text4, &Text5, &Text6,
                                        &Text7, &Text9, &Text10, &Text11, &Text200, &UpDown1})
    field->onGotFocus = [this] { dateentered(); };
  for (TextBox *box : {&Text1, &Text13, &Text14})
    box->onKeyPress = [this](int &KeyAscii) { dateBox_KeyPress(KeyAscii); };
}

Form3::~Form3() {
  detachCaption();
}

void Form3::detachCaption() {
  if (Form1 *main = mainModule().windows().findMainWindow()) main->setJournalDisplay(nullptr);
}

void Form3::Form_Load() {
  MainModule &module = mainModule();
  CResize = std::make_unique<Resizer>(module);
  Form1 &main = module.windows().mainWindow();
  main.setJournalDisplay(&display_);
  if (main.mnutextip.Checked())
    tooltipsshow();
  else
    tooltipss();
  placeDateBoxes(module.monthfirst);
  entno = shownEntryNumber().value_or(1);
  readdata();
}

void Form3::Form_Activate() {
  Command3.SetFocus();
}

void Form3::Form_Resize() {
  const bool maximised = WindowState() == 2;
  Line1.setVisible(!maximised);
  Line2.setVisible(!maximised);
  if (CResize) {
    FormResizeView view(*this, false);
    CResize->Resize(&view);
  }
}

void Form3::Form_Unload(int &) {
  CResize.reset();
  detachCaption();
}

std::optional<std::int16_t> Form3::shownEntryNumber() const {
  bool ok = false;
  const int number = Text8.Text().trimmed().toInt(&ok);
  if (!ok || number < 1 || number > lastEntryNumber) return std::nullopt;
  return static_cast<std::int16_t>(number);
}

JournalEntry Form3::entryOnScreen() const {
  JournalEntry entry;
  entry[EntryField::Day] = Text1.Text();
  entry[EntryField::Month] = Text13.Text();
  entry[EntryField::Year] = Text14.Text();
  entry[EntryField::Notes] = Text200.Text();
  entry[EntryField::Temperature] = Text3.Text();
  entry[EntryField::TripTime] = Text4.Text();
  entry[EntryField::TideType] = Text5.Text();
  entry[EntryField::WindStrength] = Text6.Text();
  entry[EntryField::FishQuantity] = Text7.Text();
  entry[EntryField::Wind] = Combo1.Text();
  entry[EntryField::Tide] = Combo2.Text();
  entry[EntryField::Catch] = Combo3.Text();
  entry[EntryField::FirstPlace] = Text9.Text();
  entry[EntryField::SecondPlace] = Text10.Text();
  entry[EntryField::BestTime] = Text11.Text();
  return entry;
}

void Form3::showEntry(const JournalEntry &entry) {
  Text1.setText(entry[EntryField::Day]);
  Text13.setText(entry[EntryField::Month]);
  Text14.setText(entry[EntryField::Year]);
  Text200.setText(entry[EntryField::Notes]);
  Text3.setText(entry[EntryField::Temperature]);
  Text4.setText(entry[EntryField::TripTime]);
  Text5.setText(entry[EntryField::TideType]);
  Text6.setText(entry[EntryField::WindStrength]);
  Text7.setText(entry[EntryField::FishQuantity]);
  // The drop-down boxes take any text, whether or not it is one of their items.
  Combo1.setText(entry[EntryField::Wind]);
  Combo2.setText(entry[EntryField::Tide]);
  Combo3.setText(entry[EntryField::Catch]);
  Text9.setText(entry[EntryField::FirstPlace]);
  Text10.setText(entry[EntryField::SecondPlace]);
  Text11.setText(entry[EntryField::BestTime]);
}

void Form3::readdata() {
  // A blank new entry shows the current month and year.
  const QDate today = mainModule().clock().now().date();
  Text14.setText(QString::number(today.year()));
  Text13.setText(QString::number(today.month()));

  const EntryLookup lookup = journal_.read(entno);
  Text8.setText(QString::number(entno));
  if (lookup.found == EntryLookup::Missing) {
    flag = true;
    new_entry();
    return;
  }
  // Shown blank, as nothing of it can be shown; but it is there, so next goes on past it,
  // and the user learns why it is blank and what a save does with it.
  if (lookup.found == EntryLookup::Unreadable) {
    new_entry();
    reportUnreadable(lookup.refusal);
    return;
  }
  // A file that ends early is still this entry: it shows what it holds, and next goes on
  // past it to the entries after it. The month and year it ends before keep today's, as
  // for a blank entry, so an empty file shows the month and year a new entry does.
  JournalEntry shown = lookup.entry;
  if (!lookup.holds(EntryField::Month)) shown[EntryField::Month] = Text13.Text();
  if (!lookup.holds(EntryField::Year)) shown[EntryField::Year] = Text14.Text();
  showEntry(shown);
  if (!Text1.Text().isEmpty()) showStoredDate();
}

bool Form3::saveent() {
  const auto number = shownEntryNumber();
  EntrySave save;
  if (number) {
    save = journal_.save(*number, entryOnScreen());
  } else {
    save.result = EntrySave::NotWritten;
    save.reason = QStringLiteral("the entry number %1 is no number from 1 to %2")
                      .arg(Text8.Text())
                      .arg(lastEntryNumber);
  }
  if (!save.ok()) {
    reportUnsaved(save);
    return false;
  }
  flag = false;
  return true;
}

void Form3::reportUnreadable(FileRefusal refusal) {
  const QString path = journal_.entryPath(entno);
  QString why;
  switch (refusal) {
  case FileRefusal::TooLarge:
    why = QStringLiteral("is larger than the %1 MB an entry file may hold")
              .arg(maxEntryFileBytes / (1024 * 1024));
    break;
  case FileRefusal::NotAFile:
    why = QStringLiteral("is a folder or a device, not a file");
    break;
  case FileRefusal::Unreadable:
    why = QStringLiteral("cannot be opened or read");
    break;
  }
  mainModule().messages().show(
      QStringLiteral("Entry %1 cannot be read: its file %2 %3.\n\nThe file is kept as it is, and "
                     "entry %1 is shown blank. Saving entry %1 keeps the file too: it is first "
                     "renamed to %4.unreadable- followed by the date and time.")
          .arg(QString::number(entno), path, why, QFileInfo(path).fileName()),
      MessageIcon::Exclamation, MessageButtons::Ok, QStringLiteral("Entry Not Read"));
}

void Form3::reportUnsaved(const EntrySave &save) {
  MessageBoxService &messages = mainModule().messages();
  if (save.result == EntrySave::Refused && save.problem.kind == EntryProblem::TooLong) {
    messages.show(QStringLiteral("The entry was not saved: the %1 field holds %2 characters, and "
                                 "a field of a journal entry can keep at most %3. Please shorten "
                                 "it, then save again.")
                      .arg(entryFieldName(save.problem.field))
                      .arg(save.problem.length)
                      .arg(maxEntryValueLength),
                  MessageIcon::Exclamation, MessageButtons::Ok, notSavedTitle);
    return;
  }
  if (save.result == EntrySave::Refused) {
    const QString field = entryFieldName(save.problem.field);
    const QString text =
        save.problem.character == U'"'
            ? QStringLiteral("The entry was not saved: the %1 field holds a double quote (\"), "
                             "which a journal entry cannot keep. Please remove it or use single "
                             "quotes (') instead, then save again.")
                  .arg(field)
            : QStringLiteral("The entry was not saved: the %1 field holds the character %2, "
                             "which a journal entry cannot keep. Please remove it, then save "
                             "again.")
                  .arg(field, characterName(save.problem.character));
    messages.show(text, MessageIcon::Exclamation, MessageButtons::Ok, notSavedTitle);
    return;
  }
  const QString where = save.path.isEmpty() ? journal_.path() : save.path;
  // The reason stands in brackets inside the sentence, so its own closing full stop goes.
  QString reason = save.reason;
  if (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
  messages.show(QStringLiteral("The entry could not be saved to %1 (%2).\n\nIt is still on "
                               "screen: please check the journal folder, then save again.")
                    .arg(where, reason),
                MessageIcon::Critical, MessageButtons::Ok, notSavedTitle);
}

void Form3::Command1_Click() {
  // A date the check turns down is not written: its message tells the user what to mend.
  if (!Text1.Text().isEmpty() && !dateentered()) return;
  saveent();
}

void Form3::Command2_Click() {
  flag = false;
  Unload();
}

void Form3::Command3_Click() {
  const PlatformServices &services = mainModule().services;
  services.help->showContext(helpFileIn(services.program.folder), HelpContext::Journal);
}

void Form3::Command4_Click() {
  flag = false;
  const int asked = shownEntryNumber().value_or(entno) - 1;
  entno = static_cast<std::int16_t>(asked < 1 ? 1 : asked);
  readdata();
  Text8.setText(QString::number(entno));
  if (Text1.Text().isEmpty()) emptyMoonDisplay();
}

void Form3::Command5_Click() {
  if (flag) return;
  const int shown = shownEntryNumber().value_or(entno);
  // The last number there can be: next stays where it is.
  if (shown >= lastEntryNumber) return;
  entno = static_cast<std::int16_t>(shown + 1);
  readdata();
  if (Text1.Text().isEmpty()) emptyMoonDisplay();
}

void Form3::Command6_Click() {
  new_entry();
  const QDate today = mainModule().clock().now().date();
  Text13.setText(QString::number(today.month()));
  Text14.setText(QString::number(today.year()));
}

} // namespace quillmere
