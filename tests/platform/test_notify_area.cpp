// The notification area: identities, refused calls, and the icons' mouse events reaching
// their owners.
#include "platform/notify_area.h"
#include "tests/support/recorders.h"

#include <gtest/gtest.h>

namespace {

// Keeps the events in the order they arrive, each as the callback message followed by the mouse
// message, so a test can compare the whole list and catch an extra event as well as a missing one.
struct Owner : NotifyIconOwner {
  QList<std::pair<unsigned, int>> events;
  void notifyIconEvent(unsigned callbackMessage, int mouseMessage) override {
    events.append({callbackMessage, mouseMessage});
  }
};

NotifyIconData iconOf(Owner &owner, int icon, const QString &tip) {
  NotifyIconData data;
  data.hWnd = &owner;
  // The identity is the owner's address, so two owners never clash, and a second call for the same
  // owner names the same icon whatever picture or tip it carries.
  data.uID = reinterpret_cast<quintptr>(&owner);
  data.uFlags = NotifyFlags::Message | NotifyFlags::Icon | NotifyFlags::Tip;
  // This is the number the owner gets back with every event. It equals the right button's own
  // message, 516, so only the second number of a recorded pair tells which mouse event came.
  data.uCallbackMessage = NotifyMouse::RightButtonDown;
  data.hIcon = icon;
  data.setTip(tip);
  return data;
}

// The recorder and the desktop's area agree on what they accept.
template <class Area> void checkAcceptance() {
  // The calls below build on each other in one area, so their order matters.
  Area area;
  Owner moon, fish;
  EXPECT_FALSE(area.notify(NotifyAction::Delete, NotifyIconData{}));
  EXPECT_FALSE(area.notify(NotifyAction::Add, NotifyIconData{}));
  EXPECT_TRUE(area.notify(NotifyAction::Add, iconOf(moon, 100, "Moon Age: 3 Days")));
  // Refused although picture and tip differ, because the moon's identity is already taken.
  EXPECT_FALSE(area.notify(NotifyAction::Add, iconOf(moon, 101, "again")));
  EXPECT_TRUE(area.notify(NotifyAction::Add, iconOf(fish, 201, "Fishing Prediction: Good")));
  EXPECT_TRUE(area.notify(NotifyAction::Delete, iconOf(moon, 100, "")));
  // The first delete released the identity, so a repeated one finds nothing.
  EXPECT_FALSE(area.notify(NotifyAction::Delete, iconOf(moon, 100, "")));
  EXPECT_TRUE(area.notify(NotifyAction::Delete, iconOf(fish, 201, "")));
}

TEST(NotifyArea, TheRecorderAcceptsWhatTheDesktopAccepts) {
  checkAcceptance<RecordingNotifyArea>();
  checkAcceptance<QtNotifyArea>();
}

TEST(NotifyArea, MouseEventsReachTheOwnerOfTheIcon) {
  RecordingNotifyArea area;
  Owner moon, fish;
  area.notify(NotifyAction::Add, iconOf(moon, 100, "m"));
  area.notify(NotifyAction::Add, iconOf(fish, 201, "f"));
  EXPECT_TRUE(area.mouse(&fish, NotifyMouse::RightButtonDown));
  EXPECT_TRUE(area.mouse(&moon, NotifyMouse::MouseMove));
  // The press gives 516 twice, as callback message and as mouse message; the moon's move below
  // gives 516 and then 512.
  EXPECT_EQ(fish.events, (QList<std::pair<unsigned, int>>{{516u, 516}}));
  EXPECT_EQ(moon.events, (QList<std::pair<unsigned, int>>{{516u, 512}}));
  area.notify(NotifyAction::Delete, iconOf(moon, 100, ""));
  // With the icon gone the event has no receiver: the call reports false and the moon's list stays
  // at one entry.
  EXPECT_FALSE(area.mouse(&moon, NotifyMouse::RightButtonDown));
  EXPECT_EQ(moon.events.size(), 1);
}

} // namespace
