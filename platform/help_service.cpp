/*
 * Turns a help request into the address of a section in an HTML page and gets a browser to show
 * it. The free functions only compute: help file to page, request to section, and the two joined
 * as a file address. show() checks that the page exists, then calls openInBrowser(), which starts
 * the installed browser or else falls back on the opener. Either failure ends in a message box,
 * since show() returns nothing.
 */
#include "platform/help_service.h"

#include "platform/message_box.h"
#include "platform/run_command.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

QString helpFileIn(const QString &programFolder) {
  return programFolder + QLatin1Char('/') + HelpFileName;
}

QString helpDocumentFor(const QString &helpFile) {
  const QFileInfo file(helpFile);
  // Only the last suffix is replaced: Quillmere.HLP becomes Quillmere.html, and a.b.HLP would
  // become a.b.html.
  return QDir(file.path()).filePath(file.completeBaseName() + QStringLiteral(".html"));
}

QString helpSection(const HelpRequest &request) {
  if (request.command == HelpCommand::Context)
    for (const HelpTopic &topic : helpTopics)
      if (topic.context == request.context) return QString::fromLatin1(topic.section);
  return QString::fromLatin1(helpContentsSection);
}

QUrl helpAddress(const HelpRequest &request) {
  // Made absolute because the browser is another process and cannot be relied on to resolve a
  // relative path as this one does.
  QUrl address = QUrl::fromLocalFile(QFileInfo(helpDocumentFor(request.file)).absoluteFilePath());
  address.setFragment(helpSection(request));
  return address;
}

DesktopHelpService::DesktopHelpService(MessageBoxService &messages, ProcessLauncher &launcher,
                                       UrlOpener openUrl)
    : messages_(messages), launcher_(launcher), openUrl_(std::move(openUrl)) {
  // Calling an empty std::function throws, so openInBrowser() relies on this default.
  if (!openUrl_) openUrl_ = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

void DesktopHelpService::show(const HelpRequest &request) {
  const QString document = helpDocumentFor(request.file);
  const QString shownPath = QDir::toNativeSeparators(document);
  if (!QFileInfo(document).isFile()) {
    messages_.show(QStringLiteral("Cannot find the help file ") + shownPath + QLatin1Char('.'),
                   MessageIcon::Exclamation);
    return;
  }
  if (!openInBrowser(helpAddress(request)))
    messages_.show(QStringLiteral("No program on this computer can show the help file ") +
                       shownPath + QLatin1Char('.'),
                   MessageIcon::Exclamation);
}

bool DesktopHelpService::openInBrowser(const QUrl &address) {
  // The address goes to the browser as one argument, encoded: no shell reads it, and it
  // begins with "file:", so the browser cannot take it for an option.
  const QString browser = launcher_.findProgram(BrowserProgram);
  if (!browser.isEmpty() &&
      launcher_.startDetached(browser, {address.toString(QUrl::FullyEncoded)}))
    return true;
  return openUrl_(address);
}
