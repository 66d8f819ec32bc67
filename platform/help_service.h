// The help display: opens the help file at a topic or in its topic finder.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class MessageBoxService;

inline const QString HelpFileName = QStringLiteral("Quillmere.HLP");

// The help file inside the main program's folder.
QString helpFileIn(const QString &programFolder);

enum class HelpCommand { Context, Finder };

struct HelpRequest {
  QString file;
  HelpCommand command = HelpCommand::Context;
  int context = 0; // the topic's context number; 0 for the finder
  bool operator==(const HelpRequest &) const = default;
};

class HelpService {
public:
  virtual ~HelpService() = default;
  void showContext(const QString &file, int context) {
    show({file, HelpCommand::Context, context});
  }
  void showFinder(const QString &file) { show({file, HelpCommand::Finder, 0}); }

protected:
  virtual void show(const HelpRequest &request) = 0;
};

// Opens the help file with the desktop's viewer for its kind of file. The desktop knows no
// topics, so the file opens at its start whatever the context. A missing file, or one the
// desktop has no viewer for, gets a short message naming the path.
class DesktopHelpService : public HelpService {
public:
  using UrlOpener = std::function<bool(const QUrl &)>;
  // `openUrl` defaults to the desktop's own opener; tests pass a recorder.
  explicit DesktopHelpService(MessageBoxService &messages, UrlOpener openUrl = {});

protected:
  void show(const HelpRequest &request) override;

private:
  MessageBoxService &messages_;
  UrlOpener openUrl_;
};
