// The readers of stored values: what each makes of good texts, of texts it cannot use, and
// of numbers outside its range; and the observer's place built from the coordinate keys.
#include "platform/settings_keys.h"
#include "platform/stored_values.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each recognised word is paired with the opposite default, so a reader that merely returned the
// default would fail. "Truex" guards against matching a prefix, and "yes" with a true default
// against taking every other word as false.
TEST(StoredValues, SwitchesReadTrueAndFalseInAnyCaseAndFallBackOtherwise) {
  struct Case {
    const char *text;
    bool defaultValue;
    bool expected;
  };
  const Case cases[] = {
      {"True", false, true},  {"False", true, false}, {" true ", false, true},
      {"FALSE", true, false}, {"", true, true},       {"", false, false},
      {"1", false, false},    {"yes", true, true},    {"Truex", false, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(storedSwitch(QString::fromLatin1(c.text), c.defaultValue), c.expected) << c.text;
}

TEST(StoredValues, WholeNumbersChoicesAndCountsKeepToTheirRules) {
  struct Case {
    const char *text;
    int whole;  // storedWhole(text, -7)
    int choice; // storedChoice(text, 0, 2, 1)
    int count;  // storedCount(text, 2, 60, 15)
  };
  // The -7 marks a refused text. A choice outside 0 to 2 goes to its default, so "3" gives 1,
  // while a count outside 2 to 60 moves to the nearer limit, so "61" gives 60. Counts also take
  // fractions and round them: 7.6 becomes 8 and 2.5 becomes 3. Eleven digits overflow an int and
  // are refused as a whole number, yet still hold a count at 60.
  const Case cases[] = {
      {"0", 0, 0, 2},       {"2", 2, 2, 2},     {" 3 ", 3, 1, 3},     {"-1", -1, 1, 2},
      {"60", 60, 1, 60},    {"61", 61, 1, 60},  {"7.6", -7, 1, 8},    {"2.5", -7, 1, 3},
      {"abc", -7, 1, 15},   {"", -7, 1, 15},    {"12abc", -7, 1, 15}, {"99999999999", -7, 1, 60},
      {"-1e300", -7, 1, 2}, {"inf", -7, 1, 15}, {"nan", -7, 1, 15},
  };
  for (const Case &c : cases) {
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(storedWhole(text, -7), c.whole) << c.text;
    EXPECT_EQ(storedChoice(text, 0, 2, 1), c.choice) << c.text;
    EXPECT_EQ(storedCount(text, 2, 60, 15), c.count) << c.text;
  }
  // The limits have to apply while the value is still a double, because converting one this large
  // to int is undefined. An infinity passed as a number is held at a limit, unlike the text "inf",
  // which gives the default.
  EXPECT_EQ(heldCount(std::numeric_limits<double>::max(), 2, 60), 60);
  EXPECT_EQ(heldCount(-std::numeric_limits<double>::infinity(), 2, 60), 2);
}

TEST(StoredValues, LeadingNumberReadsTheNumberATextBeginsWith) {
  struct Case {
    const char *text;
    double expected;
  };
  // Leading blanks, one sign and one decimal point are accepted, but no exponent, comma or
  // hexadecimal: "1e5" gives 1 and "0x10" gives 0. A text without a leading number also gives 0,
  // so callers cannot tell it from a stored zero.
  const Case cases[] = {
      {"12abc", 12}, {"abc", 0}, {" -3.5", -3.5}, {"+4", 4},  {"\t7 8", 7},
      {".5", 0.5},   {"5.", 5},  {"-", 0},        {".", 0},   {"", 0},
      {"1e5", 1},    {"1,5", 1}, {"0x10", 0},     {"- 3", 0}, {"10.25.3", 10.25},
  };
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

class StoredPlaceTest : public ::testing::Test {
protected:
  // A failed ASSERT leaves only this helper, so the calling test still runs on and may report
  // further mismatches.
  void store(const char *key, const char *text, const SettingsArea &area = SharedSettings) {
    ASSERT_TRUE(settings.SaveSetting(area, QString::fromLatin1(key), QString::fromLatin1(text)));
  }

  // Must stay declared before settings, whose initialiser asks it for the path; destruction in
  // reverse order then ends the store before the directory is removed.
  QTemporaryDir dir;
  SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
};

TEST_F(StoredPlaceTest, AnEmptyStoreGivesTheReadersOwnDefaults) {
  // The main program's with a computer ten hours ahead, and the companion's.
  const struct {
    PlaceDefaults defaults;
    double latitude, longitude;
  } cases[] = {{{0, 0, 10}, 0, 0}, {{-39, 150, 13}, -39, -150}};
  for (const auto &c : cases) {
    // Defaults pass through the same sign rule as stored values: longitude 150 comes out as -150,
    // while latitude -39 keeps its sign.
    const solunar::ObserverPlace place = storedPlace(settings, SharedSettings, c.defaults);
    EXPECT_DOUBLE_EQ(place.latitude, c.latitude);
    // A missing WorE counts as "W".
    EXPECT_DOUBLE_EQ(place.longitude, c.longitude);
    EXPECT_DOUBLE_EQ(place.Gmt, c.defaults.gmt);
    EXPECT_DOUBLE_EQ(place.GMTvar, -c.defaults.gmt);
  }
}

TEST_F(StoredPlaceTest, DegreesAndMinutesTakeTheirSignFromTheHemisphereLetters) {
  struct Case {
    const char *NorS;
    const char *WorE;
    double latitude;
    double longitude;
  };
  // A letter the panel would never store counts as the opposite of "S" and of "W".
  const Case cases[] = {
      {"N", "W", 33.5, -151.25}, {"S", "E", -33.5, 151.25},  {"S", "W", -33.5, -151.25},
      {"s", "w", 33.5, 151.25},  {" S", "W ", 33.5, 151.25},
  };
  store(SettingKeys::latdeg, "33");
  store(SettingKeys::latmin, "30");
  store(SettingKeys::londeg, "151");
  // The minutes are read by their leading number, so "15abc" adds 15/60 and gives 151.25.
  store(SettingKeys::lonmin, "15abc");
  store(SettingKeys::gmt, "-3.5");
  // Degrees, minutes and offset stay stored from above; each pass overwrites just the two letters.
  for (const Case &c : cases) {
    store(SettingKeys::NorS, c.NorS);
    store(SettingKeys::WorE, c.WorE);
    const solunar::ObserverPlace place = storedPlace(settings, SharedSettings, {});
    EXPECT_DOUBLE_EQ(place.latitude, c.latitude) << c.NorS << c.WorE;
    EXPECT_DOUBLE_EQ(place.longitude, c.longitude) << c.NorS << c.WorE;
    EXPECT_DOUBLE_EQ(place.Gmt, -3.5);
    EXPECT_DOUBLE_EQ(place.GMTvar, 3.5);
  }
}

TEST_F(StoredPlaceTest, ASavedLocationIsReadFromItsOwnSection) {
  const SettingsArea lake{QStringLiteral("Quillmere"), QStringLiteral("Settings\\Locations\\Lake")};
  store(SettingKeys::latdeg, "10", lake);
  store(SettingKeys::NorS, "S", lake);
  // A decoy in the shared section: reading the wrong area would give 50 degrees instead of -10.
  store(SettingKeys::latdeg, "50");
  store(SettingKeys::gmt, "5.75", lake);
  const solunar::ObserverPlace place = storedPlace(settings, lake, {});
  EXPECT_DOUBLE_EQ(place.latitude, -10);
  EXPECT_DOUBLE_EQ(place.Gmt, 5.75);
}

} // namespace
