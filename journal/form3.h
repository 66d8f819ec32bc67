// Form3: the fishing journal, one entry per trip, opened beside the main window.
//
// One class over three files: the controls, their lists, tool tips, tab order and the blank
// entry in form3_layout.cpp; moving entries between the files and the window with the
// buttons in form3_entries.cpp; the trip date check and the moon display in
// form3_tripdate.cpp.
//
// The controls are members in the window's own control order, which the Resizer walks.
#pragma once

#include "calendar/resizer.h"
#include "controls/controls_buttons.h"
#include "controls/controls_containers.h"
#include "controls/controls_pictures.h"
#include "controls/controls_text.h"
#include "controls/display_routing.h"
#include "controls/form.h"
#include "controls/updown.h"
#include "journal/entry_file.h"
#include "solunar/dates.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class Form3 : public Form {
public:
  // The journal in the module's journal folder. The window reads the main window's tool-tip
  // switch and the date-entry order when it loads, and takes the caption of a new or full
  // moon from the main window's calculations while it is open.
  Form3();
  ~Form3() override;

  // The design size of the client area, in twips.
  static constexpr double designClientWidth = 4890;
  static constexpr double designClientHeight = 6360;

  // --------------------------------------------------------------------------------------
  // Controls
  Frame Frame1{*this, QStringLiteral("Frame1")};
  Label Label1{Frame1, QStringLiteral("Label1")};
  Label Label22{Frame1, QStringLiteral("Label22")};
  Label Label21{Frame1, QStringLiteral("Label21")};
  Label Label20{Frame1, QStringLiteral("Label20")};
  TextBox Text1{Frame1, QStringLiteral("Text1")};
  Label Label18{Frame1, QStringLiteral("Label18")};
  TextBox Text13{Frame1, QStringLiteral("Text13")};
  Label Label19{Frame1, QStringLiteral("Label19")};
  TextBox Text14{Frame1, QStringLiteral("Text14")};
  Label Label12{Frame1, QStringLiteral("Label12")};
  TextBox Text8{Frame1, QStringLiteral("Text8")};
  CommandButton Command4{Frame1, QStringLiteral("Command4")};
  CommandButton Command5{Frame1, QStringLiteral("Command5")};
  Line Line1{Frame1, QStringLiteral("Line1")};
  Line Line2{Frame1, QStringLiteral("Line2")};

  Frame Frame2{Frame1, QStringLiteral("Frame2")};
  PictureBox Pictures1{Frame2, QStringLiteral("Pictures1")};
  Label Label16{Frame2, QStringLiteral("Label16")};
  TextBox Text12{Frame2, QStringLiteral("Text12")};
  Label Label14{Frame2, QStringLiteral("Label14")};

  Frame Frame3{Frame1, QStringLiteral("Frame3")};
  PictureBox Pictures10{Frame3, QStringLiteral("Pictures10")};
  Label Label17{Frame3, QStringLiteral("Label17")};

  Label Label2{Frame1, QStringLiteral("Label2")};
  ComboBox Combo1{Frame1, QStringLiteral("Combo1"), ComboStyle::DropDown};
  Label Label5{Frame1, QStringLiteral("Label5")};
  TextBox Text3{Frame1, QStringLiteral("Text3")};
  UpDown UpDown1{Frame1, QStringLiteral("UpDown1")};
  Label Label3{Frame1, QStringLiteral("Label3")};
  ComboBox Combo2{Frame1, QStringLiteral("Combo2"), ComboStyle::DropDown};
  Label Label10{Frame1, QStringLiteral("Label10")};
  TextBox Text6{Frame1, QStringLiteral("Text6")};
  UpDown UpDown3{Frame1, QStringLiteral("UpDown3")};
  Label Label7{Frame1, QStringLiteral("Label7")};
  ComboBox Combo3{Frame1, QStringLiteral("Combo3"), ComboStyle::DropDown};
  Label Label11{Frame1, QStringLiteral("Label11")};
  TextBox Text7{Frame1, QStringLiteral("Text7")};
  UpDown UpDown4{Frame1, QStringLiteral("UpDown4")};
  Label Label8{Frame1, QStringLiteral("Label8")};
  TextBox Text5{Frame1, QStringLiteral("Text5")};
  Label Label4{Frame1, QStringLiteral("Label4")};
  TextBox Text4{Frame1, QStringLiteral("Text4")};
  Label Label15{Frame1, QStringLiteral("Label15")};
  TextBox Text11{Frame1, QStringLiteral("Text11")};
  Label Label9{Frame1, QStringLiteral("Label9")};
  TextBox Text9{Frame1, QStringLiteral("Text9")};
  TextBox Text10{Frame1, QStringLiteral("Text10")};
  Label Label6{Frame1, QStringLiteral("Label6")};
  TextBox Text200{Frame1, QStringLiteral("Text200"), TextBoxStyle::MultiLine};

  CommandButton Command1{*this, QStringLiteral("Command1")};
  CommandButton Command6{*this, QStringLiteral("Command6")};
  CommandButton Command2{*this, QStringLiteral("Command2")};
  CommandButton Command3{*this, QStringLiteral("Command3")};

  // --------------------------------------------------------------------------------------
  // Members
  // The number of the entry asked for, 1 to 32767.
  std::int16_t entno = 0;
  // Set while the window shows a blank new entry after the last stored one.
  bool flag = false;
  // The trip date of the entry on screen.
  solunar::Date listdate = solunar::emptyDate;
  std::unique_ptr<Resizer> CResize;

  const JournalFolder &journal() const { return journal_; }

  // --------------------------------------------------------------------------------------
  // Layout (form3_layout.cpp)
  void new_entry();
  void tooltipsshow();
  void tooltipss();
  // The day and month boxes and their captions in the order of monthfirst.
  void placeDateBoxes(bool monthFirst);

  // --------------------------------------------------------------------------------------
  // Entries and buttons (form3_entries.cpp)
  void readdata();
  // Writes the entry on screen as the entry numbered in Text8. False, with the user told
  // why, when nothing was written.
  bool saveent();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int &Cancel) override;
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void UpDown1_Change() { Text3.SetFocus(); }
  void UpDown3_Change() { Text6.SetFocus(); }
  void UpDown4_Change() { Text7.SetFocus(); }

  // --------------------------------------------------------------------------------------
  // Trip date check and moon display (form3_tripdate.cpp)
  // Checks the date boxes; for a good date sets listdate and the working date and shows
  // the moon display. True when the date was accepted.
  bool dateentered();
  void Moonfish();
  // Enter in a date box moves the focus to the back button and checks the date.
  void dateBox_KeyPress(int &KeyAscii);
  // Hides the moon display and empties its captions.
  void emptyMoonDisplay();

  // Where the calculations' journal-mode caption lands: Label14.
  solunar::SolunarDisplay &display() { return display_; }

private:
  void layoutDateRow();
  void layoutMoonDisplay();
  void layoutFields();
  void layoutButtons();
  void wireHandlers();

  // The entry number Text8 shows, or nothing when it holds no number from 1 to 32767.
  std::optional<std::int16_t> shownEntryNumber() const;
  JournalEntry entryOnScreen() const;
  void showEntry(const JournalEntry &entry);
  // The stored date of the entry on screen, shown with its moon display when it is a date.
  void showStoredDate();
  void reportUnsaved(const EntrySave &save);
  // Tells the user that the file of entry entno is there but cannot be read, and why.
  void reportUnreadable(FileRefusal refusal);

  // The main window's display forwards the journal-mode caption here from the window's load;
  // unloading or deleting the window takes the forward back.
  void detachCaption();

  JournalFolder journal_;
  DisplayRouting display_;
  solunar::Date savedworkdate = solunar::emptyDate;
};

} // namespace quillmere
