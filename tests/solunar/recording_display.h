#pragma once

// A SolunarDisplay for tests: keeps every write in order and answers reads with the last text
// written to a role (or one a test put there beforehand with setText).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "solunar/display.h"

namespace solunar::testing {

class RecordingDisplay : public SolunarDisplay {
public:
  enum class Kind { Text, Visible, Position };

  struct Write {
    Kind kind;
    DisplayRole role;
    std::string text; // Kind::Text
    bool visible;     // Kind::Visible
    double position;  // Kind::Position
  };

  void setText(DisplayRole role, const std::string &text) override {
    writes.push_back({Kind::Text, role, text, false, 0.0});
    texts[role] = text;
  }
  std::string text(DisplayRole role) const override {
    auto it = texts.find(role);
    return it == texts.end() ? std::string() : it->second;
  }
  void setVisible(DisplayRole role, bool visible) override {
    writes.push_back({Kind::Visible, role, {}, visible, 0.0});
    visibility[role] = visible;
  }
  void setPosition(DisplayRole role, double twips) override {
    writes.push_back({Kind::Position, role, {}, false, twips});
    positions[role] = twips;
  }
  double hscale() const override { return scale; }

  // The last visibility written to a role, or nothing when none was written.
  std::optional<bool> visible(DisplayRole role) const {
    auto it = visibility.find(role);
    if (it == visibility.end()) return std::nullopt;
    return it->second;
  }

  // Every write that touched a role, in order.
  std::vector<Write> writesTo(DisplayRole role) const {
    std::vector<Write> out;
    for (const Write &w : writes)
      if (w.role == role) out.push_back(w);
    return out;
  }

  void clear() { writes.clear(); }

  std::vector<Write> writes;
  std::map<DisplayRole, std::string> texts;
  std::map<DisplayRole, bool> visibility;
  std::map<DisplayRole, double> positions;
  double scale = 1.0;
};

} // namespace solunar::testing
