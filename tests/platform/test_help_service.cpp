// The help stand-in: each help context opens its own section of the help document in the
// program's folder, the topic finder its contents; the system's browser gets the address
// itself, the desktop's opener serves without one; a missing document or nothing to show it
// gets the short message naming the document. (The document itself has its own test.)
#include "platform/help_service.h"
#include "platform/message_box.h"
#include "tests/support/recorders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class HelpStandIn : public ::testing::Test {
protected:
  void writeDocument() {
    QFile document(dir.filePath(QStringLiteral("Quillmere.html")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  }
  QUrl sectionOf(const QString &section) const {
    QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("Quillmere.html")));
    url.setFragment(section);
    return url;
  }

  QTemporaryDir dir;
  const QString helpFile = helpFileIn(dir.path());
  RecordingMessageBox boxes{QStringLiteral("Quillmere")};
  QList<QUrl> opened;
  bool browserAvailable = true;
  RecordingProcessLauncher launcher; // no x-www-browser unless a test installs one
  DesktopHelpService help{boxes, launcher, [this](const QUrl &url) {
                            opened.append(url);
                            return browserAvailable;
                          }};
};

TEST_F(HelpStandIn, EachContextOpensItsSectionAndTheFinderTheContents) {
  writeDocument();
  EXPECT_EQ(helpFile, dir.path() + QStringLiteral("/Quillmere.HLP"));
  const struct {
    int context;
    const char *section;
  } cases[] = {{10, "settings"}, {20, "journal"}, {30, "quillwatch"}, {50, "alarm"},
               {40, "contents"}, {0, "contents"}};
  for (const auto &c : cases) {
    opened.clear();
    help.showContext(helpFile, c.context);
    EXPECT_EQ(opened, QList<QUrl>{sectionOf(QString::fromLatin1(c.section))}) << c.context;
  }
  opened.clear();
  help.showFinder(helpFile);
  EXPECT_EQ(opened, QList<QUrl>{sectionOf(QStringLiteral("contents"))});
  EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded),
            QUrl::fromLocalFile(dir.path()).toString(QUrl::FullyEncoded) +
                QStringLiteral("/Quillmere.html#contents"));
  EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(HelpStandIn, AMissingDocumentOrBrowserGetsTheMessageNamingTheDocument) {
  help.showContext(helpFile, 10);
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_EQ(boxes.shown.size(), 1);
  const QString document = dir.filePath(QStringLiteral("Quillmere.html"));
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Cannot find the help file ") + document + '.');
  EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Quillmere"));

  writeDocument();
  browserAvailable = false;
  help.showFinder(helpFile);
  EXPECT_EQ(opened.size(), 1);
  ASSERT_EQ(boxes.shown.size(), 2);
  EXPECT_TRUE(boxes.shown[1].text.contains(document));
}

TEST_F(HelpStandIn, AFolderWithUnusualCharactersStillAddressesTheDocument) {
  // A '#' or a blank in the folder is part of the path, not the start of a section.
  const QString folder = dir.filePath(QStringLiteral("my #1 folder"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile document(folder + QStringLiteral("/Quillmere.html"));
  ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  help.showContext(helpFileIn(folder), 20);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), document.fileName());
  EXPECT_EQ(opened[0].fragment(), QStringLiteral("journal"));
}

TEST_F(HelpStandIn, TheSystemsBrowserIsHandedTheAddressWithItsSection) {
  writeDocument();
  launcher.installed = {DesktopHelpService::BrowserProgram};
  help.showContext(helpFile, 50);
  const QString address = sectionOf(QStringLiteral("alarm")).toString(QUrl::FullyEncoded);
  ASSERT_TRUE(address.endsWith(QStringLiteral("/Quillmere.html#alarm")));
  EXPECT_EQ(launcher.started, (QList<RecordingProcessLauncher::Start>{
                                  {QStringLiteral("/usr/bin/x-www-browser"), {address}}}));
  EXPECT_TRUE(opened.isEmpty());

  // A browser that cannot be started leaves it to the desktop's opener.
  launcher.startSucceeds = false;
  help.showFinder(helpFile);
  EXPECT_EQ(launcher.started.size(), 2);
  EXPECT_EQ(opened, QList<QUrl>{sectionOf(QStringLiteral("contents"))});
  EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace
