#include <gtest/gtest.h>

#include "chart/session/exchange_groups.h"
#include "chart/session/trading_session.h"
#include "chart_time.h"
#include "local_zone.h"
#include "platform/time.h"

namespace {

using charttest::Cst;

struct DstCase {
  const char* exchange;
  int64_t t;
  int standard;
};

class StandardTime : public ::testing::TestWithParam<DstCase> {};

TEST_P(StandardTime, FollowsTheExchangeCalendar) {
  const DstCase& c = GetParam();
  CQBTradingSession s;
  EXPECT_EQ(s.IsStandardTime(c.t, c.exchange), c.standard) << c.exchange << " " << c.t;
}

// Local zone UTC+8. 2015-03-01 and 2015-11-01 are Sundays; 2021-03-28 and
// 2021-10-31 are the last Sundays of their months.
INSTANTIATE_TEST_SUITE_P(
    Table, StandardTime,
    ::testing::Values(DstCase{"CME", Cst(2015, 1, 15, 12), 1}, DstCase{"CME", Cst(2015, 2, 28, 12), 1},
                      DstCase{"CME", Cst(2015, 3, 8, 1, 59, 59), 1}, DstCase{"CME", Cst(2015, 3, 8, 2), 0},
                      DstCase{"CME", Cst(2015, 7, 1), 0}, DstCase{"CME", Cst(2015, 10, 31, 23), 0},
                      DstCase{"CME", Cst(2015, 11, 1, 1, 59, 59), 0}, DstCase{"CME", Cst(2015, 11, 1, 2), 1},
                      DstCase{"NYMEX", Cst(2015, 12, 1), 1}, DstCase{"NYMEX", Cst(2015, 6, 1), 0},
                      DstCase{"ICE-NYBOT", Cst(2016, 3, 13, 2), 0}, DstCase{"ICE-NYBOT", Cst(2016, 3, 13, 1), 1},
                      DstCase{"LME", Cst(2021, 3, 28, 1, 59, 59), 1}, DstCase{"LME", Cst(2021, 3, 28, 2), 0},
                      DstCase{"LME", Cst(2021, 10, 31, 1, 59, 59), 0}, DstCase{"LME", Cst(2021, 10, 31, 2), 1},
                      DstCase{"EUREX", Cst(2021, 9, 30), 0}, DstCase{"EUREX", Cst(2021, 11, 1), 1},
                      DstCase{"NYSE-Liffe", Cst(2021, 4, 1), 0}, DstCase{"SHFE", Cst(2015, 7, 1), 1},
                      DstCase{"cme", Cst(2015, 7, 1), 1}, DstCase{"", Cst(2015, 7, 1), 1}));

TEST(ExchangeGroups, NamedMembersStandApart) {
  EXPECT_TRUE(IsUSExchange("CME"));
  EXPECT_FALSE(IsUSExchange("NYMEX"));
  EXPECT_TRUE(IsEuropeanExchange("LME"));
  EXPECT_FALSE(IsEuropeanExchange("EUREX"));
  EXPECT_FALSE(IsUSExchange(nullptr));
  EXPECT_TRUE(QBInAmericanGroup("NYMEX"));
  EXPECT_TRUE(QBInEuropeanGroup("EUREX"));
}

TEST(StandardTimeWestZone, UsesTheLocalCalendar) {
  qbtest::ScopedLocalZone zone(qbtest::kWestZone);
  CQBTradingSession s;
  const int64_t start = 1425798000;  // 2015-03-08 02:00 EST
  EXPECT_EQ(s.IsStandardTime(start - 1, "CME"), 1);
  EXPECT_EQ(s.IsStandardTime(start, "CME"), 0);
  // European dates in the same zone: local 02:00 on 2021-03-28 (EDT) and
  // local 01:59:59 on 2021-10-31
  const int64_t march = 1616911200, october = 1635659999;
  EXPECT_EQ(s.IsStandardTime(march - 1, "LME"), 1);
  EXPECT_EQ(s.IsStandardTime(march, "LME"), 0);
  EXPECT_EQ(s.IsStandardTime(october, "EUREX"), 0);
  EXPECT_EQ(s.IsStandardTime(october + 1, "EUREX"), 1);
}

struct ShiftCase {
  const char* exchange;
  int64_t given;
  int64_t read;
  int64_t shift;
};

class SessionShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(SessionShift, MovesByAnHourWhenTheStateDiffers) {
  const ShiftCase& c = GetParam();
  platform::ManualTime clock(c.given * 1000);
  platform::ScopedTimeSource source(clock);
  CQBTradingSession s;
  ASSERT_TRUE(s.SetSessions("21:30-23:59", c.exchange));
  std::vector<QBSessionRange> now = s.SessionsAt(c.read, c.exchange);
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0].start, 21 * 3600 + 1800 + c.shift);
  EXPECT_EQ(now[0].end, 23 * 3600 + 59 * 60 + c.shift);
}

INSTANTIATE_TEST_SUITE_P(Table, SessionShift,
                         ::testing::Values(ShiftCase{"CME", Cst(2016, 7, 1), Cst(2017, 1, 10), 3600},
                                           ShiftCase{"CME", Cst(2016, 1, 10), Cst(2016, 7, 1), -3600},
                                           ShiftCase{"CME", Cst(2016, 7, 1), Cst(2016, 8, 1), 0},
                                           ShiftCase{"LME", Cst(2016, 7, 1), Cst(2016, 12, 1), 3600},
                                           ShiftCase{"SHFE", Cst(2016, 7, 1), Cst(2017, 1, 10), 0},
                                           ShiftCase{"SHFE", Cst(2016, 1, 10), Cst(2016, 7, 1), 0}));

TEST(SessionShift, InSessionFollowsTheShift) {
  platform::ManualTime clock(Cst(2016, 7, 1) * 1000);
  platform::ScopedTimeSource source(clock);
  CQBTradingSession s;
  ASSERT_TRUE(s.SetSessions("21:30-23:00", "CME"));
  EXPECT_TRUE(s.IsInSession(Cst(2016, 7, 4, 21, 30)));
  EXPECT_FALSE(s.IsInSession(Cst(2017, 1, 4, 21, 30)));  // one hour later in winter
  EXPECT_TRUE(s.IsInSession(Cst(2017, 1, 4, 22, 30)));
  EXPECT_TRUE(s.IsInSession(Cst(2017, 1, 4, 23, 30)));
}

struct InSessionCase {
  int h, m, s;
  bool inside;
};

class InSession : public ::testing::TestWithParam<InSessionCase> {};

void CheckInSession(const InSessionCase& c) {
  CQBTradingSession s;
  ASSERT_TRUE(s.SetSessions("21:00-23:00,09:00-10:15,10:30-11:30,13:30-15:00", "SHFE"));
  EXPECT_EQ(s.IsInSession(Cst(2017, 3, 9, c.h, c.m, c.s)), c.inside) << c.h << ":" << c.m << ":" << c.s;
}

TEST_P(InSession, AtUtcPlus8) { CheckInSession(GetParam()); }

// The in-session test is fixed at UTC+8 and must not move with the zone.
TEST_P(InSession, WestOfUtcPlus8) {
  qbtest::ScopedLocalZone zone(qbtest::kWestZone);
  CheckInSession(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, InSession,
                         ::testing::Values(InSessionCase{21, 30, 0, true}, InSessionCase{21, 0, 0, true},
                                           InSessionCase{23, 0, 0, false}, InSessionCase{22, 59, 59, true},
                                           InSessionCase{15, 0, 0, false}, InSessionCase{14, 59, 59, true},
                                           InSessionCase{10, 20, 0, false}, InSessionCase{9, 0, 0, true},
                                           InSessionCase{8, 59, 59, false}, InSessionCase{0, 30, 0, false},
                                           InSessionCase{20, 59, 59, false}));

TEST(InSession, NoSessionsIsNeverInside) {
  CQBTradingSession s;
  EXPECT_FALSE(s.IsInSession(Cst(2017, 3, 9, 10)));
}

}  // namespace
