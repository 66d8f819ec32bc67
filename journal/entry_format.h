// The bytes of a journal entry file, apart from any file or window.
//
// An entry file holds 13 lines, 28 values: on each line a fixed label, then the line's data
// values, every value between double quotes, values separated by a comma, lines ended by a
// carriage return and a line feed. A value may hold line breaks (the notes) but never a double
// quote: the format has no escape for one. The text is single-byte Windows-1252, the code page
// the journal files have always been written in, so files moved from an older computer read
// as they were written.
//
// Nothing here needs Qt, so the reader can be fed any bytes at all by the fuzz target.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// The 15 data values of an entry in the order the file keeps them.
enum class EntryField {
  Day,
  Month,
  Year,
  Notes,
  Temperature,
  TripTime,
  TideType,
  WindStrength,
  FishQuantity,
  Wind,
  Tide,
  Catch,
  FirstPlace,
  SecondPlace,
  BestTime,
};
inline constexpr int entryFieldCount = 15;
inline constexpr int entryValueCount = 28; // the 15 data values and the 13 line labels

// The most characters a value keeps (one byte each in the file, a line break two): notes of
// several pages fit.
inline constexpr std::size_t maxEntryValueLength = 20000;
// The largest entry file that is read. An entry whose every value is as long as a value may
// be stays well below it, so whatever is saved reads back (checked where the lines are
// laid down).
inline constexpr std::size_t maxEntryFileBytes = 1 << 20;

using EntryValues = std::array<std::u16string, entryFieldCount>;

inline std::u16string &valueOf(EntryValues &values, EntryField field) {
  return values[static_cast<std::size_t>(field)];
}
inline const std::u16string &valueOf(const EntryValues &values, EntryField field) {
  return values[static_cast<std::size_t>(field)];
}

// What a reader found in a file.
enum class EntryRead {
  Complete, // at least one record of 28 values; the last complete one is returned
  Partial,  // fewer than 28 values: those found fill their fields, the rest stay empty
};

struct ParsedEntry {
  EntryRead read = EntryRead::Complete;
  EntryValues values;
  // How many data values, in file order, the file holds: all of them for a complete record,
  // those before the end for a partial one (0 for an empty file).
  std::size_t fieldsRead = 0;
};

// Given: the bytes of an entry file, whatever they are. Returned: the data values of the last
// complete record, or of the values there are when the file ends early. Notes: the labels are
// not checked. A value begins at a double quote and ends at the next one, commas and line
// breaks inside included; anything between a closing quote and the next comma or line end is
// dropped. A value a person typed without quotes runs to the next comma or line end, its
// outer blanks dropped. Blank lines between values are skipped. Never fails.
ParsedEntry parseEntry(std::string_view bytes);

// A value an entry cannot keep: one longer than maxEntryValueLength, or one that holds a
// double quote or a character the single-byte code page lacks.
struct EntryProblem {
  enum Kind { Character, TooLong };
  EntryField field = EntryField::Day;
  Kind kind = Character;
  char32_t character = 0; // Character: the first one the value cannot hold
  std::size_t length = 0; // TooLong: the value's length
  bool operator==(const EntryProblem &) const = default;
};

// Returned: the first value in field order that cannot be written, or nothing when the whole
// entry can be.
std::optional<EntryProblem> findEntryProblem(const EntryValues &values);

// Given: values without a problem (findEntryProblem gives nothing). Returned: the 13 lines of
// the file, labels included, each ended by CR LF.
std::string formatEntry(const EntryValues &values);

// The single-byte code page. Every byte decodes (the five bytes Windows-1252 leaves unassigned
// become the control characters of the same number, so they survive a round trip).
std::u16string decodeSingleByte(std::string_view bytes);
// The byte of a character, or nothing when the code page has none for it.
std::optional<char> encodeSingleByte(char32_t character);

} // namespace quillmere
