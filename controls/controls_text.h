// Controls that show or take text: labels, text boxes and drop-down lists.
#pragma once

#include "controls/controls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A caption on the window. The text is shown as it stands (an "&" is no access letter
// here) and wraps at word boundaries within the label's width.
class Label : public Control {
public:
  Label(Container &parent, const QString &name, int index = -1);

  QString Caption() const;
  void setCaption(const QString &caption);
  void setAlignment(TextAlign align);

  QLabel *label() const;

protected:
  bool clicksFromMouse() const override { return true; }
};

enum class TextBoxStyle { SingleLine, MultiLine };

// A text box. Its onChange runs for every change of its text, by the user's typing or by
// the program writing a different text; writing the text it already holds runs nothing.
// A Locked box takes the focus and its key handlers still run, but typing changes
// nothing. A multi-line box has a vertical scroll bar and gives its lines joined by a
// carriage return and a line feed, as the text files keep them; every other character a box
// gives as it holds it (a no-break space stays one).
class TextBox : public Control {
public:
  TextBox(Container &parent, const QString &name, int index = -1,
          TextBoxStyle style = TextBoxStyle::SingleLine);
  TextBox(Container &parent, const QString &name, TextBoxStyle style);

  QString Text() const;
  void setText(const QString &text);
  bool Locked() const;
  void setLocked(bool locked);
  // The most characters the user can type; 0 for no limit. Single-line boxes only.
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int length);
  void setAlignment(TextAlign align);
  bool isMultiLine() const { return multiLine_; }

  std::function<void()> onChange;

  // One of the two is set, as the style asks.
  QLineEdit *lineEdit() const;
  QPlainTextEdit *textEdit() const;

protected:
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }

private:
  void textMayHaveChanged();

  bool multiLine_;
  int maxLength_ = 0;
  QString lastText_;
};

enum class ComboStyle {
  DropDown,     // the user may pick an item or type any text
  DropDownList, // the user can only pick an item
};

// A drop-down list. Its onClick runs when the selected item changes, by the user's choice
// or by the program setting ListIndex or Text, and also when the user picks the item that
// is selected already. Items count from 0; ListIndex is -1 while no item is selected.
// Typing into a DropDown box a text other than the selected item's drops the selection
// (ListIndex -1) without a click; so does writing such a text from code. Typing never
// selects an item, not even when the text typed is an item's and the editing ends (Enter,
// the focus leaving): only a pick from the list does.
class ComboBox : public Control {
public:
  ComboBox(Container &parent, const QString &name, int index = -1,
           ComboStyle style = ComboStyle::DropDown);
  ComboBox(Container &parent, const QString &name, ComboStyle style);

  // The text in the box: the selected item's for a DropDownList.
  QString Text() const;
  // A DropDownList selects the item with exactly this text, and ignores a text that no
  // item has.
  void setText(const QString &text);
  int ListIndex() const;
  // -1 clears the selection; an index outside the list is ignored.
  void setListIndex(int index);
  int ListCount() const;
  // The item's text; empty outside the list.
  QString List(int index) const;
  // Adds the item at the end, or before the item at index. The selection stays as it is.
  void AddItem(const QString &item, int index = -1);
  // Removing the selected item leaves no item selected; the box keeps its text.
  void RemoveItem(int index);
  // Removes every item and empties the box.
  void Clear();
  bool isEditable() const { return style_ == ComboStyle::DropDown; }
  // True while onClick runs for a choice of the user's (a pick from the list, a key, the
  // mouse wheel, typing), false while it runs because the program set the text or position.
  bool ChosenByUser() const { return chosenByUser_; }

  bool heightIsFixed() const override { return true; }

  QComboBox *comboBox() const;

protected:
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }

private:
  void selectionChanged();
  void itemPicked();
  void dropSelectionKeepingText();
  void setEditText(const QString &text);
  // Runs change on the list, then puts back the selection it should leave and the text.
  void changeList(int selectedAfter, const std::function<void()> &change);

  ComboStyle style_;
  bool quiet_ = false;       // set while the list changes in ways that are no selection
  bool justClicked_ = false; // the pick that follows a change has been reported already
  bool programWrite_ = false; // set while setText or setListIndex changes the selection
  bool chosenByUser_ = false;
};
