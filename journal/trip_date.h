// The check of a trip date typed into the journal's three date boxes, apart from the window:
// what the boxes hold afterwards, which message the user gets and the date it gives.
#pragma once

#include "solunar/dates.h"

#include <string>
#include <string_view>

namespace quillmere {

struct TripDateCheck {
  enum Outcome {
    Accepted,
    NoDay, // a box is empty: the message, then the focus goes to that box
    NoMonth,
    NoYear,
    DayOutside,         // the day box was emptied and takes the focus
    MonthOutside,       // the month box was emptied and takes the focus
    DayAndMonthOutside, // both emptied, the focus ends in the month box
    NoSuchDate,         // 30 February and the like; the boxes keep the tidied values
  };
  Outcome outcome = Accepted;
  // The boxes were tidied: they take dayText, monthText and yearText (an emptied box "").
  bool tidied = false;
  std::string dayText;
  std::string monthText;
  std::string yearText;
  // A two-digit year was completed with today's century; its message comes first.
  bool twoDigitYear = false;
  // For Accepted: the month number 1..12 and the trip date at midnight.
  int month = 0;
  solunar::Date date = solunar::emptyDate;
};

// The number a date box stands for: the number its text begins with, blanks anywhere in it
// skipped, "." as the decimal point, the sign dropped; 0 when the text does not begin with a
// number. A number too long to hold is infinite, so it fails every range check.
double tripNumber(std::string_view text);

// Given: the texts of the day, month and year boxes (UTF-8) and today's four-digit year.
// Returned: the outcome of the check. Notes: a year of two digits (10 to 99, or 00 to 09 typed
// with the leading zero) takes today's century; the year is then held to 1901..2200 without a
// message; a day or a month with a fraction names no date.
TripDateCheck checkTripDate(std::string_view day, std::string_view month, std::string_view year,
                            int todayYear);

} // namespace quillmere
