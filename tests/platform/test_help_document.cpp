// The help document we ship: every context the windows open and the topic finder land on a
// section of it, every link inside it leads somewhere, its contents list names every section,
// it asks for nothing from a network, and every picture it shows lies beside the document
// the built program opens and beside the installed one.
#include "platform/help_service.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The values of one attribute throughout the document, in document order.
QStringList valuesOf(const QString &text, const char *attribute) {
  QStringList values;
  const QRegularExpression pattern(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(QLatin1String(attribute)));
  for (auto match = pattern.globalMatch(text); match.hasNext();)
    values.append(match.next().captured(1));
  return values;
}

class HelpDocument : public ::testing::Test {
protected:
  void SetUp() override {
    text = QString::fromUtf8(contentsOf(QStringLiteral(QUILL_HELP_DOCUMENT)));
    ASSERT_FALSE(text.isEmpty());
    const QStringList all = valuesOf(text, "id");
    ids = QSet<QString>(all.begin(), all.end());
    EXPECT_EQ(ids.size(), all.size()) << "an id is used twice";
    const QRegularExpression sectionStart(QStringLiteral("<section\\s+id=\"([^\"]+)\""));
    for (auto match = sectionStart.globalMatch(text); match.hasNext();)
      sections.append(match.next().captured(1));
  }

  QString text;
  QSet<QString> ids;
  QStringList sections;
};

TEST_F(HelpDocument, EveryContextTheProgramsOpenAndTheFinderLandOnASection) {
  ASSERT_FALSE(helpTopics.empty());
  for (const HelpTopic &topic : helpTopics) {
    const QString section = helpSection({helpFileIn({}), HelpCommand::Context, topic.context});
    EXPECT_TRUE(sections.contains(section)) << topic.context << " opens #" << section.toStdString();
  }
  const QString finder = helpSection({helpFileIn({}), HelpCommand::Finder, 0});
  EXPECT_TRUE(sections.contains(finder)) << finder.toStdString();
}

TEST_F(HelpDocument, EveryLinkResolvesAndTheContentsListNamesEverySection) {
  for (const QString &href : valuesOf(text, "href")) {
    ASSERT_TRUE(href.startsWith(QLatin1Char('#'))) << "a link leaves the page: " << href.toStdString();
    EXPECT_TRUE(ids.contains(href.mid(1))) << "no anchor for " << href.toStdString();
  }

  const QString contents = helpSection({helpFileIn({}), HelpCommand::Finder, 0});
  const qsizetype start = text.indexOf(QStringLiteral("<section id=\"%1\"").arg(contents));
  const qsizetype end = text.indexOf(QStringLiteral("</section>"), start);
  ASSERT_GE(start, 0);
  ASSERT_GT(end, start);
  const QString list = text.mid(start, end - start);
  ASSERT_GT(sections.size(), 1);
  for (const QString &section : sections) {
    if (section == contents) continue;
    EXPECT_TRUE(list.contains(QStringLiteral("href=\"#%1\"").arg(section)))
        << "the contents list has no link to #" << section.toStdString();
  }
}

TEST_F(HelpDocument, OpensWithoutANetwork) {
  // Nothing fetched: no style sheet, script or frame of another file, no address with a host.
  for (const char *element : {"<link", "<script", "<iframe", "<object", "<embed", "@import"})
    EXPECT_FALSE(text.contains(QLatin1String(element), Qt::CaseInsensitive)) << element;
  EXPECT_FALSE(text.contains(QStringLiteral("url("), Qt::CaseInsensitive));
  for (const QString &src : valuesOf(text, "src")) {
    EXPECT_FALSE(src.contains(QStringLiteral("//"))) << src.toStdString();
    EXPECT_FALSE(src.contains(QLatin1Char(':'))) << src.toStdString();
  }
}

TEST_F(HelpDocument, EveryPictureLiesBesideTheBuiltAndTheInstalledDocument) {
  // The installed document is the one beside the installed main program.
  QStringList installed;
  for (QDirIterator it(QStringLiteral(QUILL_HELP_INSTALL_TREE), {QStringLiteral("Quillmere.html")},
                       QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();)
    installed.append(it.next());
  ASSERT_EQ(installed.size(), 1) << "installed documents: " << installed.join(' ').toStdString();
  const QDir installedFolder = QFileInfo(installed[0]).dir();
  EXPECT_TRUE(QFileInfo(installedFolder.filePath(QStringLiteral("Quillmere2"))).isExecutable());
  EXPECT_EQ(contentsOf(installed[0]), contentsOf(QStringLiteral(QUILL_HELP_DOCUMENT)));

  const QDir builtFolder(QStringLiteral(QUILL_BUILT_PROGRAM_FOLDER));
  EXPECT_EQ(contentsOf(builtFolder.filePath(QStringLiteral("Quillmere.html"))),
            contentsOf(QStringLiteral(QUILL_HELP_DOCUMENT)));

  const QStringList pictures = valuesOf(text, "src");
  ASSERT_FALSE(pictures.isEmpty());
  for (const QString &picture : pictures) {
    EXPECT_TRUE(QFileInfo(builtFolder.filePath(picture)).isFile())
        << picture.toStdString() << " is not beside the built program's document";
    const QByteArray installedPicture = contentsOf(installedFolder.filePath(picture));
    EXPECT_FALSE(installedPicture.isEmpty())
        << picture.toStdString() << " is not beside the installed document";
    EXPECT_TRUE(installedPicture.startsWith("\x89PNG")) << picture.toStdString();
  }

  // Every picture says in words what it shows, for a reader who cannot see it, and its
  // width and height are those of the file, so the page lays out before the pictures load
  // and none is drawn stretched.
  const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"));
  for (auto match = image.globalMatch(text); match.hasNext();) {
    const QString tag = match.next().captured(0);
    EXPECT_FALSE(valuesOf(tag, "alt").value(0).isEmpty()) << tag.toStdString();
    const QByteArray png = contentsOf(builtFolder.filePath(valuesOf(tag, "src").value(0)));
    ASSERT_GE(png.size(), 24) << tag.toStdString();
    // The PNG header keeps the width and the height as 32-bit numbers at bytes 16 and 20.
    const auto bigEndian = [&png](int at) -> uint {
      return (uint(uchar(png[at])) << 24) | (uint(uchar(png[at + 1])) << 16) |
             (uint(uchar(png[at + 2])) << 8) | uint(uchar(png[at + 3]));
    };
    EXPECT_EQ(valuesOf(tag, "width").value(0).toUInt(), bigEndian(16)) << tag.toStdString();
    EXPECT_EQ(valuesOf(tag, "height").value(0).toUInt(), bigEndian(20)) << tag.toStdString();
  }
}

} // namespace
