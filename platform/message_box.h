// Message boxes: one service for every box the programs show, so that tests can record the
// boxes and answer them instead of waiting for a person.
#pragma once

#include "platform/program_info.h"

#include <QList>
#include <QString>

// Tables in message_box.cpp follow the order of these enumerators.
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBoxRequest {
  QString text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  QString title;
  bool operator==(const MessageBoxRequest &) const = default;
};

class MessageBoxService {
public:
  explicit MessageBoxService(QString programTitle) : programTitle_(std::move(programTitle)) {}
  virtual ~MessageBoxService() = default;

  // Shows the box and returns the button pressed. A box without a title of its own carries the
  // program's title.
  MessageAnswer show(const QString &text, MessageIcon icon = MessageIcon::None,
                     MessageButtons buttons = MessageButtons::Ok, const QString &title = {});

  const QString &programTitle() const { return programTitle_; }

protected:
  virtual MessageAnswer present(const MessageBoxRequest &request) = 0;

private:
  QString programTitle_;
};

// The answers a box with these buttons offers, from left to right.
QList<MessageAnswer> answersOf(MessageButtons buttons);

// Shows a modal Qt message box over the active window.
class QtMessageBoxService : public MessageBoxService {
public:
  using MessageBoxService::MessageBoxService;

protected:
  MessageAnswer present(const MessageBoxRequest &request) override;
};
