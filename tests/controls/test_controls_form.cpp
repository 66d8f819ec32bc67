// The window base: control order and lookup, twips geometry, activation, closing, resizing.
#include "test_controls_demo.h"

#include "tests/support/controls_input.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QScreen>

#include <functional>

#include <gtest/gtest.h>

namespace {

// An index below 0 marks a control that is no array element and is listed by name alone; array
// elements get their index in brackets, as in "cmd(1)".
QStringList controlNames(const Form &form) {
  QStringList names;
  for (const Control *c : form.controls())
    names << (c->Index() < 0 ? c->Name() : QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index()));
  return names;
}

TEST(FormControls, KeepCreationOrderAndAreFoundByNameAndIndex) {
  DemoForm form;
  // This pins the order for the whole demo form: a frame stands before the options in it, and an
  // array need not start at 0, as Text2(2) shows.
  EXPECT_EQ(str(controlNames(form).join(' ')),
            "Frame1 Option1 Option2 Text200 Frame2 Option3 Option4 Line1 Label1 Text1 Text2(2) "
            "Text10 UpDown1 Combo1 Combo3 Check1 Command1 cmd(0) cmd(1) Picture1 Image3");

  EXPECT_EQ(form.control("text1"), &form.Text1); // names compare without regard to case
  EXPECT_EQ(form.control("Text2", 2), &form.Text2);
  EXPECT_EQ(form.control("Text2"), nullptr); // an array element needs its index
  EXPECT_EQ(form.control("cmd", 1), &form.cmd(1));
  EXPECT_EQ(form.control("cmd", 5), nullptr);
  EXPECT_EQ(&form.Image3.container(), &form.Picture1);
  EXPECT_FALSE(form.Line1.hasGeometry());

  {
    // The block ends the label's life while the form still lives, so the lookup after it sees what
    // the control's destructor did to the form's list.
    Label late(form.Frame2, "Label99");
    EXPECT_EQ(form.controls().back(), &late);
  }
  EXPECT_EQ(form.control("Label99"), nullptr); // a destroyed control leaves the order
}

TEST(TwipsGeometry, MatchesTheScreenResolution) {
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  // An inch has 1440 twips, so at 96 dots per inch a pixel is 15 twips; asking the screen keeps
  // the test valid at other resolutions.
  EXPECT_DOUBLE_EQ(twipsPerPixelX(), 1440.0 / dpi);
  EXPECT_EQ(twipsToPixelsX(1440.0), qRound(dpi));
}

TEST(TwipsGeometry, ValuesWrittenReadBackExactlyUntilTheWidgetMoves) {
  // The widget's pixels could not give these numbers back: at 96 dots per inch a left of 1000
  // rounds to 67 pixels and would return as 1005. The control has to keep the written twips as
  // well.
  struct Case {
    double left, top, width, height;
  } cases[] = {
      {1000, 135, 2250, 300},  // not whole pixels: 66.7 and 9 pixels
      {0, 0, 15, 15},          // one pixel
      {-3900, 480, 705, 960},  // left of the container, as the distance marker can be
      {1845.5, 7.5, 0.4, 299}, // fractions of twips
  };
  DemoForm form;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.left);
    form.Text1.Move(c.left, c.top, c.width, c.height);
    EXPECT_EQ(form.Text1.Left(), c.left);
    EXPECT_EQ(form.Text1.Top(), c.top);
    EXPECT_EQ(form.Text1.Width(), c.width);
    EXPECT_EQ(form.Text1.Height(), c.height);
    EXPECT_EQ(form.Text1.widget()->geometry(),
              QRect(twipsToPixelsX(c.left), twipsToPixelsY(c.top), twipsToPixelsX(c.width),
                    twipsToPixelsY(c.height)));
  }
  // Once something else has moved the widget, its pixels are the answer.
  form.Text1.widget()->setGeometry(10, 20, 30, 40);
  EXPECT_EQ(form.Text1.Left(), pixelsToTwipsX(10));
  EXPECT_EQ(form.Text1.Height(), pixelsToTwipsY(40));
}

TEST(TwipsGeometry, PositionsAreRelativeToTheContainer) {
  DemoForm form;
  EXPECT_EQ(form.Option3.widget()->parentWidget(), form.Frame2.widget());
  // pos() counts from the parent widget, so Frame2's own place in the window does not enter: 120
  // and 240 twips are 8 and 16 pixels at 96 dots per inch.
  EXPECT_EQ(form.Option3.widget()->pos(), QPoint(twipsToPixelsX(120), twipsToPixelsY(240)));
  EXPECT_EQ(form.Image3.widget()->parentWidget(), form.Picture1.widget());
}

TEST(TwipsGeometry, DropDownListKeepsItsHeight) {
  DemoForm form;
  const double height = form.Combo1.Height();
  form.Combo1.setHeight(3000);
  EXPECT_EQ(form.Combo1.Height(), height);
  form.Combo1.setWidth(3000);
  EXPECT_EQ(form.Combo1.Width(), 3000);
}

TEST(TwipsGeometry, ClientAreaExcludesTheMenuBar) {
  DemoForm form;
  form.setClientSize(9435, 6060);
  EXPECT_EQ(form.ScaleWidth(), 9435);
  EXPECT_EQ(form.ScaleHeight(), 6060);
  EXPECT_GT(form.Height(), form.ScaleHeight()); // the menu bar stands above the client area
  form.setWidth(9000);
  EXPECT_EQ(form.Width(), 9000);
}

// ---- Activation ----

class Activation : public ::testing::Test {
protected:
  void SetUp() override {
    // The tracker's memory is shared by the forms and outlives a test, so a window left from an
    // earlier one has to be forgotten first. The logs are cleared last because loading writes to
    // them.
    ActivationTracker::reset();
    a.Load();
    b.Load();
    a.log.clear();
    b.log.clear();
  }
  DemoForm a;
  DemoForm b;
};

TEST_F(Activation, RunsOnlyWhenComingFromAnotherWindowOfTheProgram) {
  // Each row: which window the desktop activates next, and the counts afterwards.
  const struct {
    // The counts are running totals, as the logs are not cleared between rows. Activate runs only
    // if the last form activated was not this one: the sequence A, A, B, A takes A's count through
    // 1, 1, 1, 2.
    const char *what;
    Form *form;
    int activationsA, activationsB;
  } steps[] = {
      {"first showing of A", &a, 1, 0},
      {"A again after another program", &a, 1, 0},
      {"B opened", &b, 1, 1},
      {"back to A from B", &a, 2, 1},
      {"A again after a click on the desktop", &a, 2, 1},
      {"back to B", &b, 2, 2},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.what);
    ActivationTracker::formActivated(*step.form);
    EXPECT_EQ(a.log.count("Activate"), step.activationsA);
    EXPECT_EQ(b.log.count("Activate"), step.activationsB);
  }
}

TEST_F(Activation, NeedsALoadedWindow) {
  DemoForm notLoaded;
  ActivationTracker::formActivated(notLoaded);
  EXPECT_TRUE(notLoaded.log.isEmpty());
  // The fixture's reset left nothing remembered, and the refused window must not be remembered
  // either.
  EXPECT_EQ(ActivationTracker::lastActiveForm(), nullptr);
}

TEST_F(Activation, FollowsTheDesktopAndIgnoresWindowsThatAreNoForms) {
  ASSERT_TRUE(showAndActivate(a));
  ASSERT_TRUE(showAndActivate(b));
  // Being no Form, this widget must leave B as the last active form. So the return to B runs
  // nothing, and the move to A after it still counts as coming from B.
  QWidget messageLike; // a message box or another program's window
  messageLike.show();
  messageLike.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(showAndActivate(b)); // back from the other window: nothing runs
  ASSERT_TRUE(showAndActivate(a));
  EXPECT_EQ(a.log.count("Activate"), 2);
  EXPECT_EQ(b.log.count("Activate"), 1);
  EXPECT_TRUE(
      a.log.first().startsWith("Resize 0")); // the first showing resizes before it activates
}

TEST_F(Activation, FocusMovedByTheHandlerStaysWhereItWasPut) {
  // The handler puts the focus on the button at both activations of A, but the second call finds
  // it already there, so GotFocus runs once.
  int got = 0;
  a.Command1.onGotFocus = [&] { ++got; };
  a.whenActivated = [&] { a.Command1.SetFocus(); }; // the journal parks it on "&Help"
  ASSERT_TRUE(showAndActivate(a));
  ASSERT_TRUE(showAndActivate(b));
  ASSERT_TRUE(showAndActivate(a));
  EXPECT_EQ(got, 1); // it never left between the two activations
  EXPECT_EQ(a.ActiveControl(), &a.Command1);
  EXPECT_EQ(QApplication::focusWidget(), a.Command1.widget());
}

// ---- Closing ----

TEST(FormClosing, TellsFrameFromCodeAndMayBeCancelled) {
  struct Case {
    const char *what;
    bool byCode;
    int cancelQueryUnload, cancelUnload;
    // The number after QueryUnload is 1 for code and 0 for the frame. A cancel there stops the
    // closing before Unload runs; a cancel in Unload comes after both entries, so that log equals
    // a completed close and only loadedAfter tells them apart.
    const char *log;
    bool loadedAfter;
  } cases[] = {
      {"by code", true, 0, 0, "QueryUnload 1,Unload", false},
      {"by the frame", false, 0, 0, "QueryUnload 0,Unload", false},
      {"cancelled in QueryUnload", false, 1, 0, "QueryUnload 0", true},
      {"cancelled in Unload", true, 0, 1, "QueryUnload 1,Unload", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DemoForm form;
    form.Show();
    form.log.clear();
    form.cancelQueryUnload = c.cancelQueryUnload;
    form.cancelUnload = c.cancelUnload;
    if (c.byCode)
      form.Unload();
    else
      form.close(); // what the desktop's close button does
    EXPECT_EQ(str(form.log), c.log);
    EXPECT_EQ(form.Loaded(), c.loadedAfter);
    EXPECT_EQ(form.isVisible(), c.loadedAfter);
  }
}

TEST(FormClosing, FormInstanceMakesANewWindowAfterClosing) {
  FormInstance<DemoForm> journal;
  EXPECT_EQ(journal.ifOpen(), nullptr);
  DemoForm &first = journal.get();
  QPointer<DemoForm> firstPointer(&first);
  first.Show();
  EXPECT_EQ(&journal.get(), &first); // open: the same window comes to the front
  first.Unload();
  EXPECT_EQ(journal.ifOpen(), nullptr);
  // Deletion is put off to the event loop, which does not run here, so the pending deletions are
  // delivered by hand. The reference first must not be used from here on; the QPointer turns null
  // by itself.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(firstPointer.isNull()); // closed windows are deleted
  DemoForm &second = journal.get();
  second.Load();
  EXPECT_EQ(str(second.log), "Load");
}

// ---- Resizing and window state ----

TEST(FormResize, RunsOnceForEachChangeOfSizeOrState) {
  DemoForm form;
  ASSERT_TRUE(showAndActivate(form));
  // States are 0 normal, 1 minimised and 2 maximised. Each row starts from the state the row
  // before it left, so their order matters.
  const struct {
    const char *what;
    std::function<void()> change;
    int state;
  } steps[] = {
      {"maximise", [&] { form.setWindowState(2); }, 2},
      {"restore", [&] { form.setWindowState(0); }, 0},
      {"minimise", [&] { form.setWindowState(1); }, 1},
      {"restore", [&] { form.setWindowState(0); }, 0},
      {"drag wider", [&] { form.setWidth(form.Width() + 300); }, 0},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.what);
    form.log.clear();
    step.change();
    QApplication::processEvents();
    EXPECT_EQ(form.WindowState(), step.state);
    // The whole log is compared, so a second Resize in the same row would fail. width() and
    // height() are Qt's sizes in pixels, whereas Width() is in twips.
    EXPECT_EQ(str(form.log), str(QStringLiteral("Resize %1 %2x%3")
                                     .arg(step.state)
                                     .arg(form.width())
                                     .arg(form.height())));
  }
}

TEST(FormMouse, BackgroundReportsButtonsAndTwipsWhileSurfacesKeepTheirClicks) {
  DemoForm form;
  form.Load();
  QWidget *client = form.clientWidget();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), client->mapToGlobal(QPointF(10, 20)),
                    Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
  QApplication::sendEvent(client, &press);
  // The right button is reported as 2 and Shift as 1; pixels 10 and 20 become 150 and 300 twips at
  // 96 dots per inch.
  EXPECT_EQ(str(form.log.last()), str(QStringLiteral("MouseDown 2 1 %1 %2")
                                          .arg(10 * twipsPerPixelX())
                                          .arg(20 * twipsPerPixelY())));

  int labelClicks = 0;
  form.Label1.onClick = [&] { ++labelClicks; };
  form.log.clear();
  clickControl(form.Label1);
  EXPECT_EQ(labelClicks, 1);
  EXPECT_TRUE(form.log.isEmpty()); // the click on the label is not the window's
}

} // namespace
