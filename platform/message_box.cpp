#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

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
  return {A::Ok};
}

namespace {

QMessageBox::StandardButton qtButton(MessageAnswer answer) {
  switch (answer) {
  case MessageAnswer::Ok:
    return QMessageBox::Ok;
  case MessageAnswer::Cancel:
    return QMessageBox::Cancel;
  case MessageAnswer::Abort:
    return QMessageBox::Abort;
  case MessageAnswer::Retry:
    return QMessageBox::Retry;
  case MessageAnswer::Ignore:
    return QMessageBox::Ignore;
  case MessageAnswer::Yes:
    return QMessageBox::Yes;
  case MessageAnswer::No:
    return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
  case MessageIcon::None:
    return QMessageBox::NoIcon;
  case MessageIcon::Critical:
    return QMessageBox::Critical;
  case MessageIcon::Question:
    return QMessageBox::Question;
  case MessageIcon::Exclamation:
    return QMessageBox::Warning;
  case MessageIcon::Information:
    return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The messages break their lines with a carriage return, alone or before a line feed; Qt
// breaks plain text at line feeds only.
QString displayText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

} // namespace

MessageAnswer QtMessageBoxService::present(const MessageBoxRequest &request) {
  QMessageBox box(qtIcon(request.icon), request.title, displayText(request.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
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
  return answers.first();
}

MessageAnswer RecordingMessageBox::present(const MessageBoxRequest &request) {
  shown.append(request);
  if (!scripted.isEmpty()) return scripted.takeFirst();
  return answersOf(request.buttons).first();
}
