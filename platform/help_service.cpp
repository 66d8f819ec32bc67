#include "platform/help_service.h"

#include "platform/message_box.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

QString helpFileIn(const QString &programFolder) {
  return programFolder + QLatin1Char('/') + HelpFileName;
}

DesktopHelpService::DesktopHelpService(MessageBoxService &messages, UrlOpener openUrl)
    : messages_(messages), openUrl_(std::move(openUrl)) {
  if (!openUrl_) openUrl_ = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

void DesktopHelpService::show(const HelpRequest &request) {
  const QString shownPath = QDir::toNativeSeparators(request.file);
  if (!QFileInfo(request.file).isFile()) {
    messages_.show(QStringLiteral("Cannot find the help file ") + shownPath + QLatin1Char('.'),
                   MessageIcon::Exclamation);
    return;
  }
  if (!openUrl_(QUrl::fromLocalFile(QFileInfo(request.file).absoluteFilePath())))
    messages_.show(QStringLiteral("No program on this computer can show the help file ") +
                       shownPath + QLatin1Char('.'),
                   MessageIcon::Exclamation);
}
