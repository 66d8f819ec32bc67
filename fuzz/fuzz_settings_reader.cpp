// The settings file's reader on any bytes. Beyond not crashing, leaking or reading out of
// bounds: whatever the reader accepts, the writer must write so that it reads back the same,
// since both programs rewrite the file after every change.
#include "platform/settings_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The store refuses a larger file unread.
  if (size > static_cast<size_t>(maxSettingsFileSize)) return 0;
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  QList<SettingsSection> sections;
  if (!parseSettingsText(bytes, sections)) return 0;

  QList<SettingsSection> again;
  if (!parseSettingsText(settingsText(sections), again) || again != sections) std::abort();
  return 0;
}
