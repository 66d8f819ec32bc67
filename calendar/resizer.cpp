/*
 * Scales a window's controls with the window. The first Resize records the window's size and each
 * control's place through RecordLayout; every call then divides the current size by the recorded
 * one and applies the two ratios to the recorded values, so rounding does not build up from one
 * resize to the next. Records are found by control name, and the look-up also raises shared flags
 * that tell applyEntry to treat spinners and certain pictures differently. FormResizeView lets the
 * same code read and move the controls of a real form.
 */
#include "calendar/resizer.h"

#include "controls/form.h"

#include <cmath>

namespace quillmere {

namespace {

// Error numbers raised by an object carry this base.
constexpr std::int32_t objectErrorBase = -2147221504;

// What RecordLayout leaves behind when it is handed something that is no window.
constexpr std::int32_t notAWindowError = 13;
const char *const notAWindowText = "the layout source is not a window";

// Spin controls keep this height at every window size.
constexpr double spinnerHeight = 300.0;

// Keys ignore case, so "Text1" and "TEXT1" share a record; the name prefix tests in this code do
// compare case.
QString foldKey(const QString &key) {
  return key.toCaseFolded();
}

// Recorded lengths are whole twips; halves go to the even neighbour.
std::int32_t toTwips(double value) {
  return static_cast<std::int32_t>(std::lrint(value));
}

// Example: 9000 twips now against 6000 recorded gives 1.5.
float ratioOf(std::int32_t current, std::int32_t original, float previous) {
  // A window recorded with no size gives no ratio; the last one stays.
  if (original == 0) return previous;
  return static_cast<float>(static_cast<double>(current) / static_cast<double>(original));
}

} // namespace

// Text17 keeps its height, Text200 scales like other controls. Add and applyEntry both ask here,
// so a height that was not recorded is not applied either.
bool keepsTextHeight(const QString &name) {
  return name.startsWith(QStringLiteral("Tex")) && name != QStringLiteral("Text200");
}

// A key already present keeps its first record, and the one returned is then not in the map;
// RecordLayout therefore asks Exists first.
std::shared_ptr<rObject> rObjects::Add(std::int32_t oWidth, std::int32_t oHeight, std::int32_t oTop,
                                       std::int32_t oLeft, const QString &sKey) {
  auto record = std::make_shared<rObject>();
  record->oWidth(oWidth);
  if (!keepsTextHeight(sKey)) record->oHeight(oHeight);
  record->oTop(oTop);
  record->oLeft(oLeft);
  items.emplace(foldKey(sKey), record);
  return record;
}

bool rObjects::Exists(const QString &vntIndexKey) const {
  return items.find(foldKey(vntIndexKey)) != items.end();
}

// Looking up has a side effect: the flags go up even when no record is found, and applyEntry takes
// them down again. Use Exists for a plain question.
std::shared_ptr<rObject> rObjects::Item(const QString &vntIndexKey) {
  if (vntIndexKey.left(3) == QStringLiteral("UpD")) shared_.updflag = true;
  if (vntIndexKey.left(9) == QStringLiteral("Pictures1")) shared_.picflag = true;
  auto found = items.find(foldKey(vntIndexKey));
  return found == items.end() ? nullptr : found->second;
}

Resizer::Resizer(ResizerShared &shared) : shared_(shared), records(shared) {}

// Passing null makes the next Resize record again before it scales.
bool Resizer::RecordLayout(ResizeTarget *srcContainer) {
  if (srcContainer == nullptr) {
    recorded = false;
    return false;
  }
  origheight = srcContainer->windowHeight();
  origwidth = srcContainer->windowWidth();
  using M = ResizeTarget::Metric;
  for (int i = 0; i < srcContainer->controlCount(); ++i) {
    const auto width = srcContainer->controlMetric(i, M::Width);
    const auto height = srcContainer->controlMetric(i, M::Height);
    const auto top = srcContainer->controlMetric(i, M::Top);
    const auto left = srcContainer->controlMetric(i, M::Left);
    // One missing value drops the whole control, so a record is never half filled.
    if (!width || !height || !top || !left) continue;
    const QString name = srcContainer->controlName(i);
    // Only the first control under a name is recorded; later ones share its record.
    if (records.Exists(name)) continue;
    records.Add(toTwips(*width), toTwips(*height), toTwips(*top), toTwips(*left), name);
  }
  recorded = true;
  return true;
}

bool Resizer::Resize(ResizeTarget *srcContainer) {
  if (!recorded && !RecordLayout(srcContainer)) {
    // The code passed on is 13 - 2147221504 = -2147221491.
    std::int32_t code = notAWindowError + objectErrorBase;
    QString description = QStringLiteral("RError: ") + QString::fromLatin1(notAWindowText);
    if (ResizeError) ResizeError(code, description);
    return false;
  }
  if (srcContainer == nullptr) return false;

  curheight = srcContainer->windowHeight();
  curwidth = srcContainer->windowWidth();
  yratio = ratioOf(curheight, origheight, yratio);
  xratio = ratioOf(curwidth, origwidth, xratio);

  // In state 0 the shared scale is 1 and savedscale stays untouched. Example: a ratio of 1.5 in
  // another state is saved, survives a return to state 0, and is used again by a relayout in place
  // of the new ratio.
  if (srcContainer->isMainWindow()) {
    shared_.hscale = xratio;
    if (shared_.relayout) shared_.hscale = shared_.savedscale;
    if (srcContainer->windowState() == 0)
      shared_.hscale = 1.0f;
    else
      shared_.savedscale = shared_.hscale;
  }

  for (int i = 0; i < srcContainer->controlCount(); ++i) {
    const QString name = srcContainer->controlName(i);
    if (records.Exists(name)) applyEntry(*srcContainer, i, name);
  }
  return true;
}

// The name must have a record, since entry is used unchecked; Resize makes sure of it. With ratios
// of 1.5, a control recorded at left 100 and width 800 moves to 150 and becomes 1200 wide.
void Resizer::applyEntry(ResizeTarget &window, int index, const QString &name) {
  using M = ResizeTarget::Metric;
  // Must come before the flag tests, because Item sets the flags for this very name.
  entry = records.Item(name);
  const double x = xratio;
  const double y = yratio;
  // A control that refuses one value still gets the others.
  if (shared_.updflag) {
    shared_.updflag = false;
    window.setControlMetric(index, M::Height, spinnerHeight);
    window.setControlMetric(index, M::Width, entry->oWidth() * x);
  } else if (shared_.picflag) {
    // Cleared at once, or the next control would be taken for a picture as well. Pictures keep
    // their recorded size and only their position scales.
    shared_.picflag = false;
    window.setControlMetric(index, M::Height, entry->oHeight());
    window.setControlMetric(index, M::Width, entry->oWidth());
  } else {
    if (!keepsTextHeight(name)) window.setControlMetric(index, M::Height, entry->oHeight() * y);
    window.setControlMetric(index, M::Width, entry->oWidth() * x);
  }
  window.setControlMetric(index, M::Top, entry->oTop() * y);
  window.setControlMetric(index, M::Left, entry->oLeft() * x);
}

int FormResizeView::windowWidth() const {
  return toTwips(form_.Width());
}
int FormResizeView::windowHeight() const {
  return toTwips(form_.Height());
}
int FormResizeView::windowState() const {
  return form_.WindowState();
}
// An index is a position in the form's control list, so it holds only while that list stays
// unchanged.
int FormResizeView::controlCount() const {
  return static_cast<int>(form_.controls().size());
}
QString FormResizeView::controlName(int index) const {
  return form_.controls()[index]->Name();
}

std::optional<double> FormResizeView::controlMetric(int index, Metric metric) const {
  const Control &control = *form_.controls()[index];
  if (!control.hasGeometry()) return std::nullopt;
  switch (metric) {
  case Metric::Left:
    return control.Left();
  case Metric::Top:
    return control.Top();
  case Metric::Width:
    return control.Width();
  case Metric::Height:
    return control.Height();
  }
  return std::nullopt;
}

// Returns false when nothing was written: the control has no geometry, or its height is fixed.
bool FormResizeView::setControlMetric(int index, Metric metric, double twips) {
  Control &control = *form_.controls()[index];
  if (!control.hasGeometry()) return false;
  switch (metric) {
  case Metric::Left:
    control.setLeft(twips);
    return true;
  case Metric::Top:
    control.setTop(twips);
    return true;
  case Metric::Width:
    control.setWidth(twips);
    return true;
  case Metric::Height:
    if (control.heightIsFixed()) return false;
    control.setHeight(twips);
    return true;
  }
  return false;
}

} // namespace quillmere
