// The display routing table: each kind of control takes a role's text or position as its
// own property, a role without a control is dropped, and a forwarded role follows the other
// display while it is there.
#include "controls/controls_all.h"
#include "controls/display_routing.h"
#include "solunar/recording_display.h"

#include <gtest/gtest.h>

namespace {

using solunar::DisplayRole;

class RoutedForm : public Form {
public:
  RoutedForm() : Form(QStringLiteral("Routed")) {
    routing.route(DisplayRole::SunriseBox, Text1);
    routing.route(DisplayRole::PhaseCaption, Label1);
    routing.route(DisplayRole::DistanceMarker, Image1);
    routing.route(DisplayRole::DistanceLine, Line1);
  }

  TextBox Text1{*this, QStringLiteral("Text1")};
  Label Label1{*this, QStringLiteral("Label1")};
  Image Image1{*this, QStringLiteral("Image1")};
  Line Line1{*this, QStringLiteral("Line1")};
  double scale = 1.0;
  DisplayRouting routing{[this] { return scale; }};
};

TEST(DisplayRouting, EachKindOfControlTakesTheRolesTextOrPosition) {
  RoutedForm form;
  DisplayRouting &display = form.routing;

  display.setText(DisplayRole::SunriseBox, "06:12 AM");
  display.setText(DisplayRole::PhaseCaption, "Full Moon");
  EXPECT_EQ(form.Text1.Text(), QStringLiteral("06:12 AM"));
  EXPECT_EQ(form.Label1.Caption(), QStringLiteral("Full Moon"));
  EXPECT_EQ(display.text(DisplayRole::SunriseBox), "06:12 AM");
  EXPECT_EQ(display.text(DisplayRole::PhaseCaption), "Full Moon");

  display.setPosition(DisplayRole::DistanceMarker, 1500);
  display.setPosition(DisplayRole::DistanceLine, 2100);
  EXPECT_DOUBLE_EQ(form.Image1.Left(), 1500);
  EXPECT_DOUBLE_EQ(form.Line1.X2(), 2100);
  // A box has no position and a picture no text: those writes change nothing.
  const double boxLeft = form.Text1.Left();
  display.setPosition(DisplayRole::SunriseBox, 900);
  display.setText(DisplayRole::DistanceMarker, "x");
  EXPECT_DOUBLE_EQ(form.Text1.Left(), boxLeft);
  EXPECT_EQ(display.text(DisplayRole::DistanceMarker), "");

  display.setVisible(DisplayRole::PhaseCaption, false);
  EXPECT_FALSE(form.Label1.Visible());
  display.setVisible(DisplayRole::PhaseCaption, true);
  EXPECT_TRUE(form.Label1.Visible());

  form.scale = 1.75;
  EXPECT_DOUBLE_EQ(display.hscale(), 1.75);
  EXPECT_DOUBLE_EQ(DisplayRouting().hscale(), 1.0);
}

TEST(DisplayRouting, ARoleWithoutAControlIsDropped) {
  RoutedForm form;
  DisplayRouting &display = form.routing;
  display.setText(DisplayRole::MoonsetBox, "No Set");
  display.setVisible(DisplayRole::MoonsetBox, false);
  display.setPosition(DisplayRole::MoonsetBox, 10);
  EXPECT_EQ(display.text(DisplayRole::MoonsetBox), "");
  EXPECT_EQ(form.Text1.Text(), QString());
}

TEST(DisplayRouting, AForwardedRoleFollowsTheOtherDisplayWhileItIsThere) {
  RoutedForm form;
  DisplayRouting &display = form.routing;
  solunar::testing::RecordingDisplay journal;

  display.forward(DisplayRole::JournalPhaseCaption, &journal);
  display.setText(DisplayRole::JournalPhaseCaption, "New Moon");
  display.setVisible(DisplayRole::JournalPhaseCaption, true);
  EXPECT_EQ(journal.texts[DisplayRole::JournalPhaseCaption], "New Moon");
  EXPECT_EQ(journal.visible(DisplayRole::JournalPhaseCaption), true);
  EXPECT_EQ(display.text(DisplayRole::JournalPhaseCaption), "New Moon");

  // Forwarding a routed role takes it from the control; null drops it altogether.
  display.forward(DisplayRole::PhaseCaption, &journal);
  display.setText(DisplayRole::PhaseCaption, "Full Moon");
  EXPECT_EQ(form.Label1.Caption(), QString());
  EXPECT_EQ(journal.texts[DisplayRole::PhaseCaption], "Full Moon");

  display.forward(DisplayRole::JournalPhaseCaption, nullptr);
  journal.clear();
  display.setText(DisplayRole::JournalPhaseCaption, "Full Moon");
  EXPECT_TRUE(journal.writes.empty());
  EXPECT_EQ(display.text(DisplayRole::JournalPhaseCaption), "");

  // Routing it to a control again takes it back from the other display.
  display.route(DisplayRole::PhaseCaption, form.Label1);
  display.setText(DisplayRole::PhaseCaption, "New Moon");
  EXPECT_EQ(form.Label1.Caption(), QStringLiteral("New Moon"));
  EXPECT_TRUE(journal.writes.empty());
}

} // namespace
