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

// The desktop's own regional-settings tool (program first, then its arguments), preferring the
// running desktop's; empty when none is installed.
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

} // namespace

void openRegionalSettings(ProcessLauncher &launcher) {
  QStringList words = regionalSettingsTool(launcher);
  if (words.isEmpty()) return;
  const QString program = words.takeFirst();
  // A tool that cannot be started is no concern of the caller's.
  (void)launcher.startDetached(program, words);
}
