// Feeds any bytes to the journal entry reader. Whatever a file holds, reading it must not
// crash, hang or leak; and an entry read from it that has nothing a file cannot hold must
// come back unchanged when written and read again, or the next save would change it.
#include "journal/entry_format.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace quillmere;
  const ParsedEntry parsed =
      parseEntry(std::string_view(reinterpret_cast<const char *>(data), size));
  if (!findEntryProblem(parsed.values)) {
    const ParsedEntry again = parseEntry(formatEntry(parsed.values));
    if (again.read != EntryRead::Complete || again.values != parsed.values) std::abort();
  }
  return 0;
}
