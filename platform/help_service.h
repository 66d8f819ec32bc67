// The help display: opens the help file at a topic or in its topic finder.
//
// The programs name their help file Quillmere.HLP in the main program's folder, as they
// always have. What stands for it on this desktop is the help document beside it, a web
// page with the same name ending in .html, with one section for each topic that a window
// opens and a contents section; the desktop's browser shows it.
#pragma once

#include <QString>
#include <QUrl>

#include <array>
#include <functional>

class MessageBoxService;
class ProcessLauncher;

inline const QString HelpFileName = QStringLiteral("Quillmere.HLP");

// The help file inside the main program's folder.
QString helpFileIn(const QString &programFolder);
// The help document that stands for a help file: the same folder and name, ending in .html.
QString helpDocumentFor(const QString &helpFile);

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

// The help contexts the windows open, by the numbers the programs have always used.
namespace HelpContext {
inline constexpr int ProgramSettings = 10; // the settings panel's "He&lp"
inline constexpr int Journal = 20;         // the journal's "&Help"
inline constexpr int AboutQuillwatch = 30; // the companion's About box, its "&Help"
inline constexpr int Alarm = 50;           // the alarm window's "&Help"
} // namespace HelpContext

// Each context with the section of the help document it opens. The document must have
// every section named here; its test reads this table.
struct HelpTopic {
  int context;
  const char *section;
};
inline constexpr std::array<HelpTopic, 4> helpTopics{{
    {HelpContext::ProgramSettings, "settings"},
    {HelpContext::Journal, "journal"},
    {HelpContext::AboutQuillwatch, "quillwatch"},
    {HelpContext::Alarm, "alarm"},
}};
// The section the topic finder opens, and any context without a topic of its own.
inline constexpr const char *helpContentsSection = "contents";

// The section of the help document for a request, by the table above.
QString helpSection(const HelpRequest &request);
// The address of that section in the help document of `request.file`.
QUrl helpAddress(const HelpRequest &request);

// Opens the help document at the section asked for, in the computer's web browser. A
// missing document, or one nothing can show, gets a short message naming its path.
//
// Desktop openers tend to open a local page at its top: they turn a file address into a
// path and drop the section. So the system's browser (x-www-browser, which the system's
// browser choice points at) is started with the address itself where it is installed; the
// desktop's own opener serves where it is not.
class DesktopHelpService : public HelpService {
public:
  using UrlOpener = std::function<bool(const QUrl &)>;
  // `openUrl` defaults to the desktop's own opener; tests pass a recorder.
  DesktopHelpService(MessageBoxService &messages, ProcessLauncher &launcher,
                     UrlOpener openUrl = {});

  static inline const QString BrowserProgram = QStringLiteral("x-www-browser");

protected:
  void show(const HelpRequest &request) override;

private:
  bool openInBrowser(const QUrl &address);

  MessageBoxService &messages_;
  ProcessLauncher &launcher_;
  UrlOpener openUrl_;
};
