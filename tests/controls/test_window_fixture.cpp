// The shared window-fixture template with a window it makes and owns itself: each test and
// each rebuild gets a new window, and the activation record starts empty.
#include "test_controls_demo.h"
#include "tests/support/window_fixture.h"

namespace {

class DemoFixture : public WindowFixture<DemoForm> {
protected:
  DemoFixture() {
    open({[this] { ++moduleStarts; }, {}, {}});
  }
  int moduleStarts = 0;
};

TEST_F(DemoFixture, ARebuildStartsTheModuleAgainAndMakesANewWindow) {
  EXPECT_EQ(moduleStarts, 1);
  EXPECT_EQ(ActivationTracker::lastActiveForm(), nullptr);
  form().Text1.setText(QStringLiteral("typed"));
  ActivationTracker::formActivated(form());

  rebuildWindow();
  EXPECT_EQ(moduleStarts, 2);
  EXPECT_EQ(form().Text1.Text(), QString());
  EXPECT_EQ(ActivationTracker::lastActiveForm(), nullptr);
}

} // namespace
