/*
 * Gives windows a shared look: a small font, aligned captions, locked and centred value boxes, and
 * a legend of colour swatches with their words.
 */
#include "controls/window_design.h"

#include "controls/form.h"
#include "solunar/prediction_scale.h"

namespace WindowDesign {

void useDesignFont(Form &form) {
  // Starts from the form's current font, so only the size changes.
  QFont small = form.font();
  small.setPointSizeF(7.5);
  form.setFont(small);
}

void caption(Label &label, const QString &text, TextAlign align) {
  label.setCaption(text);
  label.setAlignment(align);
}

void valueBox(TextBox &box) {
  box.setLocked(true);
  box.setAlignment(TextAlign::Center);
}

void layOutPredictionLegend(const std::array<LegendRow, 4> &rows, double swatchLeft,
                            double labelLeft, double top) {
  constexpr double swatchSize = 210;
  constexpr double rowStep = 240;
  constexpr double wordWidth = 1050;
  // The scale runs from "Poor" up; the legend from "Excellent" down.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Reads the scale backwards: with four rows, row 0 takes entry 3 and row 3 takes entry 0. With
    // top at 100 the rows start at 100, 340, 580 and 820.
    const solunar::PredictionLevel &level = solunar::PredictionScale[rows.size() - 1 - i];
    const double rowTop = top + rowStep * static_cast<double>(i);
    rows[i].swatch.Move(swatchLeft, rowTop, swatchSize, swatchSize);
    rows[i].swatch.setBackColor(level.color);
    caption(rows[i].label, QString::fromLatin1(level.predictword.data(),
                                               static_cast<qsizetype>(level.predictword.size())));
    rows[i].label.Move(labelLeft, rowTop, wordWidth, labelHeight);
  }
}

} // namespace WindowDesign
