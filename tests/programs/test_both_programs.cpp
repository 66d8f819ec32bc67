// Both programs' libraries in one test program: each program's windows and module live in
// the program's own namespace, so the two Form1 classes and the two modules stand side by
// side, each with its own services.
#include "calendar/form1.h"
#include "calendar/main_module.h"
#include "companion/companion_module.h"
#include "companion/form1.h"
#include "quillmere/module_start.h"
#include "quillwatch/module_start.h"
#include "tests/support/test_platform.h"

#include <gtest/gtest.h>

TEST(BothPrograms, EachProgramKeepsItsOwnWindowsAndModule) {
  TestPlatform mainPlatform(MainProgramTitle);
  TestPlatform companionPlatform(CompanionTitle);
  RecordingColorPicker colors;
  quillmere::startMainModule(mainPlatform.services(), &colors);
  quillwatch::startCompanionModule(companionPlatform.services());

  quillmere::Form1 calendar;
  quillwatch::Form1 alarm;
  EXPECT_EQ(calendar.Name(), QStringLiteral("Form1"));
  EXPECT_EQ(alarm.Name(), QStringLiteral("Form1"));
  // Two classes: the calendar's controls are not the alarm window's.
  EXPECT_NE(calendar.control(QStringLiteral("Text17")), nullptr);
  EXPECT_EQ(alarm.control(QStringLiteral("Text17")), nullptr);

  EXPECT_FALSE(quillmere::mainModule().state.isCompanion());
  EXPECT_TRUE(quillwatch::companionModule().state.isCompanion());
  EXPECT_EQ(&quillmere::mainModule().settings(), &mainPlatform.settings);
  EXPECT_EQ(&quillwatch::companionModule().settings(), &companionPlatform.settings);
  EXPECT_EQ(quillwatch::companionModule().messages().programTitle(), CompanionTitle);
}
