/*
 * Finds prediction levels by exact match, returning pointers into the static table that callers
 * never free, and mirrors moon icons.
 */
#include "solunar/prediction_scale.h"

namespace solunar {

const PredictionLevel *predictionLevel(int predictpct) {
  for (const PredictionLevel &level : PredictionScale)
    if (level.predictpct == predictpct) return &level;
  return nullptr;
}

const PredictionLevel *predictionLevelForDaytype(int daytype) {
  for (const PredictionLevel &level : PredictionScale)
    if (level.daytype == daytype) return &level;
  return nullptr;
}

int mirroredMoonIcon(int icon) {
  // 101 swaps with 111; 100 is left out because 212 - 100 gives 112, past the last picture.
  return icon > newMoonIcon && icon <= 111 ? 212 - icon : icon;
}

} // namespace solunar
