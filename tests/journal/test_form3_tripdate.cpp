/*
 * Drives the date boxes of a Form3 the way a user would, then compares the window, the shared
 * state and the recorded message boxes with what the date check leaves behind. A test loads the
 * form, fills day, month and year, and then moves the focus, presses Enter or changes a spinner,
 * because filling the boxes does not run the check by itself. Expected moon values are computed
 * from the solunar phase tables instead of being written down, so they follow the place and clock
 * settings held in the state.
 */
#include "journal/form3_fixture.h"

namespace quillmere {
namespace {

using TripDateWindow = Form3Fixture;

// Fills the boxes with the texts exactly as given, leading zeros included. No check runs yet, so a
// test can still change the state before it moves the focus.
void typeDate(Form3 &f, const char *day, const char *month, const char *year) {
  f.Text1.setText(QString::fromLatin1(day));
  f.Text13.setText(QString::fromLatin1(month));
  f.Text14.setText(QString::fromLatin1(year));
}

// The moon age and phase icon of a day from the phase tables of the year `tablesYear`, at the
// program's offset and picture orientation; 0 and 0 for a day those tables do not serve.
std::pair<int, int> moonOf(const solunar::SolunarState &state, solunar::Date day, int tablesYear) {
  const solunar::PhaseTables tables =
      solunar::phaseTablesOfYear(tablesYear, state.place.Gmt, state.clockSymbols());
  const auto moon = solunar::moonPhase(day, tables, state.moonorth).prediction;
  return moon ? std::make_pair(moon->moonage, moon->phaseicon) : std::make_pair(0, 0);
}

TEST_F(TripDateWindow, GoodDateIsTidiedAndShowsItsMoon) {
  Form3 &f = form();
  f.Load();
  typeDate(f, "07", "3", "1999");
  // A different day is planted here, so the workdate comparison below passes only if the check
  // itself wrote the trip's day.
  state().workdate = solunar::dateFromCivil(2024, 6, 15);
  f.Text200.SetFocus();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("7"));
  EXPECT_EQ(f.Text13.Text(), QStringLiteral("3"));
  EXPECT_EQ(f.Text14.Text(), QStringLiteral("1999"));
  const solunar::Date trip = solunar::dateFromCivil(1999, 3, 7);
  EXPECT_EQ(f.listdate, trip);
  // After a check the working date stays on the trip's day.
  EXPECT_EQ(state().workdate, trip);
  EXPECT_EQ(state().monthnum, 3);
  EXPECT_TRUE(f.Pictures1.Visible());
  EXPECT_TRUE(f.Text12.Visible());
  EXPECT_EQ(f.Label16.Caption(), QStringLiteral("Age"));
  // The forecast is not fixed here: word and colour only have to agree with the results in the
  // state, where the colour is kept as a decimal string.
  const QString word = f.Label17.Caption();
  const int color = QString::fromStdString(state().results.predictcolor).toInt();
  const auto [age, icon] = moonOf(state(), trip, 1999);
  EXPECT_EQ(f.Text12.Text(), QString::number(age));
  EXPECT_EQ(f.Pictures1.PictureNumber(), icon);
  EXPECT_EQ(word, QString::fromStdString(state().results.predictword));
  EXPECT_EQ(f.Pictures10.BackColor(), color);
}

TEST_F(TripDateWindow, TwoDigitYearTakesTodaysCentury) {
  // The clock supplies the century, so it is pinned before the form loads: in 2026 the year 99
  // becomes 2099, not 1999.
  platform.clock.set(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
  Form3 &f = form();
  f.Load();
  typeDate(f, "1", "5", "99");
  f.Combo1.SetFocus();
  // An ASSERT, since the next lines index the first message and must not run on an empty list.
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].icon, MessageIcon::Information);
  EXPECT_EQ(messages()[0].title, MainProgramTitle);
  EXPECT_TRUE(messages()[0].text.startsWith(QStringLiteral("Two digit year format is acceptable")));
  EXPECT_EQ(f.Text14.Text(), QStringLiteral("2099"));
  EXPECT_EQ(f.listdate, solunar::dateFromCivil(2099, 5, 1));
}

// One rejected entry with the complete message box it must raise; text and title are compared
// whole, so any change of wording in the form has to be repeated here.
struct RejectCase {
  const char *day, *month, *year;
  const char *text, *title;
  MessageIcon icon;
  const char *focus; // the box that ends with the focus
};

TEST_F(TripDateWindow, RejectedDatesShowTheirMessageAndKeepTheDisplay) {
  // An empty box gives an Exclamation, a bad value a Critical. With 40 and 13 both outside their
  // ranges there is still one message, and the month box gets the focus. 31/4/2001 passes both
  // range checks but April has 30 days, so no single box is at fault and the focus stays on Text4.
  const RejectCase cases[] = {
      {"", "3", "1999", "No value was entered for the Day. Please re-enter the day.",
       "No Day Specified", MessageIcon::Exclamation, "Text1"},
      {"7", "", "1999", "No value was entered for the Month. Please re-enter the month.",
       "No Month Specified", MessageIcon::Exclamation, "Text13"},
      {"7", "3", "", "No value was entered for the Year. Please re-enter the year.",
       "No Year Specified", MessageIcon::Exclamation, "Text14"},
      {"40", "13", "1999", "Invalid date. Please re-enter the Day and Month.",
       "INVALID DAY & MONTH", MessageIcon::Critical, "Text13"},
      {"32", "3", "1999", "Invalid date. Please re-enter the Day.", "INVALID DAY",
       MessageIcon::Critical, "Text1"},
      {"3", "0", "1999", "Invalid date. Please re-enter the Month.", "INVALID MONTH",
       MessageIcon::Critical, "Text13"},
      {"31", "4", "2001",
       "The date you have selected is not a valid date. For example, if you enter 30/2/1999 or "
       "2/30/1999 this error will occur as Febuary does not have 30 days.\rThis error may also "
       "be a result of incorrect Windows regional settings. Refer to readme.txt file for "
       "details.\rTo display the regional settings, select Settings | Control Panel | Regional "
       "Settings in the Windows Start menu.",
       "INVALID DATE", MessageIcon::Critical, "Text4"},
  };
  Form3 &f = form();
  f.Load();
  for (const RejectCase &c : cases) {
    SCOPED_TRACE(std::string(c.day) + "/" + c.month + "/" + c.year);
    // Each round first shows an accepted date, 12 August 2010, so there is a known display for the
    // rejected entry to leave untouched.
    typeDate(f, "12", "8", "2010");
    f.Text4.SetFocus();
    const solunar::Date before = f.listdate;
    const QString age = f.Text12.Text();
    ASSERT_TRUE(f.Pictures1.Visible());
    // Cleared per round, so that the count of one below belongs to this case alone.
    platform.messages.shown.clear();
    // The focus has to be inside a date box first; moving on to Text4 is then what triggers the
    // check.
    f.Text1.SetFocus();
    typeDate(f, c.day, c.month, c.year);
    f.Text4.SetFocus();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], (MessageBoxRequest{QString::fromLatin1(c.text), c.icon,
                                                MessageButtons::Ok, QString::fromLatin1(c.title)}));
    EXPECT_EQ(f.ActiveControl()->Name(), QString::fromLatin1(c.focus));
    EXPECT_EQ(f.listdate, before);
    EXPECT_EQ(state().workdate, before);
    EXPECT_EQ(f.Text12.Text(), age);
    EXPECT_TRUE(f.Pictures1.Visible());
  }
  // Day and month out of range are both emptied.
  f.Text1.SetFocus();
  // Tested apart from the loop, which does not look at the box texts after a rejection.
  typeDate(f, "40", "13", "1999");
  f.Text4.SetFocus();
  EXPECT_EQ(f.Text1.Text(), QString());
  EXPECT_EQ(f.Text13.Text(), QString());
}

TEST_F(TripDateWindow, EnterInADateBoxAndTheSpinnersRunTheCheck) {
  Form3 &f = form();
  f.Load();
  typeDate(f, "07", "3", "1999");
  f.Text14.SetFocus();
  // The key is passed as a variable so that it can be read back after the handler has run, as done
  // for the '5' below.
  int key = KeyCodes::Return;
  f.Text14.onKeyPress(key);
  EXPECT_EQ(f.ActiveControl(), &f.Command4);
  EXPECT_EQ(f.Text1.Text(), QStringLiteral("7"));
  EXPECT_TRUE(f.Pictures1.Visible());

  // Another key is left to the box.
  key = '5';
  f.Text1.onKeyPress(key);
  EXPECT_EQ(key, '5');

  // Emptying the box raises nothing yet; the spinner change on the next line runs the check.
  f.Text1.setText(QString());
  f.UpDown3.setValue(5);
  EXPECT_EQ(f.ActiveControl(), &f.Text1); // the check sent the focus back to the empty day
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].title, QStringLiteral("No Day Specified"));
  // The spinner's value reaches its own box even though the date was rejected.
  EXPECT_EQ(f.Text6.Text(), QStringLiteral("5"));
}

TEST_F(TripDateWindow, NewMoonDayShowsItsCaption) {
  // A new moon of 1999 from the phase tables of that year.
  solunar::SolunarState &s = state();
  const solunar::PhaseTables tables =
      solunar::phaseTablesOfYear(1999, s.place.Gmt, s.clockSymbols());
  int slot = -1;
  // Visits the even slots only and stops at the first new moon from March 1999 on. Two lunations
  // of about 29.5 days after 17 January lead to mid March.
  for (int i = 0; i < solunar::PhaseTables::slotCount && slot < 0; i += 2)
    if (solunar::civilFromDate(tables.newmoondate[i]).year == 1999 &&
        solunar::civilFromDate(tables.newmoondate[i]).month >= 3)
      slot = i;
  // Without a match slot would still be -1 and index outside the tables.
  ASSERT_GE(slot, 0);
  const solunar::CivilDate day = solunar::civilFromDate(tables.newmoondate[slot]);
  const QString time = QString::fromStdString(tables.newmoontime[slot]);

  Form3 &f = form();
  f.Load();
  f.Text1.setText(QString::number(day.day));
  f.Text13.setText(QString::number(day.month));
  f.Text14.setText(QStringLiteral("1999"));
  f.Text200.SetFocus();
  EXPECT_TRUE(f.Label14.Visible());
  EXPECT_EQ(f.Label14.Caption(), QStringLiteral("New Moon ") + time);
  EXPECT_FALSE(s.journalmode);
  // A day later there is no caption.
  f.Text1.setText(QString::number(day.day + 1));
  // The new moon found is in mid month, so the day plus one is still a real date of that month.
  f.Text4.SetFocus();
  EXPECT_FALSE(f.Label14.Visible());
}

TEST_F(TripDateWindow, EarlyJanuaryGetsItsOwnLunation) {
  // The tables of 1999 begin with the new moon of 17 January and cannot serve the 5th.
  const solunar::Date trip = solunar::dateFromCivil(1999, 1, 5);
  EXPECT_EQ(moonOf(state(), trip, 1999), std::make_pair(0, 0));
  // The year before has to be asked: its last lunation runs on into January 1999.
  const auto own = moonOf(state(), trip, 1998);
  // A zero icon is how moonOf reports no result, and comparing the form with that would prove
  // nothing.
  ASSERT_NE(own.second, 0);
  // Emptied before the form loads, so no earlier result can pass for the one computed here.
  state().results = {};
  Form3 &f = form();
  f.Load();
  typeDate(f, "5", "1", "1999");
  f.Text200.SetFocus();
  EXPECT_EQ(f.Text12.Text(), QString::number(own.first));
  EXPECT_EQ(f.Pictures1.PictureNumber(), own.second);
}

} // namespace
} // namespace quillmere
