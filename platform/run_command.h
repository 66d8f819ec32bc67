// Starting another program. A command line is split into the program and its arguments here
// and handed to the system as a list: no shell ever reads it, so ';', '$(...)', '|' and the
// like are plain characters of an argument.
#pragma once

#include <QString>
#include <QStringList>

class ProcessLauncher {
public:
  virtual ~ProcessLauncher() = default;
  // Starts the program without waiting for it; false when it could not be started.
  virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
  // The full path of a program found on the search path, or the empty text.
  virtual QString findProgram(const QString &name) const = 0;
  // The names of the running desktop, such as "GNOME" or "KDE", most specific first.
  virtual QStringList desktopNames() const = 0;
};

class QtProcessLauncher : public ProcessLauncher {
public:
  bool startDetached(const QString &program, const QStringList &arguments) override;
  QString findProgram(const QString &name) const override;
  QStringList desktopNames() const override;
};

// Splits a command line at blanks and tabs. Double quotes group blanks into one argument and
// are dropped; a backslash is an ordinary character, as in a folder path.
QStringList splitCommandLine(const QString &commandLine);

// The desktop's own regional-settings tool (program first, then its arguments), preferring the
// running desktop's; empty when none is installed.
QStringList regionalSettingsTool(const ProcessLauncher &launcher);

// Starts the command line without waiting for it and ignores every failure. The command lines
// that open the regional-settings panel open the desktop's regional-settings tool instead,
// and do nothing where there is none.
void RunCommand(ProcessLauncher &launcher, const QString &commandLine);
