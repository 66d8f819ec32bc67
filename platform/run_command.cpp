#include "platform/run_command.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

bool QtProcessLauncher::startDetached(const QString &program, const QStringList &arguments) {
  return QProcess::startDetached(program, arguments);
}

QString QtProcessLauncher::findProgram(const QString &name) const {
  return QStandardPaths::findExecutable(name);
}

QStringList QtProcessLauncher::desktopNames() const {
  return QProcessEnvironment::systemEnvironment()
      .value(QStringLiteral("XDG_CURRENT_DESKTOP"))
      .split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QStringList splitCommandLine(const QString &commandLine) {
  QStringList arguments;
  QString current;
  bool inArgument = false;
  bool quoted = false;
  for (QChar c : commandLine) {
    if (c == QLatin1Char('"')) {
      quoted = !quoted;
      inArgument = true;
    } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
      if (inArgument) arguments.append(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.append(current);
  return arguments;
}

namespace {

struct DesktopTool {
  QString desktop; // as XDG_CURRENT_DESKTOP names it
  QString program;
  QStringList arguments;
};

// The regional-settings tools we know, in the order tried when none belongs to the running
// desktop.
const QList<DesktopTool> &regionalTools() {
  static const QList<DesktopTool> tools{
      {QStringLiteral("GNOME"), QStringLiteral("gnome-control-center"), {QStringLiteral("region")}},
      {QStringLiteral("KDE"),
       QStringLiteral("systemsettings"),
       {QStringLiteral("kcm_regionalsettings")}},
      {QStringLiteral("KDE"),
       QStringLiteral("kcmshell6"),
       {QStringLiteral("kcm_regionalsettings")}},
      {QStringLiteral("KDE"), QStringLiteral("kcmshell5"), {QStringLiteral("kcm_formats")}},
      {QStringLiteral("X-Cinnamon"),
       QStringLiteral("cinnamon-settings"),
       {QStringLiteral("region")}},
      {QStringLiteral("MATE"), QStringLiteral("mate-control-center"), {}},
      {QStringLiteral("LXQt"), QStringLiteral("lxqt-config-locale"), {}},
      {QStringLiteral("XFCE"), QStringLiteral("xfce4-settings-manager"), {}},
  };
  return tools;
}

// The panel's command lines name the control-panel runner with the regional applet; the page
// number after the applet has no counterpart in the desktops' tools.
bool isRegionalSettingsCommand(const QStringList &words) {
  if (words.isEmpty()) return false;
  const QString program = words.first().toLower();
  if (program != QLatin1String("rundll32.exe") && program != QLatin1String("rundll32"))
    return false;
  return words.mid(1)
      .join(QLatin1Char(' '))
      .contains(QLatin1String("intl.cpl"), Qt::CaseInsensitive);
}

} // namespace

QStringList regionalSettingsTool(const ProcessLauncher &launcher) {
  const QStringList desktops = launcher.desktopNames();
  auto firstInstalled = [&](auto &&wanted) -> QStringList {
    for (const DesktopTool &tool : regionalTools()) {
      if (!wanted(tool)) continue;
      const QString path = launcher.findProgram(tool.program);
      if (!path.isEmpty()) return QStringList{path} + tool.arguments;
    }
    return {};
  };
  for (const QString &desktop : desktops) {
    const QStringList found = firstInstalled([&](const DesktopTool &tool) {
      return tool.desktop.compare(desktop, Qt::CaseInsensitive) == 0;
    });
    if (!found.isEmpty()) return found;
  }
  return firstInstalled([](const DesktopTool &) { return true; });
}

void RunCommand(ProcessLauncher &launcher, const QString &commandLine) {
  QStringList words = splitCommandLine(commandLine);
  if (isRegionalSettingsCommand(words)) words = regionalSettingsTool(launcher);
  if (words.isEmpty()) return;
  const QString program = words.takeFirst();
  // A program that cannot be started is no concern of the caller's.
  (void)launcher.startDetached(program, words);
}
