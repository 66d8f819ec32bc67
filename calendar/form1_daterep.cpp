// Form1's date-entry order: the day box before the month list, or the month list first.
#include "calendar/form1.h"

#include "calendar/main_module.h"
#include "platform/settings_keys.h"

namespace quillmere {

namespace {

// Left edges within the date frame at the design size, in twips.
struct DateInputLefts {
  double month;     // Combo1
  double day;       // Text1
  double dayUpDown; // UpDown1
};
constexpr DateInputLefts monthFirstLefts{135, 1845, 2250};
constexpr DateInputLefts dayFirstLefts{900, 150, 560};

} // namespace

void Form1::wireDateOrder() {
  mnudaterep.onClick = [this] { mnudaterep_Click(); };
}

void Form1::datrep() {
  MainModule &module = mainModule();
  module.relayout = true;
  replaceResizer();
  Text3.setVisible(false);
  Text18.setVisible(false);

  // The stored value is the order before this switch, so a start that switches once
  // comes back to the order last in use.
  const bool wasMonthFirst = module.monthfirst;
  module.monthfirst = !wasMonthFirst;
  const DateInputLefts &lefts = module.monthfirst ? monthFirstLefts : dayFirstLefts;
  const float scale = module.hscale;
  Combo1.setLeft(static_cast<float>(lefts.month * scale));
  Text1.setLeft(static_cast<float>(lefts.day * scale));
  UpDown1.setLeft(static_cast<float>(lefts.dayUpDown * scale));
  module.settings().SaveSetting(MainSettings, SettingKeys::daterep, wasMonthFirst);

  // The new Resizer takes the layout as it now stands, maximised or not, as its base.
  FormResizeView view(*this, true);
  CResize->Resize(&view);
  module.relayout = false;
  if (!starty) graph();
}

void Form1::restoreDateOrder() {
  MainModule &module = mainModule();
  starty = true;
  module.hscale = 1.0f;
  const QString stored = module.settings().GetSetting(MainSettings, SettingKeys::daterep, false);
  module.monthfirst = stored.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
  datrep();
  starty = false;
}

} // namespace quillmere
