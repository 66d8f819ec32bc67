#include "calendar/main_module.h"

#include <QLocale>

MainModule &mainModule() {
  static MainModule module;
  return module;
}

void startMainModule(const PlatformServices &services, ColorPicker *colorPicker) {
  MainModule &module = mainModule();
  static_cast<ResizerShared &>(module) = ResizerShared{};
  // Some regions name no AM and PM symbols; the clock texts then fall back to these.
  const QLocale locale = QLocale::system();
  const QString am = locale.amText().isEmpty() ? QStringLiteral("AM") : locale.amText();
  const QString pm = locale.pmText().isEmpty() ? QStringLiteral("PM") : locale.pmText();
  module.state = solunar::SolunarState(solunar::Flavor::Main, am.toStdString(), pm.toStdString());
  module.monthfirst = false;
  module.services = services;
  module.colorPicker = colorPicker;
}

double leadingNumber(const QString &text) {
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
    ++i;
  const int start = i;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
  const auto isDigit = [&](int at) {
    return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
  };
  bool digits = false;
  while (isDigit(i)) {
    ++i;
    digits = true;
  }
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    while (isDigit(i)) {
      ++i;
      digits = true;
    }
  }
  if (!digits) return 0.0;
  bool ok = false;
  const double value = text.mid(start, i - start).toDouble(&ok);
  return ok ? value : 0.0;
}
