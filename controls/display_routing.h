// The table through which the solunar calculations write a window's boxes by role. A window
// owns one, lists which of its controls stands behind each role, and hands the table to the
// solunar state as its display; the table knows how each kind of control takes a text or a
// position, so a window's code names its controls and nothing more.
//
// A role with no control behind it is dropped: writes go nowhere and reads give empty text.
#pragma once

#include "solunar/display.h"

#include <QString>

#include <functional>
#include <map>

class Control;
class Image;
class Label;
class Line;
class TextBox;

class DisplayRouting final : public solunar::SolunarDisplay {
public:
  // `hscale` gives the window's horizontal scale factor at each use; without it the factor
  // is 1.
  explicit DisplayRouting(std::function<double()> hscale = {});

  // The role's text is the box's text.
  void route(solunar::DisplayRole role, TextBox &box);
  // The role's text is the label's caption.
  void route(solunar::DisplayRole role, Label &label);
  // The role's position is the image's left edge.
  void route(solunar::DisplayRole role, Image &image);
  // The role's position is the line's end point X2.
  void route(solunar::DisplayRole role, Line &line);
  // The role belongs to another window's display, which may come and go: null drops the role
  // again.
  void forward(solunar::DisplayRole role, solunar::SolunarDisplay *display);

  void setText(solunar::DisplayRole role, const std::string &text) override;
  std::string text(solunar::DisplayRole role) const override;
  void setVisible(solunar::DisplayRole role, bool visible) override;
  void setPosition(solunar::DisplayRole role, double twips) override;
  double hscale() const override;

private:
  // What a role's control does with a text and a position; a kind of control that has no
  // text or no position leaves that function empty.
  struct Route {
    Control *control = nullptr;
    std::function<void(const QString &)> write;
    std::function<QString()> read;
    std::function<void(double)> move;
  };

  const Route *routeOf(solunar::DisplayRole role) const;
  solunar::SolunarDisplay *forwardOf(solunar::DisplayRole role) const;

  std::function<double()> hscale_;
  std::map<solunar::DisplayRole, Route> routes_;
  std::map<solunar::DisplayRole, solunar::SolunarDisplay *> forwards_;
};
