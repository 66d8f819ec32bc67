// The legend of the prediction colours that both companion windows show beside the fish.
#pragma once

#include "platform/controls_containers.h"
#include "platform/controls_text.h"

#include <array>

namespace quillwatch {

struct LegendRow {
  PictureBox &swatch;
  Label &label;
};

// Given: the four rows from "Excellent" down to "Poor", the left edges of the swatches and
// of the words, and the top of the first row (twips). Colours the swatches, writes the words
// and stacks the rows.
void layOutPredictionLegend(const std::array<LegendRow, 4> &rows, double swatchLeft,
                            double labelLeft, double top);

} // namespace quillwatch
