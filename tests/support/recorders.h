// Services that record what a program asks of them instead of doing it, and answer as a test
// scripts them.
#pragma once

#include "controls/color_picker.h"
#include "platform/help_service.h"
#include "platform/message_box.h"
#include "platform/notify_area.h"
#include "platform/run_command.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Records every box and answers with the next scripted answer, or with the box's first button
// when nothing is scripted.
class RecordingMessageBox : public MessageBoxService {
public:
  explicit RecordingMessageBox(QString programTitle = MainProgramTitle)
      : MessageBoxService(std::move(programTitle)) {}

  QList<MessageBoxRequest> shown;
  QList<MessageAnswer> scripted;

protected:
  MessageAnswer present(const MessageBoxRequest &request) override;
};

class RecordingHelpService : public HelpService {
public:
  QList<HelpRequest> shown;

protected:
  void show(const HelpRequest &request) override { shown.append(request); }
};

// Records the starts instead of making them; `installed` and `desktops` stand for the
// computer's programs and desktop.
class RecordingProcessLauncher : public ProcessLauncher {
public:
  struct Start {
    QString program;
    QStringList arguments;
    bool operator==(const Start &) const = default;
  };
  QList<Start> started;
  QSet<QString> installed;
  QStringList desktops;
  bool startSucceeds = true;

  bool startDetached(const QString &program, const QStringList &arguments) override {
    started.append({program, arguments});
    return startSucceeds;
  }
  QString findProgram(const QString &name) const override {
    return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
  }
  QStringList desktopNames() const override { return desktops; }
};

// Records each request and answers with `answer` (nothing: cancelled).
class RecordingColorPicker : public ColorPicker {
public:
  std::optional<int> pickColor(int initialBgr) override {
    offered.push_back(initialBgr);
    return answer;
  }
  std::optional<int> answer;
  std::vector<int> offered;
};

// Keeps the icons instead of showing them and lets a test move the mouse over them.
class RecordingNotifyArea : public NotifyArea {
public:
  struct Call {
    NotifyAction action;
    NotifyIconData data;
    bool accepted;
  };
  // Every call in order, refused ones included.
  QList<Call> calls;
  // The icons shown now, in the order they were added.
  QList<NotifyIconData> shown;

  bool notify(NotifyAction action, const NotifyIconData &data) override;

  // The icon of this owner, or null when it shows none.
  const NotifyIconData *iconOf(const NotifyIconOwner *owner) const;
  // Delivers a mouse message over the owner's icon, as the desktop would; false when the
  // owner shows no icon.
  bool mouse(const NotifyIconOwner *owner, int mouseMessage);
};
