/*
 * Turns a message request into a modal Qt box and the pressed button back into an answer. show()
 * settles the title and passes one record to the virtual present(), the step a subclass supplies.
 * The Qt version takes the offered buttons from answersOf(), maps them through tables indexed by
 * enumerator value, and searches the same list to translate the result back.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <iterator>

MessageAnswer MessageBoxService::show(const QString &text, MessageIcon icon, MessageButtons buttons,
                                      const QString &title) {
  return present({text, icon, buttons, title.isEmpty() ? programTitle_ : title});
}

QList<MessageAnswer> answersOf(MessageButtons buttons) {
  using A = MessageAnswer;
  switch (buttons) {
  case MessageButtons::Ok:
    return {A::Ok};
  case MessageButtons::OkCancel:
    return {A::Ok, A::Cancel};
  case MessageButtons::AbortRetryIgnore:
    return {A::Abort, A::Retry, A::Ignore};
  case MessageButtons::YesNoCancel:
    return {A::Yes, A::No, A::Cancel};
  case MessageButtons::YesNo:
    return {A::Yes, A::No};
  case MessageButtons::RetryCancel:
    return {A::Retry, A::Cancel};
  }
  // Reached only by a value outside the enumerators; it keeps the list from being empty, which
  // present() needs for answers.first().
  return {A::Ok};
}

namespace {

// Indexed by MessageAnswer and MessageIcon, in their order.
QMessageBox::StandardButton qtButton(MessageAnswer answer) {
  static constexpr QMessageBox::StandardButton buttons[] = {
      QMessageBox::Ok,     QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::Retry,
      QMessageBox::Ignore, QMessageBox::Yes,    QMessageBox::No};
  // Compares lengths, not order, and counts on No being the last enumerator: a new last answer
  // must be named here too.
  static_assert(std::size(buttons) == static_cast<int>(MessageAnswer::No) + 1);
  return buttons[static_cast<int>(answer)];
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
  static constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical,
                                                QMessageBox::Question, QMessageBox::Warning,
                                                QMessageBox::Information};
  static_assert(std::size(icons) == static_cast<int>(MessageIcon::Information) + 1);
  return icons[static_cast<int>(icon)];
}

// The messages break their lines with a carriage return, alone or before a line feed; Qt
// breaks plain text at line feeds only.
QString displayText(QString text) {
  // Pairs go first: "a\r\nb" then gives one line break, where replacing single returns first would
  // give two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

} // namespace

MessageAnswer QtMessageBoxService::present(const MessageBoxRequest &request) {
  QMessageBox box(qtIcon(request.icon), request.title, displayText(request.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  // Left to itself Qt guesses the format, and a text that looks like HTML would be shown as
  // markup.
  box.setTextFormat(Qt::PlainText);
  const QList<MessageAnswer> answers = answersOf(request.buttons);
  for (MessageAnswer answer : answers)
    box.addButton(qtButton(answer));
  box.setDefaultButton(qtButton(answers.first()));
  const int pressed = box.exec();
  for (MessageAnswer answer : answers)
    if (pressed == qtButton(answer)) return answer;
  // Closed without a button: the box's cancelling answer, as Esc would give.
  for (MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::No, MessageAnswer::Ok})
    if (answers.contains(answer)) return answer;
  // AbortRetryIgnore offers none of those three, so its fallback is Abort.
  return answers.first();
}
