/*
 * Reads a locale's AM and PM texts and accepts or replaces them as a pair: one unusable symbol
 * discards both.
 */
#include "platform/regional.h"

#include <QLocale>

ClockSymbols clockSymbolsOf(const QLocale &locale) {
  const QString am = locale.amText();
  const QString pm = locale.pmText();
  const auto usable = [](const QString &symbol) {
    return !symbol.isEmpty() && symbol.size() <= longestClockSymbol;
  };
  if (!usable(am) || !usable(pm)) return {"AM", "PM"};
  return {am.toStdString(), pm.toStdString()};
}

ClockSymbols regionalClockSymbols() {
  return clockSymbolsOf(QLocale::system());
}
