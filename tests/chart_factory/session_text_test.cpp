/*
 * Checks how session text becomes ranges of seconds from midnight and what is left behind when the
 * text is malformed. The table calls the parser directly; later tests go through
 * CQBTradingSession, which also stores the exchange and refuses null texts, or give the parser a
 * long list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/session/session_text.h"
#include "chart/session/trading_session.h"

namespace {

struct ParseCase {
  const char* text;
  bool ok;
  // Filled for failing texts too: ranges read before the bad item stay in the output.
  std::vector<QBSessionRange> ranges;
};

const int64_t H = 3600;

class SessionText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SessionText, Parses) {
  const ParseCase& c = GetParam();
  std::vector<QBSessionRange> out;
  EXPECT_EQ(QBParseSessionText(c.text, out), c.ok) << c.text;
  ASSERT_EQ(out.size(), c.ranges.size()) << c.text;
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].start, c.ranges[i].start) << c.text << " #" << i;
    EXPECT_EQ(out[i].end, c.ranges[i].end) << c.text << " #" << i;
  }
}

// An evening start is counted back from midnight: 21:00 becomes (21 - 24) * 3600, so 21:00-02:30
// runs from -10800 to 9000 and start stays below end. 24:00 is accepted as an end and becomes 0,
// while 24:30 is rejected, as are minutes of 60 and hours too large for an int.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionText,
    ::testing::Values(
        ParseCase{"21:00-23:00,09:00-10:15,10:30-11:30,13:30-15:00", true,
                  {{-3 * H, -1 * H}, {9 * H, 10 * H + 900}, {10 * H + 1800, 11 * H + 1800}, {13 * H + 1800, 15 * H}}},
        ParseCase{"09:00-11:30, 13:30-15:00", true, {{9 * H, 11 * H + 1800}, {13 * H + 1800, 15 * H}}},
        ParseCase{"", true, {}},
        ParseCase{"  \t\r\n", true, {}},
        ParseCase{"09:00-11:30,x", false, {{9 * H, 11 * H + 1800}}},
        ParseCase{"x", false, {}},
        ParseCase{"9:00-", false, {}},
        ParseCase{"9:00-10", false, {}},
        ParseCase{"25:00-26:00", false, {}},
        ParseCase{"09:60-10:00", false, {}},
        ParseCase{"24:30-01:00", false, {}},
        ParseCase{"-1:00-02:00", false, {}},
        ParseCase{"99999999999:00-10:00", false, {}},
        ParseCase{"09:00-2147483648:00", false, {}},
        // past midnight: 21:00-02:30 is one range around midnight
        ParseCase{"21:00-02:30,09:00-11:30", true, {{-3 * H, 2 * H + 1800}, {9 * H, 11 * H + 1800}}},
        ParseCase{"21:00-24:00,00:00-02:30", true, {{-3 * H, 0}, {0, 2 * H + 1800}}},
        // an empty item ends the list
        ParseCase{"09:00-10:00,,13:00-14:00", true, {{9 * H, 10 * H}}},
        ParseCase{"09:00-10:00,", true, {{9 * H, 10 * H}}},
        // blanks before numbers are read, trailing text of an item ignored
        ParseCase{" 9: 0- 10: 0xyz", true, {{9 * H, 10 * H}}}));

TEST(TradingSessionText, MalformedKeepsTheEarlierSessionsAndStoresTheExchange) {
  CQBTradingSession s;
  EXPECT_TRUE(s.SetSessions("09:00-10:00", "SHFE"));
  EXPECT_FALSE(s.SetSessions("13:00-14:00,oops", "CME"));
  ASSERT_EQ(s.Sessions().size(), 1u);
  // The range read before the bad item replaces the 09:00 session even though the call fails.
  EXPECT_EQ(s.Sessions()[0].start, 13 * H);
  EXPECT_EQ(s.Exchange(), "CME");
}

TEST(TradingSessionText, NullTextsChangeNothing) {
  CQBTradingSession s;
  ASSERT_TRUE(s.SetSessions("09:00-10:00", "SHFE"));
  EXPECT_FALSE(s.SetSessions(nullptr, "CME"));
  EXPECT_FALSE(s.SetSessions("10:00-11:00", nullptr));
  // Unlike a malformed text, a null in either argument leaves both sessions and exchange as they
  // were.
  ASSERT_EQ(s.Sessions().size(), 1u);
  EXPECT_EQ(s.Exchange(), "SHFE");
}

TEST(TradingSessionText, LongTextParsesEveryItem) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "09:00-09:01,";
  std::vector<QBSessionRange> out;
  EXPECT_TRUE(QBParseSessionText(text.c_str(), out));
  // The text ends with a comma, which is no error, and equal ranges are kept as separate entries.
  EXPECT_EQ(out.size(), 1000u);
}

}  // namespace
