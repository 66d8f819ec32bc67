/*
 * Converts settings sections to UTF-8 text and back, with one header line per section and one line
 * per key. Writing goes through escaped and reading through unescaped, so the characters that
 * needsEscape picks must cover whatever parseSettingsText treats as syntax. The parser decodes %XX
 * only after it has split a line into its parts, and it keeps sections and keys in the order they
 * first appear.
 */
#include "platform/settings_text.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

const QString headerComment =
    QStringLiteral("; Settings of Quillmere2 and Quillwatch. Both programs rewrite this file.");

// Left raw, a line feed would end the line early, a carriage return at its end would be cut off,
// and a NUL would make the reader refuse the whole file.
bool isControl(QChar c) {
  return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// Names and values keep every character as it is, except the few that would change how a
// line reads back; those are written as %XX.
enum class Field { Header, Key, Value };

// The set depends on where the text stands: a backslash separates the parts of a header, a key
// ends at the first '=', and a line starting with '[', ';' or '#' is not read as a key. A value
// needs only the common cases, since the reader does not split after the first '='.
bool needsEscape(QChar c, Field field) {
  if (c == QLatin1Char('%') || isControl(c)) return true;
  switch (field) {
  case Field::Header:
    return c == QLatin1Char('\\') || c == QLatin1Char('[') || c == QLatin1Char(']');
  case Field::Key:
    return c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(';') ||
           c == QLatin1Char('#');
  case Field::Value:
    return false;
  }
  return false;
}

QString escaped(const QString &text, Field field) {
  // Most names and values need nothing; they are shared rather than copied.
  if (std::none_of(text.begin(), text.end(), [field](QChar c) { return needsEscape(c, field); }))
    return text;
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    // '=' is U+003D and becomes %3D. Two digits are enough because every escaped character is at
    // most 0x7F.
    if (needsEscape(c, field))
      out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    else
      out += c;
  }
  return out;
}

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}

bool unescaped(QStringView text, QString &out) {
  if (!text.contains(QLatin1Char('%'))) {
    out = text.toString();
    return true;
  }
  out.clear();
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('%')) {
      out += text[i];
      continue;
    }
    // Both digits must follow: in "100%" the sign is at index 3 of 4, so 5 >= 4 and the text is
    // refused.
    if (i + 2 >= text.size()) return false;
    const int high = hexDigit(text[i + 1]);
    const int low = hexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += QChar(static_cast<char16_t>(high * 16 + low));
    // Together with the loop's own step this passes the whole %XX, so a decoded '%' is not read
    // again: "%2541" gives "%41".
    i += 2;
  }
  return true;
}

} // namespace

QByteArray settingsText(const QList<SettingsSection> &sections) {
  QString text = headerComment + QLatin1Char('\n');
  for (const SettingsSection &s : sections) {
    text += QLatin1String("\n[") + escaped(s.application, Field::Header);
    for (const QString &level : s.levels)
      text += QLatin1Char('\\') + escaped(level, Field::Header);
    text += QLatin1String("]\n");
    for (const auto &[key, value] : s.values)
      text += escaped(key, Field::Key) + QLatin1Char('=') + escaped(value, Field::Value) +
              QLatin1Char('\n');
  }
  return text.toUtf8();
}

// When this returns false, sections may still hold what was read before the bad line.
bool parseSettingsText(const QByteArray &bytes, QList<SettingsSection> &sections) {
  sections.clear();
  if (bytes.contains('\0')) return false;
  // Stateless makes a sequence cut off at the end of the bytes an error instead of keeping it for
  // a next call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return false;
  if (text.startsWith(QChar(0xfeff))) text.remove(0, 1);

  // Where each section and each key of a section stands, so that a file of many keys reads
  // in one pass rather than one search per line.
  QHash<std::pair<QString, QStringList>, qsizetype> sectionIndex;
  QList<QHash<QString, qsizetype>> keyIndex;
  qsizetype current = -1;
  QString name;
  QString value;
  for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // Serves only to spot blank lines and comments; the untrimmed line is parsed below, so blanks
    // around a key or value are kept.
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
        trimmed.startsWith(QLatin1Char('#')))
      continue;
    if (line.startsWith(QLatin1Char('['))) {
      // A lone '[' fails here too, so the length given to sliced is never negative.
      if (!line.endsWith(QLatin1Char(']'))) return false;
      const QList<QStringView> parts = line.sliced(1, line.size() - 2).split(QLatin1Char('\\'));
      QString application;
      QStringList levels;
      for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!unescaped(parts[i], name)) return false;
        if (i == 0)
          application = name;
        else if (!name.isEmpty())
          levels.append(name);
      }
      const auto known = sectionIndex.constFind({application, levels});
      if (known != sectionIndex.constEnd()) {
        current = *known;
      } else {
        current = sections.size();
        sectionIndex.insert({application, levels}, current);
        sections.append(SettingsSection{application, levels, {}});
        // keyIndex must grow in step with sections, as current indexes both.
        keyIndex.append(QHash<QString, qsizetype>());
      }
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || current < 0) return false;
    if (!unescaped(line.first(equals), name) || !unescaped(line.sliced(equals + 1), value))
      return false;
    auto &values = sections[current].values;
    const auto known = keyIndex[current].constFind(name);
    if (known != keyIndex[current].constEnd()) {
      // The later value takes the earlier one's place in the order.
      values[*known].second = value;
    } else {
      keyIndex[current].insert(name, values.size());
      values.append({name, value});
    }
  }
  return true;
}
