/*
 * Converts dates between serials, civil year-month-day values and texts, and splits serials into
 * clock times. Two inverse integer functions carry the calendar arithmetic on days since 1970, and
 * epochDays shifts their count to the serial's own zero. Serials pass through floor before that
 * arithmetic, so a time of day never moves a date, even before the epoch. Parsing ends in
 * makeDate, which refuses unreal days, while dateFromCivil lets them roll over. The functions
 * share only constants, so no call order is needed.
 */
#include "solunar/dates.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace solunar {

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's civil algorithm),
// exact for every year and free of floating point.
constexpr long long daysFromCivil(long long y, int m, int d) {
  // January and February count to the year before, which puts the leap day at the end of the
  // counted year.
  y -= m <= 2;
  // Integer division truncates towards zero, so negative years are shifted by 399 first to round
  // down; year -1 then falls in era -1.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Days before a month counted from March: April is month 1, and (153 + 2) / 5 gives the 31 days
  // of March.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 gives the year of the era. The
  // last term matters on day 146096 alone: 145999 / 365 stays 399, where 146000 would give a year
  // 400.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// Constant-initialised, so that dates built while other files' statics initialise are right.
constexpr long long epochDays = daysFromCivil(1899, 12, 30);

// The floor, not a plain cast, keeps times before the epoch on their own day: -0.25 gives -1,
// while truncation would give 0.
long long dayNumber(Date date) {
  return static_cast<long long>(std::floor(date));
}

constexpr std::array<const char *, 12> monthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string trimmed(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ')
    ++b;
  while (e > b && s[e - 1] == ' ')
    --e;
  return std::string(s.substr(b, e - b));
}

// A whole number of 1 to 4 digits, nothing else.
std::optional<int> smallNumber(const std::string &s) {
  // Four digits cap the value at 9999, so the sum below cannot overflow.
  if (s.empty() || s.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<int> monthFromWord(const std::string &s) {
  // A numeric month is not range-checked here; 13 passes and makeDate refuses it later.
  if (auto n = smallNumber(s)) return n;
  for (size_t i = 0; i < monthNames.size(); ++i) {
    std::string_view name = monthNames[i];
    // Full names only: "Dec" differs in length from "December" and is refused.
    if (name.size() != s.size()) continue;
    bool same = true;
    for (size_t k = 0; k < s.size() && same; ++k)
      same = std::tolower(static_cast<unsigned char>(s[k])) ==
             std::tolower(static_cast<unsigned char>(name[k]));
    if (same) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

} // namespace

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
  static constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isValidDate(int year, int month, int day) {
  // A month outside 1..12 has 0 days, so no day can pass both tests.
  return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}

Date dateFromCivil(int year, int month, int day) {
  // Normalise the month first so that month 0 or 13 roll into the neighbouring years; the
  // day then counts on from the first of that month.
  long long y = year + (month - 1 >= 0 ? (month - 1) / 12 : (month - 12) / 12);
  // Month 0 becomes 12 and month 13 becomes 1, matching the year shift of -1 or +1 above.
  int m = ((month - 1) % 12 + 12) % 12 + 1;
  return static_cast<Date>(daysFromCivil(y, m, 1) + (day - 1) - epochDays);
}

std::optional<Date> makeDate(int year, int month, int day) {
  if (!isValidDate(year, month, day)) return std::nullopt;
  return dateFromCivil(year, month, day);
}

CivilDate civilFromDate(Date date) {
  return civilFromDays(dayNumber(date) + epochDays);
}

Date calendarDay(Date date) {
  return std::floor(date);
}

int daysBetween(Date from, Date to) {
  return static_cast<int>(dayNumber(to) - dayNumber(from));
}

// Serial 0 gives 6 + 1 = 7, Saturday. The second + 7 keeps the remainder from going negative:
// serial -7 gives -1, then 6, and again Saturday.
int weekday(Date date) {
  // 30 December 1899 was a Saturday.
  const long long r = ((dayNumber(date) + 6) % 7 + 7) % 7; // 0 = Sunday
  return static_cast<int>(r) + 1;
}

double timeFraction(int hour, int minute, int second) {
  return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

Date dateAtTime(Date day, int hour, int minute, int second) {
  return calendarDay(day) + timeFraction(hour, minute, second);
}

ClockTime clockOf(Date date) {
  long long seconds = std::llround((date - std::floor(date)) * 86400.0);
  // Rounding can reach 86400; the wrap gives midnight but does not advance the day, which a caller
  // combining this with calendarDay must allow for.
  seconds %= 86400;
  return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

double julianDayAtMidnight(Date date) {
  // The half is there because Julian Days begin at noon.
  return calendarDay(date) + 2415018.5;
}

std::string monthName(int month) {
  if (month < 1 || month > 12) return {};
  return monthNames[month - 1];
}

std::string longDateText(Date date) {
  const CivilDate c = civilFromDate(date);
  return std::to_string(c.day) + " " + monthName(c.month) + " " + std::to_string(c.year);
}

std::string numericDateText(Date date) {
  const CivilDate c = civilFromDate(date);
  return std::to_string(c.day) + "-" + std::to_string(c.month) + "-" + std::to_string(c.year);
}

std::string slashDateText(Date date) {
  const CivilDate c = civilFromDate(date);
  return std::to_string(c.day) + "/" + monthName(c.month) + "/" + std::to_string(c.year);
}

std::optional<Date> dateFromText(std::string_view text) {
  // Split at "-" or "/" when the text has one, else at runs of blanks; one kind per text.
  const bool punctuated = text.find_first_of("-/") != std::string_view::npos;
  std::vector<std::string> parts;
  std::string current;
  auto flush = [&] {
    parts.push_back(trimmed(current));
    current.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // In a punctuated text blanks join the current part and are trimmed at the flush, so "21
    // March-1999" has two parts and is refused.
    if (punctuated ? (c == '-' || c == '/') : c == ' ') {
      if (!punctuated && trimmed(current).empty()) continue; // a run of blanks is one separator
      flush();
    } else {
      current += c;
    }
  }
  // A punctuated text keeps an empty last part: "7/3/" yields three parts, and the empty year is
  // then refused.
  if (punctuated || !trimmed(current).empty()) flush();
  if (parts.size() != 3) return std::nullopt;
  const auto day = smallNumber(parts[0]);
  const auto month = monthFromWord(parts[1]);
  const auto year = smallNumber(parts[2]);
  if (!day || !month || !year) return std::nullopt;
  // The year is taken literally: "99" means the year 99.
  return makeDate(*year, *month, *day);
}

std::string timeText(int hour, int minute, std::string_view am, std::string_view pm) {
  hour = ((hour % 24) + 24) % 24;
  minute = ((minute % 60) + 60) % 60;
  // Hours 0 and 12 both show as 12; only the symbol tells them apart.
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d:%02d", twelve, minute);
  std::string out = digits;
  out += ' ';
  out += hour < 12 ? am : pm;
  return out;
}

std::string timeText(Date date, std::string_view am, std::string_view pm) {
  const ClockTime t = clockOf(date);
  return timeText(t.hour, t.minute, am, pm);
}

} // namespace solunar
