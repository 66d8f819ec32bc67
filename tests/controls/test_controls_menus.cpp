// Menus: items and their marks, the menu bar, and the popup menu with its default item.
#include "test_controls_demo.h"

#include "tests/support/controls_input.h"

#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

TEST(MenuItems, ClickRunsTheHandlerAndLeavesTheMarkToTheProgram) {
  DemoForm form;
  int clicks = 0;
  form.mnutextip.onClick = [&] {
    ++clicks;
    form.mnutextip.setChecked(!form.mnutextip.Checked()); // as a switch item does
  };
  form.mnutextip.setChecked(true);
  chooseMenuItem(form.mnutextip);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(form.mnutextip.Checked());
  EXPECT_FALSE(form.mnutextip.action()->isChecked());

  form.mnuprintcal.onClick = [&] { ++clicks; };
  chooseMenuItem(form.mnuprintcal);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(form.mnuprintcal.Checked()); // Qt would have marked it; nobody asked to

  form.mnutextip.setEnabled(false);
  chooseMenuItem(form.mnutextip);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(form.mnubar.action()->isSeparator());
}

// The style draws a separator's text beside its line, so a separator carries none.
TEST(MenuItems, ASeparatorIsALineWithoutText) {
  DemoForm form;
  QAction *line = form.mnubar.action();
  EXPECT_TRUE(line->isSeparator());
  EXPECT_TRUE(line->text().isEmpty());
  EXPECT_EQ(str(form.mnubar.Caption()), "-");

  form.mnubar.setCaption("&Options");
  EXPECT_FALSE(line->isSeparator());
  EXPECT_EQ(str(line->text()), "&Options");
  form.mnubar.setCaption("-");
  EXPECT_TRUE(line->isSeparator());
  EXPECT_TRUE(line->text().isEmpty());
}

TEST(MenuBar, ShowsTheVisibleMenusInCreationOrder) {
  DemoForm form;
  auto captions = [&] {
    QStringList list;
    for (const QAction *a : form.menuBar()->actions())
      list << a->text();
    return str(list);
  };
  EXPECT_EQ(captions(), "&Settings,&Print Calendar"); // the popup-only menu stands nowhere
  form.mnuOptions.setVisible(true);
  EXPECT_EQ(captions(), "&Settings,&Print Calendar,&Options");
  form.mnuSettings.setVisible(false);
  EXPECT_EQ(captions(), "&Print Calendar,&Options");
}

TEST(MenuBar, ComingAndGoingKeepsTheClientArea) {
  DemoForm form;
  const double height = form.ScaleHeight();
  form.mnuSettings.setVisible(false);
  form.mnuprintcal.setVisible(false);
  EXPECT_EQ(form.ScaleHeight(), height);
  EXPECT_LT(form.Height(), height + 1); // no bar left above the client area
  form.mnuSettings.setVisible(true);
  EXPECT_EQ(form.ScaleHeight(), height);
}

TEST(PopupMenu, OpensWithItsDefaultItemAndRunsThePickedItem) {
  DemoForm form;
  ASSERT_TRUE(showAndActivate(form));
  form.mOpts(0).setCaption("Show Data");
  form.mOpts(2).setCaption("Run Quillmere");
  form.mOpts(0).setEnabled(false);
  QStringList picked;
  form.mOpts.each([&](int index, MenuItem &item) {
    item.onClick = [&picked, index] { picked << QString::number(index); };
  });
  form.PopupMenu(form.mnuOptions, &form.mOpts(2));
  QMenu *menu = form.mnuOptions.menu();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->defaultAction(), form.mOpts(2).action()); // drawn in bold
  chooseMenuItem(form.mOpts(0));                            // greyed: nothing
  chooseMenuItem(form.mOpts(2));
  EXPECT_EQ(str(picked), "2");
  menu->close();
  form.PopupMenu(form.mnuOptions);
  EXPECT_EQ(menu->defaultAction(), nullptr);
  menu->close();
}

} // namespace
