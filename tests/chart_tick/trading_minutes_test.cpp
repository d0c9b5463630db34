// Minutes of a trading day as the time axis counts them.
#include <gtest/gtest.h>

#include "chart/tick/trading_minutes.h"

namespace {

struct MinutesCase {
  const char* text;
  int minutes;
};

class TradingMinutes : public ::testing::TestWithParam<MinutesCase> {};

TEST_P(TradingMinutes, SumsTheItems) {
  EXPECT_EQ(TradingMinutesPerDay(GetParam().text), GetParam().minutes) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TradingMinutes,
    ::testing::Values(MinutesCase{"09:30-11:30,13:00-15:00", 240},
                      MinutesCase{"21:00-02:30,09:00-10:15,10:30-11:30,13:30-15:00", 555},
                      MinutesCase{"09:00-11:30, 13:30-15:00", 240},  // a blank before a number is skipped
                      MinutesCase{"09:00x-10:00y", 60},               // trailing characters are ignored
                      MinutesCase{"09:00-09:00", 0},
                      MinutesCase{"09:30-11:30,1300", -1},  // an item without "-"
                      MinutesCase{"09:00-10:00-11:00", -1}, MinutesCase{"09-10:00", -1},
                      MinutesCase{"09:00:00-10:00", -1}, MinutesCase{"09:00-10:00,", -1}, MinutesCase{"", -1},
                      MinutesCase{"0:00-99999999999:00", 2147483647},  // held, no overflow
                      MinutesCase{nullptr, -1}));

TEST(SplitString, CutsBetweenSeparators) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitString(",", ""), V{""});
  EXPECT_EQ(SplitString(",", "a"), V{"a"});
  EXPECT_EQ(SplitString(",", "a,,b,"), (V{"a", "", "b", ""}));
  EXPECT_EQ(SplitString("--", "a--b"), (V{"a", "b"}));
}

}  // namespace
