// TEMPORARY until the shared readers of stored values land; replaced at the merge.
#pragma once
#include <QString>
namespace quillwatch::tmp {
double leadingNumber(const QString &text);
bool storedSwitch(const QString &text, bool defaultValue);
} // namespace quillwatch::tmp
