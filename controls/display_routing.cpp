/*
 * Carries texts, visibility and positions from calls made by role to the controls of a window. A
 * role stands in at most one of two tables: routes_ keeps closures bound to a local control,
 * forwards_ keeps another display that gets the same call. Each access by role looks in forwards_
 * first and then in routes_, and is dropped when neither can take it.
 */
#include "controls/display_routing.h"

#include "controls/controls_pictures.h"
#include "controls/controls_text.h"

using solunar::DisplayRole;

DisplayRouting::DisplayRouting(std::function<double()> hscale) : hscale_(std::move(hscale)) {}

// The closures hold the box by reference, so it must outlive every use of the role. Routing a role
// again replaces what stood behind it.
void DisplayRouting::route(DisplayRole role, TextBox &box) {
  forwards_.erase(role);
  routes_[role] = {
      &box, [&box](const QString &text) { box.setText(text); }, [&box] { return box.Text(); }, {}};
}

void DisplayRouting::route(DisplayRole role, Label &label) {
  forwards_.erase(role);
  routes_[role] = {&label,
                   [&label](const QString &text) { label.setCaption(text); },
                   [&label] { return label.Caption(); },
                   {}};
}

void DisplayRouting::route(DisplayRole role, Image &image) {
  forwards_.erase(role);
  routes_[role] = {&image, {}, {}, [&image](double twips) { image.setLeft(twips); }};
}

void DisplayRouting::route(DisplayRole role, Line &line) {
  forwards_.erase(role);
  routes_[role] = {&line, {}, {}, [&line](double twips) { line.setX2(twips); }};
}

void DisplayRouting::forward(DisplayRole role, solunar::SolunarDisplay *display) {
  // The route goes even when display is null, so the role ends up with nothing behind it instead
  // of falling back to an earlier control.
  routes_.erase(role);
  if (display)
    forwards_[role] = display;
  else
    forwards_.erase(role);
}

const DisplayRouting::Route *DisplayRouting::routeOf(DisplayRole role) const {
  const auto found = routes_.find(role);
  return found == routes_.end() ? nullptr : &found->second;
}

solunar::SolunarDisplay *DisplayRouting::forwardOf(DisplayRole role) const {
  const auto found = forwards_.find(role);
  return found == forwards_.end() ? nullptr : found->second;
}

void DisplayRouting::setText(DisplayRole role, const std::string &text) {
  if (solunar::SolunarDisplay *other = forwardOf(role)) return other->setText(role, text);
  // A role routed to an image or a line has an empty write, so a text sent to it is dropped here.
  if (const Route *route = routeOf(role); route && route->write)
    route->write(QString::fromStdString(text));
}

std::string DisplayRouting::text(DisplayRole role) const {
  if (solunar::SolunarDisplay *other = forwardOf(role)) return other->text(role);
  if (const Route *route = routeOf(role); route && route->read) return route->read().toStdString();
  return {};
}

void DisplayRouting::setVisible(DisplayRole role, bool visible) {
  if (solunar::SolunarDisplay *other = forwardOf(role)) return other->setVisible(role, visible);
  // Visibility needs no closure: each route stores its control, whatever its kind.
  if (const Route *route = routeOf(role)) route->control->setVisible(visible);
}

void DisplayRouting::setPosition(DisplayRole role, double twips) {
  if (solunar::SolunarDisplay *other = forwardOf(role)) return other->setPosition(role, twips);
  if (const Route *route = routeOf(role); route && route->move) route->move(twips);
}

double DisplayRouting::hscale() const {
  return hscale_ ? hscale_() : 1.0;
}
