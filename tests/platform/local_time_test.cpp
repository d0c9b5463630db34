/*
 * Converts epoch seconds to local civil time and back. The expected hours assume a local zone of
 * UTC+8 that is already in force, except inside the block where ScopedLocalZone sets another one.
 */
#include <gtest/gtest.h>

#include "local_zone.h"
#include "platform/local_time.h"

using namespace platform;

TEST(LocalTime, PinnedChinaZoneRoundTripsPast2038) {
  struct Case {
    int64_t seconds;
    int year, month, day, hour, minute, weekday;
  };
  // Second 0 is midnight UTC, so 08:00 here, on a Thursday: weekday 4, counted from Sunday as 0.
  const Case cases[] = {
      {0, 1970, 1, 1, 8, 0, 4},
      {1'767'225'600, 2026, 1, 1, 8, 0, 4},
      {2'524'608'000, 2050, 1, 1, 8, 0, 6},    // beyond the 32-bit range
      {2'147'483'647, 2038, 1, 19, 11, 14, 2},
  };
  for (const Case& c : cases) {
    CivilTime t;
    ASSERT_TRUE(toLocalTime(c.seconds, t)) << c.seconds;
    EXPECT_EQ(t.year, c.year) << c.seconds;
    EXPECT_EQ(t.month, c.month) << c.seconds;
    EXPECT_EQ(t.day, c.day) << c.seconds;
    EXPECT_EQ(t.hour, c.hour) << c.seconds;
    EXPECT_EQ(t.minute, c.minute) << c.seconds;
    EXPECT_EQ(t.weekday, c.weekday) << c.seconds;
    EXPECT_EQ(t.isDst, 0);
    CivilTime back = t;
    // -1 leaves open whether daylight saving applies, so the way back must settle that itself.
    back.isDst = -1;
    EXPECT_EQ(fromLocalTime(back), c.seconds);
  }
}

TEST(LocalTime, FromLocalTimeNormalisesFields) {
  CivilTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 32;  // 2027-01-01
  t.isDst = -1;
  CivilTime out;
  ASSERT_TRUE(toLocalTime(fromLocalTime(t), out));
  EXPECT_EQ(out.year, 2027);
  EXPECT_EQ(out.month, 1);
  EXPECT_EQ(out.day, 1);
}

TEST(LocalTime, ScopedZoneSwitchesAndRestores) {
  CivilTime t;
  {
    qbtest::ScopedLocalZone west(qbtest::kWestZone);
    ASSERT_TRUE(toLocalTime(1'782'907'200, t));  // 2026-07-01 12:00 UTC
    EXPECT_EQ(t.hour, 8);                          // EDT, UTC-4
    EXPECT_GT(t.isDst, 0);
    ASSERT_TRUE(toLocalTime(1'767'268'800, t));  // 2026-01-01 12:00 UTC
    EXPECT_EQ(t.hour, 7);                          // EST, UTC-5
    EXPECT_EQ(t.isDst, 0);
  }
  // The block has ended, so 12:00 UTC must read as 20:00 again.
  ASSERT_TRUE(toLocalTime(1'782'907'200, t));
  EXPECT_EQ(t.hour, 20);
}
