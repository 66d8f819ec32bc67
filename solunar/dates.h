#pragma once

// Dates as the calculations keep them: a serial day count from 30 December 1899 00:00, the
// time of day as the fraction. 0 is the empty date. The count is linear on both sides of the
// epoch (-0.25 is 29 December 1899 18:00), and every conversion uses the proleptic Gregorian
// calendar, so any year from 1 to 9999 converts exactly.
//
// Nothing here reads a clock or the regional settings: "today" and the AM/PM symbols are
// handed in by the caller.

#include <optional>
#include <string>
#include <string_view>

namespace solunar {

using Date = double;

inline constexpr Date emptyDate = 0.0;

// The years the program computes: the date boxes of the main window and of the journal hold
// every date to them, and a stored date outside them shows no results.
inline constexpr int firstComputedYear = 1901;
inline constexpr int lastComputedYear = 2200;

struct CivilDate {
  int year = 0;
  int month = 0; // 1..12
  int day = 0;   // 1..31
  bool operator==(const CivilDate &) const = default;
};

struct ClockTime {
  int hour = 0;   // 0..23
  int minute = 0; // 0..59
  int second = 0; // 0..59
  bool operator==(const ClockTime &) const = default;
};

// Given: a year, month 1..12. Returned: true for Gregorian leap years (1900 no, 2000 yes).
bool isLeapYear(int year);

// Given: year, month. Returned: the number of days of that month, 0 for a month outside 1..12.
int daysInMonth(int year, int month);

// Given: year, month and day. Returned: true when they name a real calendar day.
bool isValidDate(int year, int month, int day);

// Given: year, month 1..12, day 1..31, not checked. Returned: the serial of that day at
// midnight. Notes: an out-of-range day rolls over like plain day arithmetic (day 0 is the last
// day of the month before); use makeDate to reject such input.
Date dateFromCivil(int year, int month, int day);

// Given: year, month, day. Returned: the serial at midnight, or nothing when the three do not
// form a real date.
std::optional<Date> makeDate(int year, int month, int day);

// Given: any serial. Returned: year, month and day of its calendar day (the time is dropped).
CivilDate civilFromDate(Date date);

// Given: any serial. Returned: its calendar day at midnight (floor of the serial).
Date calendarDay(Date date);

// Given: two serials. Returned: whole calendar days from `from` to `to`, the times ignored;
// positive when `to` lies ahead.
int daysBetween(Date from, Date to);

// Given: any serial. Returned: its weekday, 1 = Sunday ... 7 = Saturday.
int weekday(Date date);

// Given: hour, minute, second (may exceed their ranges). Returned: the day fraction.
double timeFraction(int hour, int minute, int second = 0);

// Given: a calendar day and a clock time. Returned: the serial of that instant.
Date dateAtTime(Date day, int hour, int minute, int second = 0);

// Given: any serial. Returned: the clock time of its fraction, to the nearest whole second so
// that float noise never turns 10:00:00 into 09:59:59; a fraction that rounds to 24:00:00
// gives 00:00:00.
ClockTime clockOf(Date date);

// Given: the Julian Day of midnight (0h Universal Time) that starts the serial's calendar day.
// 1 January 2000 gives 2451544.5.
double julianDayAtMidnight(Date date);

// English month names. monthName(12) is "December"; the leading blank of " December" belongs
// to MonthNameOf only. Returned: empty for a month outside 1..12.
std::string monthName(int month);

// The text forms of a date. Day and month carry no leading zero, the year is written as is.
std::string longDateText(Date date);    // 21 March 1999
std::string numericDateText(Date date); // 21-3-1999
std::string slashDateText(Date date);   // 7/March/1999

// Given: a date text: day, month and year in this order, separated by blanks, "-" or "/"
// (blanks around a separator and repeated blanks are allowed, so "21  December 1999" and
// "7/ December/1999" read as they look). The month is a number or an English month name in
// any letter case. Returned: the serial at midnight, or nothing when the text is not of this
// form or the day does not exist (30 February).
std::optional<Date> dateFromText(std::string_view text);

// Given: hour 0..23 and minute 0..59 (reduced into range when outside), the AM and PM
// symbols. Returned: "hh:mm AMPM" on the 12-hour clock: 00:05 is "12:05 AM", 12:30 is
// "12:30 PM", 18:05 is "06:05 PM".
std::string timeText(int hour, int minute, std::string_view am, std::string_view pm);

// Given: a serial; its clock time (seconds dropped after clockOf) in the "hh:mm AMPM" form.
std::string timeText(Date date, std::string_view am, std::string_view pm);

} // namespace solunar
