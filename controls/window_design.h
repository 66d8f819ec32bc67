// What the windows' layout code shares: the design text size, the usual heights of boxes,
// labels and buttons, captions with their alignment, read-only value boxes, and the legend of
// the prediction colours beside the fish.
#pragma once

#include "controls/controls_containers.h"
#include "controls/controls_text.h"

#include <array>

class Form;

namespace WindowDesign {

// Heights in twips at the design text size.
constexpr double boxHeight = 315;
constexpr double labelHeight = 210;
constexpr double buttonHeight = 420;
// The width of a spinner beside its box.
constexpr double spinnerWidth = 255;

// The windows are drawn for a 7.5 point text; the desktop's larger default would clip them.
void useDesignFont(Form &form);

void caption(Label &label, const QString &text, TextAlign align = TextAlign::Left);

// A read-only box whose text is centred, as every value box is.
void valueBox(TextBox &box);

struct LegendRow {
  PictureBox &swatch;
  Label &label;
};

// Given: the four rows from "Excellent" down to "Poor", the left edges of the swatches and of
// the words, and the top of the first row (twips). Colours the swatches with the prediction
// colours, writes the words and stacks the rows.
void layOutPredictionLegend(const std::array<LegendRow, 4> &rows, double swatchLeft,
                            double labelLeft, double top);

} // namespace WindowDesign
