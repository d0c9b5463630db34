#include <gtest/gtest.h>

#include "chart/series/calendar_keys.h"
#include "chart_time.h"
#include "local_zone.h"

namespace {

using charttest::Cst;

TEST(CalendarKeys, TradingDayIsTheUtcPlus8CalendarDay) {
  EXPECT_TRUE(IsSameTradingDay(Cst(2017, 3, 10, 0, 0, 0), Cst(2017, 3, 10, 23, 59, 59)));
  EXPECT_FALSE(IsSameTradingDay(Cst(2017, 3, 10, 23, 59, 59), Cst(2017, 3, 11)));
}

TEST(CalendarKeys, TradingDayDoesNotMoveWestOfUtcPlus8) {
  qbtest::ScopedLocalZone zone(qbtest::kWestZone);
  EXPECT_TRUE(IsSameTradingDay(Cst(2017, 3, 10, 0, 0, 0), Cst(2017, 3, 10, 23, 59, 59)));
  EXPECT_FALSE(IsSameTradingDay(Cst(2017, 3, 9, 23, 59, 59), Cst(2017, 3, 10)));
}

struct WeekCase {
  int64_t t1, t2;
  bool same;
};

class SameWeek : public ::testing::TestWithParam<WeekCase> {};

TEST_P(SameWeek, MondayToMonday) {
  EXPECT_EQ(IsSameWeek(GetParam().t1, GetParam().t2), GetParam().same);
}

// 2017-03-08 is a Wednesday, 2017-03-12 a Sunday.
INSTANTIATE_TEST_SUITE_P(Table, SameWeek,
                         ::testing::Values(WeekCase{Cst(2017, 3, 8, 12), Cst(2017, 3, 12, 20), true},
                                           WeekCase{Cst(2017, 3, 8, 12), Cst(2017, 3, 6, 0), true},
                                           WeekCase{Cst(2017, 3, 8, 12), Cst(2017, 3, 5, 23, 59, 59), false},
                                           WeekCase{Cst(2017, 3, 8, 12), Cst(2017, 3, 13, 0), false},
                                           WeekCase{Cst(2017, 3, 12, 12), Cst(2017, 3, 12, 13), false},
                                           WeekCase{Cst(2017, 3, 12, 12), Cst(2017, 3, 13, 9), true}));

TEST(CalendarKeys, LocalYearAndMonth) {
  EXPECT_EQ(QBLocalYear(Cst(2017, 1, 1, 0, 30)), 2017);
  EXPECT_EQ(QBLocalMonth(Cst(2017, 3, 31, 23)), 2);
  EXPECT_EQ(QBLocalMonthKey(Cst(2017, 4, 1)) - QBLocalMonthKey(Cst(2017, 3, 1)), 1);
  EXPECT_EQ(QBLocalTimeOfDay(Cst(2017, 3, 1, 13, 31, 5)), 13 * 3600 + 31 * 60 + 5);
}

// Weekdays, months and years come from the local zone: west of UTC+8 a
// Monday morning at UTC+8 is still Sunday evening, and the 1st of a month or
// year still the last day of the one before.
TEST(CalendarKeys, LocalKeysWestOfUtcPlus8) {
  qbtest::ScopedLocalZone zone(qbtest::kWestZone);
  EXPECT_EQ(QBLocalYear(Cst(2017, 1, 1, 9)), 2016);
  EXPECT_EQ(QBLocalMonth(Cst(2017, 4, 1, 9)), 2);
  EXPECT_EQ(QBLocalTimeOfDay(Cst(2017, 3, 10, 22, 30)), 9 * 3600 + 30 * 60);
  EXPECT_FALSE(IsSameWeek(Cst(2017, 3, 13, 9), Cst(2017, 3, 13, 10)));
  EXPECT_TRUE(IsSameWeek(Cst(2017, 3, 13, 9), Cst(2017, 3, 14, 10)));
  // Tuesday 09:00 at UTC+8 is a local Monday: its week runs from that Tuesday
  EXPECT_FALSE(IsSameWeek(Cst(2017, 3, 14, 9), Cst(2017, 3, 13, 12)));
  EXPECT_TRUE(IsSameWeek(Cst(2017, 3, 14, 9), Cst(2017, 3, 20, 12)));
}

}  // namespace
