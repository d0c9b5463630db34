// Dates of the front and the exchange rules the books apply.
#include <gtest/gtest.h>

#include "books/exchanges.h"
#include "books/trade_dates.h"

namespace {

// A century year is a leap year just when 400 divides it, which separates 2000 from 1900.
TEST(TradeDates, LeapYears) {
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_TRUE(isLeapYear(2024));
  EXPECT_FALSE(isLeapYear(2023));
}

// The parts are expected values even where valid is false, because parseDate fills them before it
// rejects the date.
struct DateRow {
  const char* text;
  bool valid;
  int year, month, day;
};

class ParseDate : public ::testing::TestWithParam<DateRow> {};

// Each part has its own slot of four, two and two characters. In "2024 1 5" the month slot starts
// with a blank, so it reads as 0, and so does the day.
TEST_P(ParseDate, ReadsEachPartUpToItsFirstNonDigit) {
  const DateRow& row = GetParam();
  int y, m, d;
  EXPECT_EQ(parseDate(row.text, y, m, d), row.valid);
  EXPECT_EQ(y, row.year);
  EXPECT_EQ(m, row.month);
  EXPECT_EQ(d, row.day);
}

// A stray character after a digit does no harm: the day slot "3a" reads as 3. Year 0 is accepted,
// while month 0 or day 0 is not.
INSTANTIATE_TEST_SUITE_P(Rows, ParseDate,
                         ::testing::Values(DateRow{"20240229", true, 2024, 2, 29},
                                           DateRow{"20230229", false, 2023, 2, 29},
                                           DateRow{"20241301", false, 2024, 13, 1},
                                           DateRow{"20240100", false, 2024, 1, 0},
                                           DateRow{"2024 1 5", false, 2024, 0, 0},
                                           DateRow{"2024013a", true, 2024, 1, 3},
                                           DateRow{"2024", false, 2024, 0, 0},
                                           DateRow{"", false, 0, 0, 0},
                                           DateRow{"00000101", true, 0, 1, 1}));

// March 1 is 31 + 29 + 1 = 61 in a leap year and 60 otherwise.
TEST(TradeDates, DayOfYear) {
  EXPECT_EQ(dayOfYear(2024, 1, 1), 1);
  EXPECT_EQ(dayOfYear(2024, 3, 1), 61);
  EXPECT_EQ(dayOfYear(2023, 3, 1), 60);
  EXPECT_EQ(dayOfYear(2024, 12, 31), 366);
}

struct SpanRow {
  const char* from;
  const char* to;
  int days;
};

class DaysBetween : public ::testing::TestWithParam<SpanRow> {};

// A span that runs backwards gives 0, the same as equal dates, so -1 is left to mean an unreadable
// date.
TEST_P(DaysBetween, CountsForwardOnly) {
  EXPECT_EQ(daysBetween(GetParam().from, GetParam().to), GetParam().days);
}

// Validity is checked ahead of order: "20241301" lies after its end date, yet gives -1 and not 0.
// The span of 731 is 365 days to March 2023 plus 366 across February 29, 2024.
INSTANTIATE_TEST_SUITE_P(Rows, DaysBetween,
                         ::testing::Values(SpanRow{"20240101", "20240301", 60},
                                           SpanRow{"20240301", "20240101", 0},
                                           SpanRow{"20241301", "20240101", -1},
                                           SpanRow{"20240101", "2024013a", 2},
                                           SpanRow{"20240101", "202401", -1},
                                           SpanRow{"20231231", "20240101", 1},
                                           SpanRow{"20240510", "20240520", 10},
                                           SpanRow{"20240520", "20240510", 0},
                                           SpanRow{"20250101", "20240101", 0},
                                           SpanRow{"20220301", "20240301", 731},
                                           SpanRow{"20240102", "20240102", 0}));

TEST(TradeDates, NullTextsAreInvalid) {
  EXPECT_EQ(daysBetween(nullptr, "20240101"), -1);
  int y, m, d;
  EXPECT_FALSE(parseDate(nullptr, y, m, d));
}

// The comparison is exact, so lower case or a trailing blank fails. The cast gives the null the
// same type as the other list elements; a bare nullptr would not compile here.
TEST(Exchanges, OnlyShfeAndIneKeepTodayApart) {
  EXPECT_TRUE(isTodayPositionExchange("SHFE"));
  EXPECT_TRUE(isTodayPositionExchange("INE"));
  for (const char* other : {"DCE", "CZCE", "CFFEX", "shfe", "SHFE ", "", static_cast<const char*>(nullptr)})
    EXPECT_FALSE(isTodayPositionExchange(other));
}

// 0 stands for an exchange without a number and for null alike.
TEST(Exchanges, NumbersOfTheHost) {
  EXPECT_EQ(exchangeNumber("SHFE"), 1);
  EXPECT_EQ(exchangeNumber("CZCE"), 2);
  EXPECT_EQ(exchangeNumber("DCE"), 3);
  EXPECT_EQ(exchangeNumber("CFFEX"), 4);
  EXPECT_EQ(exchangeNumber("INE"), 5);
  EXPECT_EQ(exchangeNumber("GFEX"), 0);
  EXPECT_EQ(exchangeNumber(nullptr), 0);
}

}  // namespace
