// The program's windows in one place: each made once at the first ask, kept after it closed,
// and all gone at the end of the program or at a new start of the module.
#include "calendar/form1.h"
#include "calendar/form2.h"
#include "calendar/main_module.h"
#include "quillmere/module_start.h"
#include "quillmere/windows.h"
#include "tests/support/test_platform.h"

#include <gtest/gtest.h>

using namespace quillmere;

namespace {

class WindowsTest : public ::testing::Test {
protected:
  WindowsTest() { startMainModule(platform.services(), &colors); }
  ~WindowsTest() override { windows().closeAll(); }

  TestPlatform platform;
  RecordingColorPicker colors;
};

TEST_F(WindowsTest, EachWindowIsMadeOnceAndKeptAfterItCloses) {
  EXPECT_EQ(windows().findMainWindow(), nullptr);
  EXPECT_EQ(windows().findWelcome(), nullptr);

  Form1 &main = windows().mainWindow();
  EXPECT_EQ(windows().findMainWindow(), &main);
  EXPECT_EQ(&windows().mainWindow(), &main);
  EXPECT_EQ(windows().findWelcome(), nullptr);

  main.Show();
  main.close();
  EXPECT_TRUE(main.isUnloaded());
  EXPECT_EQ(&windows().mainWindow(), &main);
}

TEST_F(WindowsTest, CloseAllAndANewStartOfTheModuleLeaveNoWindow) {
  windows().mainWindow();
  windows().welcome();
  windows().closeAll();
  EXPECT_EQ(windows().findMainWindow(), nullptr);
  EXPECT_EQ(windows().findWelcome(), nullptr);

  windows().mainWindow();
  startMainModule(platform.services(), &colors);
  EXPECT_EQ(windows().findMainWindow(), nullptr);
}

} // namespace
