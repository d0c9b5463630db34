#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "books/instrument_book.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"
#include "platform/time.h"

namespace {

void addInstrument(const char* id, char productClass) {
  CThostFtdcInstrumentField r{};
  platform::copyText(r.InstrumentID, id);
  platform::copyText(r.ProductID, "rq");
  r.ProductClass = productClass;
  getDataInstrument().storeInstrument(&r);
}

class RateQueryList : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Ten futures, an option ('2', never asked) and a 'z' class instrument.
    for (int i = 0; i < 10; ++i) addInstrument(("rq" + std::to_string(2401 + i)).c_str(), '1');
    addInstrument("rqopt", '2');
    addInstrument("rqz", 'z');
  }
  void SetUp() override { book.buildRateQueryList(); }

  // The next due request of this suite's instruments as "id/type", "" when
  // none; other suites' instruments in the shared book are passed over.
  std::string next(bool prioritizedOnly = false) {
    while (true) {
      char id[31] = "unchanged";
      int type = 0;
      book.nextRateQuery(id, &type, prioritizedOnly);
      if (type == RATE_QUERY_NONE) return "";
      if (std::strncmp(id, "rq", 2) == 0) return std::string(id) + "/" + std::to_string(type);
    }
  }

  platform::ManualTime time{1700000000000};
  platform::ScopedTimeSource timeScope{time};
  CTradeCalculate book;
};

TEST_F(RateQueryList, PrioritizedInstrumentsComeFirstThenTheMapInKeyOrder) {
  book.prioritizeRateQuery("rq2409");
  book.prioritizeRateQuery("rq2403");
  book.prioritizeRateQuery("unknown");
  EXPECT_EQ(next(), "rq2409/1");
  EXPECT_EQ(next(), "rq2403/1");
  EXPECT_EQ(next(), "rq2401/1");
  EXPECT_EQ(next(), "rq2402/1");
}

TEST_F(RateQueryList, AnEntryIsAskedAgainOnlyAfterSixSeconds) {
  std::set<std::string> asked;
  for (std::string n = next(); !n.empty(); n = next()) asked.insert(n);
  EXPECT_EQ(asked.size(), 11u);  // ten futures and the 'z' instrument
  EXPECT_EQ(asked.count("rqz/1"), 1u);
  EXPECT_EQ(asked.count("rqopt/1"), 0u);
  time.advance(5999);
  EXPECT_EQ(next(), "");
  time.advance(1);
  EXPECT_EQ(next(), "rq2401/1");
}

TEST_F(RateQueryList, MarginFirstThenCommissionThenTheEntryLeaves) {
  book.prioritizeRateQuery("rq2405");
  EXPECT_EQ(next(), "rq2405/1");
  EXPECT_TRUE(book.markRateReceived("rq2405", RATE_QUERY_MARGIN));
  time.advance(6000);
  EXPECT_EQ(next(), "rq2405/2");
  EXPECT_TRUE(book.markRateReceived("rq2405", RATE_QUERY_COMMISSION));
  time.advance(6000);
  EXPECT_NE(next(), "rq2405/2");
  std::lock_guard<std::mutex> lock(book.rateQueryMutex);
  EXPECT_TRUE(book.rateQueryPriority.empty());
}

TEST_F(RateQueryList, OnlyThePriorityListInOperatorMode) {
  EXPECT_EQ(next(true), "");
  book.prioritizeRateQuery("rq2407");
  EXPECT_EQ(next(true), "rq2407/1");
  EXPECT_EQ(next(true), "");
}

TEST_F(RateQueryList, UnknownInstrumentIsNotMarked) {
  EXPECT_FALSE(book.markRateReceived("rqopt", RATE_QUERY_MARGIN));
  EXPECT_FALSE(book.markRateReceived(nullptr, RATE_QUERY_MARGIN));
}

// A later instrument query builds the list again while a prioritized entry
// still waits: one answer settles both entries, so the instrument is not
// asked again every six seconds for ever.
TEST_F(RateQueryList, RebuiltListIsSettledByOneAnswer) {
  book.prioritizeRateQuery("rq2402");
  EXPECT_EQ(next(true), "rq2402/1");
  book.buildRateQueryList();
  EXPECT_TRUE(book.markRateReceived("rq2402", RATE_QUERY_MARGIN));
  EXPECT_TRUE(book.markRateReceived("rq2402", RATE_QUERY_COMMISSION));
  time.advance(6000);
  EXPECT_EQ(next(true), "");
  for (int i = 0; i < 20; ++i) EXPECT_NE(next(), "rq2402/1");
}

}  // namespace
