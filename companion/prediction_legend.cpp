/*
 * Pairs each legend row with one level of the shared prediction scale and sets its place, colour
 * and word.
 */
#include "companion/prediction_legend.h"

#include "solunar/prediction_scale.h"

namespace quillwatch {

void layOutPredictionLegend(const std::array<LegendRow, 4> &rows, double swatchLeft,
                            double labelLeft, double top) {
  constexpr double swatchSize = 210;
  // Leaves 30 twips between swatches of 210.
  constexpr double rowStep = 240;
  // The scale runs from "Poor" up; the legend from "Excellent" down.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row 0 takes scale entry 3 and row 3 takes entry 0, so the scale needs at least four entries.
    const solunar::PredictionLevel &level = solunar::PredictionScale[rows.size() - 1 - i];
    const double rowTop = top + rowStep * static_cast<double>(i);
    rows[i].swatch.Move(swatchLeft, rowTop, swatchSize, swatchSize);
    rows[i].swatch.setBackColor(level.color);
    rows[i].label.setCaption(
        QString::fromLatin1(level.predictword.data(), static_cast<int>(level.predictword.size())));
    rows[i].label.Move(labelLeft, rowTop, 1050, 210);
  }
}

} // namespace quillwatch
