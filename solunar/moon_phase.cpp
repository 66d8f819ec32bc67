#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "solunar/calculations.h"
#include "solunar/prediction_scale.h"
#include "solunar/state.h"

namespace solunar {

namespace {

// A table slot farther off than this cannot be a moon of the tables in force; it is one that
// calcmoontime left empty (date 0).
constexpr int farOff = 390;

enum class Count { New, Full };
enum class Age { AbsNew, SinceNew };

struct PhaseRow {
  Count count; // which day count the row tests
  int value;   // the count it matches
  int icon;    // picture in the normal orientation
  Age age;
  int predictpct;
};

// Tested top to bottom; every matching row writes, so a later row wins over an earlier one.
constexpr std::array<PhaseRow, 32> phaseRows = {{
    {Count::New, 0, 100, Age::AbsNew, 66},     {Count::New, -1, 100, Age::AbsNew, 100},
    {Count::New, -2, 101, Age::AbsNew, 100},   {Count::New, -3, 101, Age::AbsNew, 100},
    {Count::New, -4, 102, Age::AbsNew, 66},    {Count::New, -5, 102, Age::AbsNew, 33},
    {Count::New, -6, 103, Age::AbsNew, 0},     {Count::New, -7, 103, Age::AbsNew, 0},
    {Count::New, -8, 103, Age::AbsNew, 0},     {Count::New, -9, 103, Age::AbsNew, 0},
    {Count::Full, 6, 104, Age::AbsNew, 0},     {Count::Full, 5, 104, Age::AbsNew, 33},
    {Count::Full, 4, 104, Age::AbsNew, 33},    {Count::Full, 3, 105, Age::AbsNew, 100},
    {Count::Full, 2, 105, Age::AbsNew, 66},    {Count::Full, 1, 106, Age::AbsNew, 66},
    {Count::Full, 0, 106, Age::AbsNew, 100},   {Count::Full, -1, 106, Age::SinceNew, 33},
    {Count::Full, -2, 107, Age::SinceNew, 33}, {Count::Full, -3, 107, Age::SinceNew, 0},
    {Count::Full, -4, 108, Age::SinceNew, 0},  {Count::Full, -5, 108, Age::SinceNew, 0},
    {Count::Full, -6, 109, Age::SinceNew, 0},  {Count::Full, -7, 109, Age::SinceNew, 0},
    {Count::Full, -8, 109, Age::SinceNew, 0},  {Count::Full, -9, 109, Age::SinceNew, 0},
    {Count::New, 6, 110, Age::SinceNew, 33},   {Count::New, 5, 110, Age::SinceNew, 66},
    {Count::New, 4, 110, Age::SinceNew, 66},   {Count::New, 3, 111, Age::SinceNew, 33},
    {Count::New, 2, 111, Age::SinceNew, 33},   {Count::New, 1, 100, Age::SinceNew, 33},
}};

bool isNear(int days) {
  return days >= 0 && days < 29;
}

// The search for the slot whose moons govern `day`, and the row its two counts match. A slot
// the search takes for empty stands for the slot after it, time text included; with
// `copyInto` that text is also copied into it there, as the state's tables keep it.
MoonPhase moonPhaseOf(Date day, const PhaseTables &t, bool moonorth, PhaseTables *copyInto) {
  auto days = [day](Date d) { return daysBetween(day, d); };
  // An empty slot is one far off, or one of the parity calcmoontime never fills that still
  // holds the empty date. The second test matters only for working dates within 390 days of
  // that date (up to 24 January 1901), which would otherwise take the empty slot for a moon.
  auto isEmpty = [](int daysTo, Date slotDate, bool neverFilled) {
    return std::abs(daysTo) > farOff || (neverFilled && slotDate == emptyDate);
  };

  // Find the first slot from which the next new or full moon lies 0 to 28 days ahead.
  int i = 2;
  int a = 0;        // days to the full moon
  int b = 0;        // days to the new moon
  int c = 0;        // days since the new moon before
  int fullSlot = i; // the slots whose time texts the chosen slot holds
  int newSlot = i;
  for (; i <= 28; ++i) {
    const bool even = i % 2 == 0;
    a = days(t.fullmoondate[i]);
    b = days(t.newmoondate[i]);
    c = std::abs(days(t.newmoondate[i - 2]));
    fullSlot = i;
    newSlot = i;
    if (isEmpty(a, t.fullmoondate[i], even)) {
      a = days(t.fullmoondate[i + 1]);
      fullSlot = i + 1;
      if (copyInto) copyInto->fullmoontime[i] = t.fullmoontime[i + 1];
    }
    if (isEmpty(b, t.newmoondate[i], !even)) {
      b = days(t.newmoondate[i + 1]);
      newSlot = i + 1;
      if (copyInto) copyInto->newmoontime[i] = t.newmoontime[i + 1];
    }
    if (isEmpty(c, t.newmoondate[i - 2], !even)) c = std::abs(days(t.newmoondate[i - 1]));
    if (isNear(a) || isNear(b)) break;
  }

  MoonPhase phase;
  phase.phaseindex = i;
  phase.daystonew = b;
  phase.daystofull = a;
  const int N = b;
  const int F = a;
  // Only a search that stopped can land on the day of a moon.
  if (N == 0)
    phase.eventtime = t.newmoontime[newSlot];
  else if (F == 0)
    phase.eventtime = t.fullmoontime[fullSlot];

  // Every matching row writes, so the last one that matches decides.
  for (const PhaseRow &row : phaseRows) {
    if ((row.count == Count::New ? N : F) != row.value) continue;
    phase.prediction = DayPrediction{moonorth ? row.icon : mirroredMoonIcon(row.icon),
                                     row.age == Age::AbsNew ? std::abs(N) : c, row.predictpct};
  }
  return phase;
}

// Hidden unless the day is the new or the full moon itself; then shown with its clock time.
void writeCaption(SolunarDisplay &out, const MoonPhase &phase, DisplayRole label,
                  std::optional<DisplayRole> timeLabel, std::string_view newWords,
                  std::string_view fullWords) {
  const int N = phase.daystonew;
  const int F = phase.daystofull;
  auto hide = [&] {
    out.setVisible(label, false);
    if (timeLabel) out.setVisible(*timeLabel, false);
  };
  if (N != 0) hide();
  if (F != 0) hide();
  if (N != 0 && F != 0) return;
  const std::string_view words = N == 0 ? newWords : fullWords;
  out.setVisible(label, true);
  if (timeLabel) {
    out.setVisible(*timeLabel, true);
    out.setText(label, std::string(words));
    out.setText(*timeLabel, phase.eventtime);
  } else {
    out.setText(label, std::string(words) + phase.eventtime);
  }
}

} // namespace

MoonPhase moonPhase(Date day, const PhaseTables &tables, bool moonorth) {
  return moonPhaseOf(day, tables, moonorth, nullptr);
}

void SolunarState::calcmoon() {
  // The copies go into the tables searched: the search reads only their dates, and the time
  // of a chosen slot comes from the slot the copy came from, which no copy changes.
  const MoonPhase phase = moonPhaseOf(workdate, tables, moonorth, &tables);
  SolunarDay &r = results;
  r.phaseindex = phase.phaseindex;
  r.daystonew = phase.daystonew;
  r.daystofull = phase.daystofull;

  // The caption of a new-moon or full-moon day goes to the window that asked for it.
  if (isCompanion()) {
    if (!alarmscan)
      writeCaption(display(), phase, DisplayRole::PhaseCaption, std::nullopt,
                   "New Moon:  ", "Full Moon:  ");
  } else if (phaselabelon) {
    if (journalmode) {
      journalmode = false;
      writeCaption(display(), phase, DisplayRole::JournalPhaseCaption, std::nullopt, "New Moon ",
                   "Full Moon ");
    } else {
      writeCaption(display(), phase, DisplayRole::PhaseCaption, DisplayRole::PhaseTimeCaption,
                   "New Moon", "Full Moon");
    }
  }

  // A day that matches no row keeps the previous picture, age and prediction.
  if (phase.prediction) {
    r.phaseicon = phase.prediction->phaseicon;
    r.moonage = phase.prediction->moonage;
    r.predictpct = phase.prediction->predictpct;
  }
  if (const PredictionLevel *level = predictionLevel(r.predictpct)) {
    r.predictword = level->predictword;
    r.predictcolor = level->predictcolor;
    if (isCompanion()) r.predicticon = level->trayIcon;
  }
}

} // namespace solunar
