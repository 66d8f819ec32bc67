// The Resizer against a fake window: name rules, scales, one-shot flags and refusals.
#include "calendar/resizer.h"

#include "form1_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillmere;

namespace {

using Metric = ResizeTarget::Metric;

struct FakeControl {
  QString name;
  double left = 0, top = 0, width = 0, height = 0;
  bool hasGeometry = true;    // false for a line or a menu item
  bool refusesHeight = false; // a drop-down list
};

class FakeWindow : public ResizeTarget {
public:
  std::vector<FakeControl> controls;
  int width = 9000, height = 6000, state = 0;
  bool mainWindow = true;

  int windowWidth() const override { return width; }
  int windowHeight() const override { return height; }
  int windowState() const override { return state; }
  bool isMainWindow() const override { return mainWindow; }
  int controlCount() const override { return static_cast<int>(controls.size()); }
  QString controlName(int i) const override { return controls[i].name; }
  std::optional<double> controlMetric(int i, Metric m) const override {
    const FakeControl &c = controls[i];
    if (!c.hasGeometry) return std::nullopt;
    return *field(const_cast<FakeControl &>(c), m);
  }
  bool setControlMetric(int i, Metric m, double twips) override {
    FakeControl &c = controls[i];
    if (!c.hasGeometry) return false;
    if (m == Metric::Height && c.refusesHeight) return false;
    *field(c, m) = twips;
    return true;
  }
  const FakeControl &byName(const QString &name) const {
    for (const auto &c : controls)
      if (c.name == name) return c;
    throw std::runtime_error("no such control");
  }

private:
  static double *field(FakeControl &c, Metric m) {
    switch (m) {
    case Metric::Left:
      return &c.left;
    case Metric::Top:
      return &c.top;
    case Metric::Width:
      return &c.width;
    case Metric::Height:
      return &c.height;
    }
    return nullptr;
  }
};

// Every name rule, with the control after each one-shot spinner or picture name being an
// ordinary one, so a flag left raised would show in its neighbour.
FakeWindow ruleWindow() {
  FakeWindow w;
  w.controls = {
      {"UpDown1", 100, 200, 240, 255},      {"Label1", 400, 500, 1000, 200},
      {"Pictures1", 600, 700, 480, 480},    {"Label2", 800, 900, 1000, 200},
      {"Pictures10", 1000, 1100, 360, 360}, {"Text1", 1200, 1300, 600, 285},
      {"Text200", 1400, 1500, 3000, 1200},  {"Combo1", 1600, 1700, 1500, 315, true, true},
      {"Line1", 0, 0, 0, 0, false},
  };
  return w;
}

struct RuleCase {
  const char *name;
  double left, top, width, height;
};

TEST(Resizer, AppliesTheNameRulesWhenTheWindowGrows) {
  ResizerShared shared;
  FakeWindow w = ruleWindow();
  Resizer resizer(shared);
  ASSERT_TRUE(resizer.Resize(&w));
  EXPECT_EQ(resizer.recordCount(), 8); // the line has no geometry and is not recorded

  w.width = 18000; // twice as wide
  w.height = 9000; // half as tall again
  ASSERT_TRUE(resizer.Resize(&w));

  const RuleCase expected[] = {
      {"UpDown1", 200, 300, 480, 300},      // spinners are always 300 high
      {"Label1", 800, 750, 2000, 300},      // everything else scales
      {"Pictures1", 1200, 1050, 480, 480},  // keeps its size, only moves
      {"Label2", 1600, 1350, 2000, 300},    // picflag used up by Pictures1
      {"Pictures10", 2000, 1650, 360, 360}, // "Pictures1" is a prefix
      {"Text1", 2400, 1950, 1200, 285},     // single-line text keeps its height
      {"Text200", 2800, 2250, 6000, 1800},  // the notes box scales both ways
      {"Combo1", 3200, 2550, 3000, 315},    // refused height; the rest still applied
  };
  for (const auto &e : expected) {
    SCOPED_TRACE(e.name);
    const FakeControl &c = w.byName(e.name);
    EXPECT_DOUBLE_EQ(c.left, e.left);
    EXPECT_DOUBLE_EQ(c.top, e.top);
    EXPECT_DOUBLE_EQ(c.width, e.width);
    EXPECT_DOUBLE_EQ(c.height, e.height);
  }
  EXPECT_FALSE(shared.updflag);
  EXPECT_FALSE(shared.picflag);
}

TEST(Resizer, FirstResizeRecordsAndAppliesTheRulesAtOnce) {
  ResizerShared shared;
  FakeWindow w = ruleWindow();
  Resizer resizer(shared);
  resizer.Resize(&w);
  EXPECT_DOUBLE_EQ(w.byName("UpDown1").height, 300);
  EXPECT_DOUBLE_EQ(w.byName("Label1").height, 200);
  EXPECT_DOUBLE_EQ(w.byName("Text1").left, 1200);
}

TEST(Resizer, RecordIsNeverRefreshed) {
  ResizerShared shared;
  FakeWindow w = ruleWindow();
  Resizer resizer(shared);
  resizer.Resize(&w);
  // A control moved by the program after recording goes back to the recorded place.
  w.controls[1].left = 5000;
  resizer.Resize(&w);
  EXPECT_DOUBLE_EQ(w.byName("Label1").left, 400);
}

TEST(Resizer, NamesCompareWithoutCaseAndTheFirstRecordServesAll) {
  ResizerShared shared;
  FakeWindow w;
  w.controls = {{"Label5", 100, 100, 1000, 200}, {"label5", 3000, 3000, 50, 50}};
  Resizer resizer(shared);
  resizer.Resize(&w);
  EXPECT_EQ(resizer.recordCount(), 1);
  EXPECT_DOUBLE_EQ(w.controls[1].left, 100);
  EXPECT_DOUBLE_EQ(w.controls[1].width, 1000);
}

struct ScaleCase {
  const char *what;
  int state;
  bool mainWindow;
  float expectedHscale;
  float expectedSaved;
};

TEST(Resizer, KeepsTheMainWindowScale) {
  const ScaleCase cases[] = {
      {"normal state, dragged wider", 0, true, 1.0f, 0.5f},
      {"maximised", 2, true, 2.0f, 2.0f},
      {"minimised", 1, true, 2.0f, 2.0f},
      {"another window", 2, false, 0.25f, 0.5f},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ResizerShared shared;
    shared.hscale = 0.25f;
    shared.savedscale = 0.5f;
    FakeWindow w = ruleWindow();
    w.mainWindow = c.mainWindow;
    Resizer resizer(shared);
    resizer.Resize(&w);
    w.width = 18000;
    w.state = c.state;
    resizer.Resize(&w);
    EXPECT_FLOAT_EQ(shared.hscale, c.expectedHscale);
    EXPECT_FLOAT_EQ(shared.savedscale, c.expectedSaved);
  }
}

TEST(Resizer, RelayoutKeepsTheOldScaleWhileMaximised) {
  ResizerShared shared;
  FakeWindow w = ruleWindow();
  auto first = std::make_unique<Resizer>(shared);
  first->Resize(&w);
  w.width = 13500;
  w.state = 2;
  first->Resize(&w);
  ASSERT_FLOAT_EQ(shared.hscale, 1.5f);

  // The replacement records the maximised layout, where its own ratio is 1.
  shared.relayout = true;
  auto second = std::make_unique<Resizer>(shared);
  second->Resize(&w);
  shared.relayout = false;
  EXPECT_FLOAT_EQ(second->xRatio(), 1.0f);
  EXPECT_FLOAT_EQ(shared.hscale, 1.5f);
  EXPECT_FLOAT_EQ(shared.savedscale, 1.5f);

  // Later resizes of the new Resizer use its own ratio.
  w.width = 27000;
  second->Resize(&w);
  EXPECT_FLOAT_EQ(shared.hscale, 2.0f);

  // Relayout in the normal state still gives 1.
  w.state = 0;
  shared.relayout = true;
  Resizer third(shared);
  third.Resize(&w);
  EXPECT_FLOAT_EQ(shared.hscale, 1.0f);
}

TEST(Resizer, NoWindowRaisesResizeErrorAndTriesAgainLater) {
  ResizerShared shared;
  Resizer resizer(shared);
  std::int32_t code = 0;
  QString desc;
  int raised = 0;
  resizer.ResizeError = [&](std::int32_t &c, QString &d) {
    ++raised;
    code = c;
    desc = d;
  };
  EXPECT_FALSE(resizer.Resize(nullptr));
  EXPECT_EQ(raised, 1);
  EXPECT_LT(code, -2147221504 + 1000);
  EXPECT_GE(code, -2147221504);
  EXPECT_TRUE(desc.startsWith("RError: "));
  EXPECT_FALSE(resizer.isRecorded());

  FakeWindow w = ruleWindow();
  EXPECT_TRUE(resizer.Resize(&w));
  EXPECT_TRUE(resizer.isRecorded());
  EXPECT_EQ(raised, 1);
}

TEST(RObjects, TextBoxesOtherThanTheNotesBoxKeepNoHeight) {
  ResizerShared shared;
  rObjects records(shared);
  const struct {
    const char *name;
    int height;
  } cases[] = {{"Text1", 0}, {"Text200", 900}, {"Tex", 0}, {"text1", 900}, {"Label1", 900}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(records.Add(10, 900, 20, 30, c.name)->oHeight(), c.height);
  }
}

TEST(RObjects, ItemRaisesTheOneShotFlagsByName) {
  const struct {
    const char *name;
    bool upd, pic;
  } cases[] = {{"UpDown11", true, false},
               {"Pictures10", false, true},
               {"updown1", false, false},
               {"Picture1", false, false},
               {"Label1", false, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ResizerShared shared;
    rObjects records(shared);
    records.Add(1, 2, 3, 4, c.name);
    ASSERT_NE(records.Item(c.name), nullptr);
    EXPECT_EQ(shared.updflag, c.upd);
    EXPECT_EQ(shared.picflag, c.pic);
  }
  ResizerShared shared;
  rObjects records(shared);
  EXPECT_FALSE(records.Exists("Nothing"));
  EXPECT_EQ(records.Item("Nothing"), nullptr);
}

// ---- The main window's own resize handling

class MainWindowResize : public Form1Fixture {};

TEST_F(MainWindowResize, GaugeLineAndMarkerFollowTheDistanceAndTheScale) {
  form().restoreDateOrder();
  state().results.di = 60;
  form().Form_Resize();
  EXPECT_DOUBLE_EQ(form().Image2.Left(), 2100);
  EXPECT_DOUBLE_EQ(form().Line1.X2(), 2085);
  EXPECT_DOUBLE_EQ(form().Line1.X1(), 705);
  EXPECT_DOUBLE_EQ(form().Line1.Y1(), form().Frame1.Height() / 2);
  EXPECT_DOUBLE_EQ(form().Line1.Y2(), form().Frame1.Height() / 2);

  // Maximised, the gauge takes the window's width ratio.
  form().resize(form().width() * 2, form().height() * 2);
  form().setWindowState(2);
  form().Form_Resize();
  const double scale = mainModule().hscale;
  ASSERT_GT(scale, 1.9);
  EXPECT_NEAR(form().Image2.Left(), 2100 * scale, 0.5);
  EXPECT_NEAR(form().Line1.X2(), 2100 * scale - 15, 0.5);
  EXPECT_NEAR(form().Line1.X1(), 705 * scale, 0.5);
  EXPECT_NEAR(form().Line1.Y1(), form().Frame1.Height() / 2, 0.5);
  // Spinners stay 300 twips high, single-line boxes keep their height.
  EXPECT_NEAR(form().UpDown3.Height(), 300, twipsPerPixelY());
  EXPECT_NEAR(form().Text11(0).Height(), 315, twipsPerPixelY());
  EXPECT_GT(form().Frame1.Height(), 1800);
}

// The scale under the marker's path moves and stretches with the gauge, so that the marker
// stands over its first tick at the nearest distance and over its last at the farthest.
TEST_F(MainWindowResize, TheGaugeScaleStaysUnderTheMarkerAtEverySize) {
  form().restoreDateOrder();
  const auto markerCentre = [this] { return form().Image2.Left() + form().Image2.Width() / 2; };
  const auto checkGauge = [&] {
    for (const auto &[di, tick] : {std::pair{56.0, &form().Line3}, {64.8, &form().Line7}}) {
      state().results.di = di;
      form().Form_Resize();
      EXPECT_NEAR(tick->X1(), markerCentre(), 2 * twipsPerPixelX()) << "distance " << di;
      EXPECT_DOUBLE_EQ(tick->X2(), tick->X1());
    }
    EXPECT_NEAR(form().Line2.X1(), form().Line3.X1(), 0.5);
    EXPECT_NEAR(form().Line2.X2(), form().Line7.X1(), 0.5);
    // Below the gauge line and inside the frame.
    const double height = form().Frame1.Height();
    for (Line *line : {&form().Line2, &form().Line3, &form().Line7}) {
      EXPECT_GT(std::min(line->Y1(), line->Y2()), form().Line1.Y1());
      EXPECT_LT(std::max(line->Y1(), line->Y2()), height);
    }
  };
  {
    SCOPED_TRACE("design size");
    checkGauge();
  }
  form().resize(form().width() * 2, form().height() * 3 / 2);
  form().setWindowState(2);
  {
    SCOPED_TRACE("maximised");
    checkGauge();
    EXPECT_GT(mainModule().hscale, 1.9);
  }
}

TEST_F(MainWindowResize, BeforeAnyDistanceTheMarkerStandsLeftOfTheFrame) {
  form().restoreDateOrder();
  form().Form_Resize();
  EXPECT_DOUBLE_EQ(form().Image2.Left(), -3900);
}

TEST_F(MainWindowResize, ResizeErrorShowsItsMessage) {
  form().replaceResizer();
  EXPECT_FALSE(form().CResize->Resize(nullptr));
  ASSERT_EQ(platform.messages.shown.size(), 1);
  const MessageBoxRequest &box = platform.messages.shown.front();
  EXPECT_EQ(box.text, "Resize Error");
  EXPECT_EQ(box.icon, MessageIcon::None);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.title, "Quillmere");
}

} // namespace
