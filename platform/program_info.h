// What the running program knows of itself: its folder, its title and its version.
#pragma once

#include <QString>

// The programs' titles. The title names a program's own settings application and heads its
// message boxes; the main program's file is Quillmere2, its title Quillmere.
inline const QString MainProgramTitle = QStringLiteral("Quillmere");
inline const QString CompanionTitle = QStringLiteral("Quillwatch");
// The main program's file in its folder, which the companion starts.
inline const QString MainProgramFileName = QStringLiteral("Quillmere2");

struct ProgramInfo {
  QString folder; // the folder of the program file, without a trailing separator
  QString title;
  int major = 0;
  int minor = 0;
  int revision = 0;

  // "Version " and the major, minor and revision numbers joined by "." (Version 2.1.3), as
  // the About boxes show it.
  QString versionText() const;

  // The running program: its folder as the system reports it and the version it was built as.
  static ProgramInfo running(const QString &title);
};
