#include "platform/icons.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <vector>

namespace {

std::vector<int> moonNumbers() {
  std::vector<int> numbers;
  for (int n = 100; n <= 111; ++n)
    numbers.push_back(n);
  return numbers;
}

std::vector<int> allNumbers() {
  std::vector<int> numbers = moonNumbers();
  for (int n = 201; n <= 204; ++n)
    numbers.push_back(n);
  return numbers;
}

const struct {
  NamedPicture picture;
  const char *label;
  int ownSize;
} kNamedPictures[] = {
    {NamedPicture::Earth, "earth", 32},
    {NamedPicture::GaugeMarker, "gauge marker", 16},
    {NamedPicture::AboutCrescent, "about", 32},
    {NamedPicture::Fish, "fish", 32},
    {NamedPicture::QuillmereApp, "Quillmere2", 64},
    {NamedPicture::QuillwatchApp, "Quillwatch", 64},
};

QImage imageOf(int number, int px) {
  return pixmapByNumber(number, px).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture laid over a plain background, as a tray or a window shows it.
QImage over(const QImage &picture, QColor background) {
  QImage result(picture.size(), QImage::Format_ARGB32);
  result.fill(background);
  QPainter painter(&result);
  painter.drawImage(0, 0, picture);
  return result;
}

// Share of the pixels whose grey level differs clearly from the background's.
double visibleShare(const QImage &picture, QColor background) {
  const QImage shown = over(picture, background);
  const int base = qGray(background.rgb());
  int visible = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (std::abs(qGray(shown.pixel(x, y)) - base) > 60) ++visible;
  return double(visible) / (shown.width() * shown.height());
}

// Brightness of the picture over black, summed over the columns [from, to).
long long brightness(const QImage &picture, int from, int to) {
  const QImage shown = over(picture, Qt::black);
  long long sum = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = from; x < to; ++x)
      sum += qGray(shown.pixel(x, y));
  return sum;
}

// Prediction colours are stored as blue-green-red numbers: the low byte is red.
QColor fromBlueGreenRed(int value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

TEST(Icons, EveryNumberedPictureLoadsAtTheSizeAsked) {
  for (const int n : allNumbers()) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(iconByNumber(n).isNull());
    EXPECT_EQ(pixmapByNumber(n).size(), QSize(32, 32));
    for (const int px : {16, 24, 64})
      EXPECT_EQ(pixmapByNumber(n, px).size(), QSize(px, px));
  }
}

TEST(Icons, NamedPicturesLoadAtTheirOwnSize) {
  for (const auto &named : kNamedPictures) {
    SCOPED_TRACE(named.label);
    EXPECT_FALSE(pictureIcon(named.picture).isNull());
    EXPECT_EQ(picturePixmap(named.picture).size(), QSize(named.ownSize, named.ownSize));
    const QImage image = picturePixmap(named.picture, 20).toImage();
    ASSERT_EQ(image.size(), QSize(20, 20));
    EXPECT_GT(visibleShare(image, Qt::white), 0.1);
  }
}

TEST(Icons, NumbersWithoutAPictureGiveNothing) {
  for (const int n : {INT_MIN, -1, 0, 1, 99, 112, 200, 205, 212, INT_MAX}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(iconByNumber(n).isNull());
    EXPECT_TRUE(pixmapByNumber(n, 32).isNull());
  }
  EXPECT_TRUE(pixmapByNumber(100, -1).isNull());
}

// The reversed moon set swaps n and 212 - n, so each pair must be exact mirror images,
// or the picture would change shape when the user reverses the moon.
TEST(Icons, MoonPhasesAreMirrorImagesOfTheirPartners) {
  for (const int px : {16, 32, 64}) {
    for (int n = 101; n <= 111; ++n) {
      if (n == 106) continue; // the full moon stays itself
      SCOPED_TRACE(QString("%1 and %2 at %3 px").arg(n).arg(212 - n).arg(px).toStdString());
      EXPECT_TRUE(imageOf(n, px).mirrored(true, false) == imageOf(212 - n, px));
      EXPECT_FALSE(imageOf(n, px) == imageOf(212 - n, px));
    }
  }
}

TEST(Icons, MoonGrowsOnTheRightUntilFullThenShrinks) {
  const int px = 64;
  std::vector<long long> lit;
  for (const int n : moonNumbers())
    lit.push_back(brightness(imageOf(n, px), 0, px));
  for (int k = 1; k <= 6; ++k)
    EXPECT_GT(lit[k], lit[k - 1]) << "moon " << 100 + k;
  for (int k = 7; k <= 11; ++k)
    EXPECT_LT(lit[k], lit[k - 1]) << "moon " << 100 + k;
  for (int n = 101; n <= 105; ++n) {
    const QImage image = imageOf(n, px);
    EXPECT_GT(brightness(image, px / 2, px), brightness(image, 0, px / 2)) << "moon " << n;
  }
}

// The tray shows these on light and on dark panels; the new moon and the white fish
// are the ones that would vanish.
TEST(Icons, TrayPicturesStandOutOnLightAndDarkPanels) {
  for (const int n : allNumbers()) {
    SCOPED_TRACE(n);
    const QImage image = imageOf(n, 16);
    EXPECT_GT(visibleShare(image, QColor(0xF2, 0xF2, 0xF2)), 0.1);
    EXPECT_GT(visibleShare(image, QColor(0x20, 0x20, 0x20)), 0.1);
  }
}

TEST(Icons, FishBodyWearsItsPredictionColour) {
  const struct {
    int number;
    int blueGreenRed;
  } cases[] = {{201, 12582912}, {202, 65280}, {203, 8454143}, {204, 16777215}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.number);
    const QColor body = QColor(imageOf(c.number, 64).pixel(30, 44));
    EXPECT_EQ(body.name(), fromBlueGreenRed(c.blueGreenRed).name());
  }
}

TEST(Icons, IconDrawsSharplyAtTheSizeAsked) {
  for (const int n : {101, 107, 204}) {
    for (const int px : {16, 22, 48}) {
      SCOPED_TRACE(QString("%1 at %2 px").arg(n).arg(px).toStdString());
      const QIcon icon = iconByNumber(n);
      const QImage drawn =
          icon.pixmap(QSize(px, px), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_TRUE(drawn == imageOf(n, px));
      EXPECT_EQ(icon.pixmap(QSize(px, px), 1.0, QIcon::Disabled).size(), QSize(px, px));
    }
  }
}

// Draws every picture at the sizes the programs use, on a light and a dark panel, into
// one sheet for a person to look over. QUILL_ICON_SHEET names the file; without it the
// sheet goes into the working folder.
TEST(Icons, SheetOfAllPictures) {
  struct Entry {
    QString label;
    QPixmap (*draw)(int index, int px);
    int index;
  };
  std::vector<Entry> entries;
  for (const int n : allNumbers())
    entries.push_back({QString::number(n), [](int i, int px) { return pixmapByNumber(i, px); }, n});
  for (int i = 0; i < int(std::size(kNamedPictures)); ++i)
    entries.push_back({kNamedPictures[i].label,
                       [](int k, int px) { return picturePixmap(kNamedPictures[k].picture, px); },
                       i});

  const int sizes[] = {64, 32, 24, 16};
  const int columns = 6, cellWidth = 170, panelHeight = 76, labelHeight = 22;
  const int cellHeight = 2 * panelHeight + labelHeight;
  const int rows = int(entries.size() + columns - 1) / columns;
  QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const int left = int(e % columns) * cellWidth;
    const int top = int(e / columns) * cellHeight;
    const QColor panels[] = {QColor(0xF2, 0xF2, 0xF2), QColor(0x20, 0x20, 0x20)};
    for (int p = 0; p < 2; ++p) {
      const int panelTop = top + p * panelHeight;
      painter.fillRect(left + 2, panelTop + 2, cellWidth - 4, panelHeight - 4, panels[p]);
      int x = left + 6;
      for (const int px : sizes) {
        painter.drawPixmap(x, panelTop + 6 + (64 - px), entries[e].draw(entries[e].index, px));
        x += px + 6;
      }
    }
    painter.setPen(Qt::black);
    painter.drawText(QRect(left, top + 2 * panelHeight, cellWidth, labelHeight), Qt::AlignCenter,
                     entries[e].label);
  }
  painter.end();
  const QByteArray target = qgetenv("QUILL_ICON_SHEET");
  EXPECT_TRUE(sheet.save(target.isEmpty() ? QStringLiteral("icons.png") : QString(target)));
}
