#include "journal/entry_format.h"

#include <vector>

namespace quillmere {
namespace {

// The labels of the 13 lines, and how many data values follow each.
struct EntryLine {
  std::string_view label;
  int values;
};
constexpr std::array<EntryLine, 13> entryLines{{
    {"Date:", 3},
    {"Notes:", 1},
    {"Temperature:", 1},
    {"Trip Time:", 1},
    {"Tide Type:", 1},
    {"Wind Strength:", 1},
    {"Quantity of Fish:", 1},
    {"Wind:", 1},
    {"Tide:", 1},
    {"Catch:", 1},
    {"G.P.S mark or location:", 1},
    {"G.P.S mark or location:", 1},
    {"Best Time:", 1},
}};

// The largest file formatEntry writes: every line's label and values quoted, the values
// separated by commas, the line ended by CR LF, and every value as long as it may be.
constexpr std::size_t largestEntryFile() {
  std::size_t bytes = 0;
  for (const EntryLine &line : entryLines)
    bytes += line.label.size() + 2 + line.values * (1 + maxEntryValueLength + 2) + 2;
  return bytes;
}
static_assert(largestEntryFile() <= maxEntryFileBytes, "a saved entry must read back");

// Windows-1252 from 0x80 to 0x9F; 0 marks the five bytes it leaves unassigned.
constexpr std::array<char16_t, 32> highControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Reads the values of a file one after another.
class ValueReader {
public:
  explicit ValueReader(std::string_view bytes) : bytes_(bytes) {}

  // The next value, or nothing at the end of the file.
  std::optional<std::string_view> next() {
    skipBlanks(!afterComma_);
    if (at_ >= bytes_.size()) {
      // A comma just before the end still announces an (empty) value.
      if (!afterComma_) return std::nullopt;
      afterComma_ = false;
      return std::string_view{};
    }
    std::string_view value;
    if (bytes_[at_] == '"') {
      const std::size_t start = at_ + 1;
      std::size_t end = bytes_.find('"', start);
      if (end == std::string_view::npos) end = bytes_.size();
      value = bytes_.substr(start, end - start);
      at_ = end < bytes_.size() ? end + 1 : end;
      while (at_ < bytes_.size() && bytes_[at_] != ',' && !isLineEnd(bytes_[at_]))
        ++at_;
    } else {
      const std::size_t start = at_;
      while (at_ < bytes_.size() && bytes_[at_] != ',' && !isLineEnd(bytes_[at_]))
        ++at_;
      std::size_t end = at_;
      while (end > start && isBlank(bytes_[end - 1]))
        --end;
      value = bytes_.substr(start, end - start);
    }
    afterComma_ = at_ < bytes_.size() && bytes_[at_] == ',';
    if (afterComma_) ++at_;
    return value;
  }

private:
  // Blanks before a value; after a line end also the blank lines that follow it.
  void skipBlanks(bool lineEndsToo) {
    while (at_ < bytes_.size() && (isBlank(bytes_[at_]) || (lineEndsToo && isLineEnd(bytes_[at_]))))
      ++at_;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool afterComma_ = false;
};

// Fills the data fields from a run of values that starts with the first label.
ParsedEntry dataValues(EntryRead read, const std::vector<std::string_view> &record) {
  ParsedEntry parsed{read, {}, 0};
  std::size_t at = 0;
  std::size_t field = 0;
  for (const EntryLine &line : entryLines) {
    ++at; // the label
    for (int i = 0; i < line.values; ++i, ++at, ++field)
      if (at < record.size()) {
        parsed.values[field] = decodeSingleByte(record[at]);
        parsed.fieldsRead = field + 1;
      }
  }
  return parsed;
}

// Calls f(character) for each character of a UTF-16 text; a lone surrogate stands for itself.
template <class F> void eachCharacter(const std::u16string &text, F f) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (!f(c)) return;
  }
}

} // namespace

std::u16string decodeSingleByte(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    const char16_t mapped = b >= 0x80 && b < 0xA0 ? highControls[b - 0x80] : 0;
    text.push_back(mapped != 0 ? mapped : static_cast<char16_t>(b));
  }
  return text;
}

std::optional<char> encodeSingleByte(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character < 0x100))
    return static_cast<char>(character);
  for (std::size_t i = 0; i < highControls.size(); ++i) {
    const char32_t mapped = highControls[i] != 0 ? highControls[i] : 0x80 + i;
    if (mapped == character) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

ParsedEntry parseEntry(std::string_view bytes) {
  ValueReader reader(bytes);
  std::vector<std::string_view> record;
  std::vector<std::string_view> lastComplete;
  while (const auto value = reader.next()) {
    record.push_back(*value);
    if (record.size() == entryValueCount) {
      lastComplete.swap(record);
      record.clear();
    }
  }
  if (!lastComplete.empty()) return dataValues(EntryRead::Complete, lastComplete);
  return dataValues(EntryRead::Partial, record);
}

std::optional<EntryProblem> findEntryProblem(const EntryValues &values) {
  for (std::size_t field = 0; field < values.size(); ++field) {
    const auto which = static_cast<EntryField>(field);
    if (values[field].size() > maxEntryValueLength)
      return EntryProblem{which, EntryProblem::TooLong, 0, values[field].size()};
    std::optional<EntryProblem> problem;
    eachCharacter(values[field], [&](char32_t c) {
      if (c != U'"' && encodeSingleByte(c)) return true;
      problem = EntryProblem{which, EntryProblem::Character, c};
      return false;
    });
    if (problem) return problem;
  }
  return std::nullopt;
}

std::string formatEntry(const EntryValues &values) {
  const auto quoted = [](std::string &out, std::u16string_view text) {
    out.push_back('"');
    for (const char16_t c : text)
      out.push_back(encodeSingleByte(c).value_or('?'));
    out.push_back('"');
  };
  std::string out;
  std::size_t field = 0;
  for (const EntryLine &line : entryLines) {
    quoted(out, std::u16string(line.label.begin(), line.label.end()));
    for (int i = 0; i < line.values; ++i) {
      out.push_back(',');
      quoted(out, values[field++]);
    }
    out += "\r\n";
  }
  return out;
}

} // namespace quillmere
