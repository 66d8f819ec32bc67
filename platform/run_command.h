// Starting another program. The program and its arguments reach the system as a list: no
// shell ever reads them, so ';', '$(...)', '|' and the like are plain characters of an
// argument.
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

// Starts the desktop's own regional-settings tool without waiting for it, the running
// desktop's first, else any other desktop's that is installed. Where none is installed nothing
// starts, and a tool that cannot be started is ignored: the caller reports nothing.
void openRegionalSettings(ProcessLauncher &launcher);
