// Proportional resizing of a window's controls.
//
// A Resizer records a window's size and every control's geometry the first time it
// is used, and afterwards places each recorded control at its recorded geometry times
// the ratio of the window's present size to the recorded one. Recording happens once
// per Resizer; a window that wants a new base layout makes a new Resizer.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class Form;

namespace quillmere {

// The values that every Resizer of the main program shares. The main module holds the
// one instance; a test may hand a Resizer its own.
struct ResizerShared {
  // The main window's horizontal scale: 1 while it is in its normal state, its width
  // ratio while maximised or minimised. Places what the Resizer does not move.
  float hscale = 0.0f;
  // The last width ratio seen while the main window was maximised or minimised.
  float savedscale = 0.0f;
  // Set while the main window replaces its Resizer, so that the new one keeps the old
  // one's scale on its first resize.
  bool relayout = false;
  // One-shot: the next control applied gets the fixed spinner height.
  bool updflag = false;
  // One-shot: the next control applied gets its recorded height and width back.
  bool picflag = false;
};

// A window as the Resizer sees it. Controls are enumerated in the window's own control
// order, those inside frames and picture boxes included. All lengths are twips.
class ResizeTarget {
public:
  enum class Metric { Left, Top, Width, Height };

  virtual ~ResizeTarget() = default;

  // Outer size of the window, frame and title bar included.
  virtual int windowWidth() const = 0;
  virtual int windowHeight() const = 0;
  // 0 normal, 1 minimised, 2 maximised.
  virtual int windowState() const = 0;
  // True only for the main window, whose scale the Resizer keeps in hscale.
  virtual bool isMainWindow() const = 0;

  virtual int controlCount() const = 0;
  virtual QString controlName(int index) const = 0;
  // Empty when the control has no such property (menu items, lines, dialogs).
  virtual std::optional<double> controlMetric(int index, Metric metric) const = 0;
  // False when the control refuses the value (a drop-down list keeps its height).
  virtual bool setControlMetric(int index, Metric metric, double twips) = 0;
};

// One recorded control, in twips.
class rObject {
public:
  std::int32_t oHeight() const { return height_; }
  void oHeight(std::int32_t vData) { height_ = vData; }
  std::int32_t oWidth() const { return width_; }
  void oWidth(std::int32_t vData) { width_ = vData; }
  std::int32_t oTop() const { return top_; }
  void oTop(std::int32_t vData) { top_ = vData; }
  std::int32_t oLeft() const { return left_; }
  void oLeft(std::int32_t vData) { left_ = vData; }

private:
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t top_ = 0;
  std::int32_t left_ = 0;
};

// The recorded controls of one window, keyed by control name without regard to case.
class rObjects {
public:
  explicit rObjects(ResizerShared &shared) : shared_(shared) {}

  // Files a new record under sKey; a name that begins with "Tex" (other than
  // "Text200") keeps no height, since single-line text boxes keep theirs.
  std::shared_ptr<rObject> Add(std::int32_t oWidth, std::int32_t oHeight, std::int32_t oTop,
                               std::int32_t oLeft, const QString &sKey);
  bool Exists(const QString &vntIndexKey) const;
  // The record under the key, or null. Raises updflag for a key that begins with "UpD"
  // and picflag for one that begins with "Pictures1".
  std::shared_ptr<rObject> Item(const QString &vntIndexKey);

  int count() const { return static_cast<int>(items.size()); }

private:
  ResizerShared &shared_;
  std::map<QString, std::shared_ptr<rObject>> items;
};

class Resizer {
public:
  explicit Resizer(ResizerShared &shared);

  // Do the resize. Records the window on first use, then places every recorded control.
  // False (after raising ResizeError) when srcContainer is no window.
  bool Resize(ResizeTarget *srcContainer);

  // The ResizeError event: error code and description, both passed by reference.
  std::function<void(std::int32_t &ErrCode, QString &ErrDesc)> ResizeError;

  bool isRecorded() const { return recorded; }
  int recordCount() const { return records.count(); }
  float xRatio() const { return xratio; }
  float yRatio() const { return yratio; }

private:
  bool RecordLayout(ResizeTarget *srcContainer);
  void applyEntry(ResizeTarget &window, int index, const QString &name);

  ResizerShared &shared_;
  rObjects records;
  std::shared_ptr<rObject> entry;
  std::int32_t origheight = 0;
  std::int32_t origwidth = 0;
  std::int32_t curheight = 0;
  std::int32_t curwidth = 0;
  float xratio = 0.0f;
  float yratio = 0.0f;
  bool recorded = false;
};

// A window of the control layer as its Resizer sees it: its controls in creation order,
// twips in and out. Lines have no geometry and are passed over; a drop-down list refuses
// a new height.
class FormResizeView : public ResizeTarget {
public:
  FormResizeView(Form &form, bool mainWindow) : form_(form), mainWindow_(mainWindow) {}

  int windowWidth() const override;
  int windowHeight() const override;
  int windowState() const override;
  bool isMainWindow() const override { return mainWindow_; }
  int controlCount() const override;
  QString controlName(int index) const override;
  std::optional<double> controlMetric(int index, Metric metric) const override;
  bool setControlMetric(int index, Metric metric, double twips) override;

private:
  Form &form_;
  bool mainWindow_;
};

// Whether a control name counts as a single-line text box, whose height the Resizer
// neither records nor changes.
bool keepsTextHeight(const QString &name);

} // namespace quillmere
