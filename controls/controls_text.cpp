#include "controls/controls_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextDocument>

#include <limits>

// ---- Label ---------------------------------------------------------------------------

Label::Label(Container &parent, const QString &name, int index)
    : Control(parent, name, index, new QLabel) {
  label()->setTextFormat(Qt::PlainText);
  label()->setWordWrap(true);
  label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel *Label::label() const {
  return static_cast<QLabel *>(widget());
}

QString Label::Caption() const {
  return label()->text();
}

void Label::setCaption(const QString &caption) {
  label()->setText(caption);
}

void Label::setAlignment(TextAlign align) {
  label()->setAlignment((qtAlignment(align) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// ---- TextBox -------------------------------------------------------------------------

namespace {
QWidget *newTextWidget(TextBoxStyle style) {
  if (style == TextBoxStyle::MultiLine) return new QPlainTextEdit;
  return new QLineEdit;
}

// A one-line box of Qt's keeps 32767 characters unless told otherwise, and cuts a longer
// text that the program writes into it: a box without a limit of its own takes any text.
constexpr int noLengthLimit = std::numeric_limits<int>::max();
} // namespace

TextBox::TextBox(Container &parent, const QString &name, int index, TextBoxStyle style)
    : Control(parent, name, index, newTextWidget(style)),
      multiLine_(style == TextBoxStyle::MultiLine) {
  if (multiLine_) {
    QPlainTextEdit *edit = textEdit();
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setTabChangesFocus(true);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { textMayHaveChanged(); });
  } else {
    QLineEdit *edit = lineEdit();
    edit->setMaxLength(noLengthLimit);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { textMayHaveChanged(); });
  }
}

TextBox::TextBox(Container &parent, const QString &name, TextBoxStyle style)
    : TextBox(parent, name, -1, style) {}

QLineEdit *TextBox::lineEdit() const {
  return multiLine_ ? nullptr : static_cast<QLineEdit *>(widget());
}

QPlainTextEdit *TextBox::textEdit() const {
  return multiLine_ ? static_cast<QPlainTextEdit *>(widget()) : nullptr;
}

QString TextBox::Text() const {
  if (!multiLine_) return lineEdit()->text();
  // The document's own characters: its plain-text form gives a no-break space as a blank.
  // Lines end at its paragraph ends and at the line breaks that Shift+Enter puts in.
  QString text = textEdit()->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return text;
}

void TextBox::setText(const QString &text) {
  if (text == Text()) return;
  if (multiLine_) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    textEdit()->setPlainText(plain);
  } else {
    lineEdit()->setText(text);
  }
}

void TextBox::textMayHaveChanged() {
  // Qt also reports changes that leave the text as it was (a multi-line box rewritten
  // with its own text); the handler hears only real changes, once each.
  const QString now = Text();
  if (now == lastText_) return;
  lastText_ = now;
  runHandler(onChange);
}

bool TextBox::Locked() const {
  return multiLine_ ? textEdit()->isReadOnly() : lineEdit()->isReadOnly();
}

void TextBox::setLocked(bool locked) {
  if (multiLine_)
    textEdit()->setReadOnly(locked);
  else
    lineEdit()->setReadOnly(locked);
}

void TextBox::setMaxLength(int length) {
  maxLength_ = std::max(0, length);
  if (!multiLine_) lineEdit()->setMaxLength(maxLength_ > 0 ? maxLength_ : noLengthLimit);
}

void TextBox::setAlignment(TextAlign align) {
  if (!multiLine_) lineEdit()->setAlignment(qtAlignment(align));
}

// ---- ComboBox ------------------------------------------------------------------------

ComboBox::ComboBox(Container &parent, const QString &name, int index, ComboStyle style)
    : Control(parent, name, index, new QComboBox), style_(style) {
  QComboBox *box = comboBox();
  if (isEditable()) {
    box->setEditable(true);
    box->lineEdit()->setMaxLength(noLengthLimit);
    // Typed text is never added to the list, never completed from it, and Enter does
    // not select a matching item: the list changes only through the program.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setDuplicatesEnabled(true);
    // Nor does the end of the editing (Enter, the focus leaving): Qt would then select the
    // item whose text was typed, with the text changed to the item's and a click as if the
    // user had picked it. Typing a saved name is not choosing it.
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [this] {
      if (ListIndex() >= 0 && List(ListIndex()) != Text()) dropSelectionKeepingText();
    });
  }
  box->setCurrentIndex(-1);
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [this] { selectionChanged(); });
  QObject::connect(box, &QComboBox::activated, box, [this] { itemPicked(); });
}

ComboBox::ComboBox(Container &parent, const QString &name, ComboStyle style)
    : ComboBox(parent, name, -1, style) {}

QComboBox *ComboBox::comboBox() const {
  return static_cast<QComboBox *>(widget());
}

void ComboBox::selectionChanged() {
  if (quiet_) return;
  // Qt reports the user's pick once more once the change has run; a write by the program,
  // even one that the handler of the user's change makes, is followed by no such report.
  if (!programWrite_) justClicked_ = true;
  const QScopedValueRollback byUser(chosenByUser_, !programWrite_);
  runHandler(onClick);
}

void ComboBox::itemPicked() {
  // Qt reports a pick after the change it caused; a pick of the item that was selected
  // already changes nothing and is reported here.
  if (justClicked_) {
    justClicked_ = false;
    return;
  }
  const QScopedValueRollback byUser(chosenByUser_, true);
  runHandler(onClick);
}

QString ComboBox::Text() const {
  return isEditable() ? comboBox()->lineEdit()->text() : comboBox()->currentText();
}

void ComboBox::setEditText(const QString &text) {
  const QSignalBlocker quiet(comboBox());
  comboBox()->lineEdit()->setText(text);
}

void ComboBox::dropSelectionKeepingText() {
  QLineEdit *edit = comboBox()->lineEdit();
  const QString text = edit->text();
  const int cursor = edit->cursorPosition();
  {
    const QSignalBlocker quiet(comboBox());
    comboBox()->setCurrentIndex(-1);
  }
  setEditText(text);
  edit->setCursorPosition(cursor);
}

void ComboBox::setText(const QString &text) {
  if (!isEditable()) {
    const int found = comboBox()->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) setListIndex(found);
    return;
  }
  if (text == Text()) return;
  setEditText(text);
  if (ListIndex() >= 0 && List(ListIndex()) != text) dropSelectionKeepingText();
}

int ComboBox::ListIndex() const {
  return comboBox()->currentIndex();
}

void ComboBox::setListIndex(int index) {
  if (index < -1 || index >= ListCount() || index == ListIndex()) return;
  {
    const QScopedValueRollback byProgram(programWrite_, true);
    comboBox()->setCurrentIndex(index);
  }
}

int ComboBox::ListCount() const {
  return comboBox()->count();
}

QString ComboBox::List(int index) const {
  return comboBox()->itemText(index);
}

void ComboBox::changeList(int selectedAfter, const std::function<void()> &change) {
  const QString text = Text();
  quiet_ = true;
  {
    const QSignalBlocker quiet(comboBox());
    change();
    // Qt selects the first item put into an empty list and moves the selection to a
    // neighbour of a removed item; here changing the list selects nothing new.
    if (ListIndex() != selectedAfter) comboBox()->setCurrentIndex(selectedAfter);
  }
  if (isEditable() && Text() != text) setEditText(text);
  quiet_ = false;
}

void ComboBox::AddItem(const QString &item, int index) {
  const int selected = ListIndex();
  const int at = index < 0 || index > ListCount() ? ListCount() : index;
  changeList(selected < 0 ? -1 : (at <= selected ? selected + 1 : selected),
             [&] { comboBox()->insertItem(at, item); });
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  const int selected = ListIndex();
  changeList(selected == index ? -1 : (selected > index ? selected - 1 : selected),
             [&] { comboBox()->removeItem(index); });
}

void ComboBox::Clear() {
  quiet_ = true;
  {
    const QSignalBlocker quiet(comboBox());
    comboBox()->clear();
  }
  if (isEditable()) setEditText(QString());
  quiet_ = false;
}
