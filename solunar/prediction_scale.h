#pragma once

// The four steps of the fishing prediction and everything that goes with each step, and the
// moon-phase icon numbers.

#include <array>
#include <string_view>

namespace solunar {

struct PredictionLevel {
  int predictpct;                // the prediction value the chart plots
  std::string_view predictword;  // shown in boxes, tips and the tray tip
  std::string_view predictcolor; // the colour as decimal text of a blue-green-red value
  int color;                     // the same colour as a number (the low byte is red)
  std::string_view printedMarks; // the stars after the day on the printed page
  int trayIcon;                  // the companion's prediction icon
  std::string_view alarmDayType; // the settings panel's entry for alarms from this level up
  int daytype;                   // that entry's position, stored as `daytype`
};

inline constexpr std::array<PredictionLevel, 4> PredictionScale = {{
    {0, "Poor", "16777215", 0xFFFFFF, "  ", 204, "All Days", 3},
    {33, "Fair", "8454143", 0x80FFFF, " *", 203, "Fair To Excellent Days", 2},
    {66, "Good", "65280", 0xFF00, " **", 202, "Good & Excellent Days", 1},
    {100, "Excellent", "12582912", 0xC00000, " ***", 201, "Excellent Days", 0},
}};

// Given: a prediction value. Returned: its level, or nullptr for a value off the scale.
const PredictionLevel *predictionLevel(int predictpct);

// Given: a stored alarm day type 0..3. Returned: the lowest level that raises the alarm
// (0 gives "Excellent", 3 gives "Poor", i.e. every day), or nullptr outside 0..3.
const PredictionLevel *predictionLevelForDaytype(int daytype);

// Moon-phase pictures 100..111: 100 the new moon, 106 the full moon, 101..105 waxing and
// 107..111 waning in the normal orientation.
inline constexpr int newMoonIcon = 100;
inline constexpr int fullMoonIcon = 106;

// Given: a moon-phase icon number. Returned: the number of the mirrored picture, 212 - n for
// 101..111 (the full moon 106 maps onto itself); 100 and any other number stay.
int mirroredMoonIcon(int icon);

} // namespace solunar
