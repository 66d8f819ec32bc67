/*
 * Turns stored text into a number or a switch, ignoring surrounding blanks.
 */
#include "companion/tmp_readers.h"
namespace quillwatch::tmp {
double leadingNumber(const QString &text) {
  bool ok = false;
  double v = text.trimmed().toDouble(&ok);
  return ok ? v : 0.0;
}
bool storedSwitch(const QString &text, bool defaultValue) {
  const QString word = text.trimmed();
  if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
  if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  // Anything but the two words, even "1" or "0", gives the caller's default.
  return defaultValue;
}
} // namespace quillwatch::tmp
