#include "platform/regional.h"

#include <QLocale>

ClockSymbols regionalClockSymbols() {
  const QLocale locale = QLocale::system();
  const QString am = locale.amText().isEmpty() ? QStringLiteral("AM") : locale.amText();
  const QString pm = locale.pmText().isEmpty() ? QStringLiteral("PM") : locale.pmText();
  return {am.toStdString(), pm.toStdString()};
}
