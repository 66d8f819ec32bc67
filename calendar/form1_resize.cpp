// Form1's proportional resizing and the parts of the distance gauge that it places itself.
#include "calendar/form1.h"

#include "calendar/main_module.h"

namespace quillmere {

namespace {
// Where the gauge line starts at the design size, right of the Earth picture.
constexpr double gaugeLineStart = 705;
} // namespace

void Form1::replaceResizer() {
  CResize = std::make_unique<Resizer>(mainModule());
  CResize->ResizeError = [this](std::int32_t &ErrCode, QString &ErrDesc) {
    CResize_ResizeError(ErrCode, ErrDesc);
  };
}

void Form1::Form_Resize() {
  MainModule &module = mainModule();
  if (CResize) {
    FormResizeView view(*this, true);
    CResize->Resize(&view);
  }
  // The Resizer scales the frame but never a line: the gauge line follows by hand, through
  // the frame's middle and up to the marker, and its scale with it. (Left alone, the scale's
  // lines would stay at their design place, away from a scaled gauge and over the marker.)
  const double middle = Frame1.Height() / 2;
  Line1.setY1(middle);
  Line1.setY2(middle);
  const double scale = module.hscale;
  const double marker = (module.state.results.di - 39) * 100;
  Image2.setLeft(marker * scale);
  Line1.setX2(marker * scale - 15);
  Line1.setX1(gaugeLineStart * scale);
  placeGaugeScale(scale);
}

void Form1::CResize_ResizeError(std::int32_t &, QString &) {
  mainModule().messages().show(QStringLiteral("Resize Error"), MessageIcon::None,
                               MessageButtons::Ok);
}

} // namespace quillmere
