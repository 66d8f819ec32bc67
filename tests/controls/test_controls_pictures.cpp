// Colours, pictures, lines and the timer.
#include "test_controls_demo.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

TEST(Colours, BlueGreenRedNumbersHaveRedInTheLowByte) {
  // The number is red + 256 * green + 65536 * blue: 8454143 is 255 + 256 * 255 + 65536 * 128,
  // hence a QColor of 255, 255, 128.
  struct Case {
    int bgr;
    QColor color;
  } cases[] = {
      {12582912, QColor(0, 0, 192)},     // "Excellent"
      {65280, QColor(0, 255, 0)},        // "Good"
      {8454143, QColor(255, 255, 128)},  // "Fair"
      {16777215, QColor(255, 255, 255)}, // "Poor"
      {255, QColor(255, 0, 0)},
      {12615680, QColor(0, 128, 192)}, // the chart's default backdrop
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bgr);
    EXPECT_EQ(colorFromBgr(c.bgr), c.color);
    EXPECT_EQ(bgrFromColor(c.color), c.bgr);
  }
  // This constant is looked up in the palette rather than split into bytes, so the colour follows
  // the desktop's theme.
  EXPECT_EQ(colorFromBgr(ButtonFaceColor), QApplication::palette().color(QPalette::Button));
}

TEST(Colours, BackAndForeColoursOfControlsReadBack) {
  DemoForm form;
  form.Picture1.setBackColor(8454143);
  form.Label1.setForeColor(255);
  form.Text1.setBackColor(12615680);
  EXPECT_EQ(form.Picture1.BackColor(), 8454143);
  EXPECT_EQ(form.Label1.ForeColor(), 255);
  EXPECT_EQ(form.Text1.BackColor(), 12615680);
  // A text box paints its background with the Base role, so the colour has to land there to be
  // seen.
  EXPECT_EQ(form.Text1.widget()->palette().color(QPalette::Base), QColor(0, 128, 192));
}

TEST(Pictures, ShowTheProgramsPictureByNumber) {
  DemoForm form;
  EXPECT_FALSE(form.Image3.hasPicture());
  form.Image3.setPictureNumber(106);
  EXPECT_TRUE(form.Image3.hasPicture());
  EXPECT_EQ(form.Image3.PictureNumber(), 106);
  form.Picture1.setPictureNumber(999); // no such picture: shows nothing
  EXPECT_FALSE(form.Picture1.hasPicture());
  form.Image3.clearPicture();
  EXPECT_FALSE(form.Image3.hasPicture());
  EXPECT_EQ(form.Image3.PictureNumber(), 0);
}

TEST(Lines, KeepTheirEndPointsInTwipsAndCoverThemInPixels) {
  DemoForm form;
  form.Line1.setPoints(705, 480, -3915, 480); // the gauge line drawn leftwards
  EXPECT_EQ(form.Line1.X1(), 705);
  EXPECT_EQ(form.Line1.X2(), -3915);
  // The end points run right to left, yet a widget needs a positive width: at 96 dots per inch it
  // has to span -261 to 47. It also has to be at least a pixel high, as contains() fails on an
  // empty rectangle.
  const QRect covered = form.Line1.widget()->geometry();
  EXPECT_TRUE(covered.contains(QPoint(twipsToPixelsX(705), twipsToPixelsY(480))));
  EXPECT_TRUE(covered.contains(QPoint(twipsToPixelsX(-3915), twipsToPixelsY(480))));
  EXPECT_TRUE(form.Line1.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(Timers, TickWhileEnabledWithAnInterval) {
  DemoForm form;
  int ticks = 0;
  form.Timer1.onTimer = [&] { ++ticks; };
  // Runs the event loop until the wanted ticks have come, or for at most ms.
  auto runUntil = [&](int wanted, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (ticks < wanted && clock.elapsed() < ms)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
  };
  // Waiting for a tick that must not come uses up the full 30 ms; the 5000 below is only a limit
  // for slow machines.
  runUntil(1, 30);
  EXPECT_EQ(ticks, 0); // no interval yet
  form.Timer1.setInterval(5);
  runUntil(2, 5000);
  EXPECT_GE(ticks, 2);
  form.Timer1.setEnabled(false);
  // Copied after the timer is off and before events run again, so a tick still to come would show.
  const int stopped = ticks;
  runUntil(stopped + 1, 30);
  EXPECT_EQ(ticks, stopped);
}

} // namespace
