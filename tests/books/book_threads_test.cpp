// The trading book beside other threads: the host asking the book from
// inside its callback, and query answers, fund readers and the book
// thread's trades at the same time (run under ThreadSanitizer too).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "books/combination_position.h"
#include "books/message_data.h"
#include "trading_book_fixture.h"

namespace tradetest {
namespace {

using calctest::commissionRate;
using calctest::instrument;
using calctest::marginRate;

constexpr const char* kCombination = "SP tr_a&tr_b";

class BookThreads : public TradingBook {
 protected:
  static void SetUpTestSuite() {
    instrument("tr_x", 10, 10, 0.1, 0.1, "DCE", "tr");
    instrument("tr_a", 10, 10, 0.1, 0.1, "DCE", "tra");
    instrument("tr_b", 10, 10, 0.1, 0.1, "DCE", "tra");
    instrument(kCombination, 10, 10, 0, 0, "DCE", "tra", '3');
  }
  void SetUp() override {
    TradingBook::SetUp();
    for (const char* id : {"tr_x", "tr_a", "tr_b"}) {
      marginRate(section.c_str(), id, '1', 0.1, 7, 0.1, 7);
      commissionRate(section.c_str(), id, 0, 2, 0, 3, 0, 5);
    }
  }

  // A day of the account: older positions, opens and closes, a combination
  // bought and one of its legs closed.
  void tradeADay(const std::string& tag) {
    auto id = [&](const char* n) {
      refs_.push_back(tag + n);
      return refs_.back().c_str();
    };
    deliver(tradeReport(TradeSpec{"tr_x", id("o1"), '0', '0', 3, 100}));
    closeThrough(TradeSpec{"tr_x", id("c1"), '1', '1', 2, 104});
    const char* sysId = id("s");
    OrderSpec order{kCombination, id("r"), '0', '0', 2, 10, 'a', ""};
    deliver(orderReport(order));
    order.status = '3';
    order.sysId = sysId;
    deliver(orderReport(order));
    deliver(tradeReport(TradeSpec{"tr_a", id("a"), '0', '0', 2, 50, "DCE", sysId, '4'}));
    deliver(tradeReport(TradeSpec{"tr_b", id("b"), '1', '0', 2, 40, "DCE", sysId, '4'}));
    closeThrough(TradeSpec{"tr_b", id("c2"), '0', '1', 1, 41});
  }
};

// The host callback of the re-entry test: from inside each message another
// thread must get every book mutex at once.
CTradeCalculate* g_book = nullptr;
std::vector<int>* g_blocked = nullptr;

void askTheBook(int code, std::intptr_t a, std::intptr_t) {
  delete reinterpret_cast<MessageData*>(a);
  CTradeCalculate& b = *g_book;
  std::mutex* mutexes[] = {&b.ordersMutex,           &b.tradesMutex,      &b.tradeSummaryMutex,
                           &b.detailsMutex,          &b.positionsMutex,   &b.combinationDetailsMutex,
                           &b.combinationPositionsMutex, &b.fundMutex};
  // A thread of its own that this one does not wait for beyond the limit:
  // a mutex held across the post is released once the callback returns.
  auto got = std::make_shared<std::promise<void>>();
  std::future<void> done = got->get_future();
  std::vector<std::mutex*> all(std::begin(mutexes), std::end(mutexes));
  std::thread([got, all] {
    for (std::mutex* m : all) std::lock_guard<std::mutex> lock(*m);
    got->set_value();
  }).detach();
  if (done.wait_for(std::chrono::seconds(2)) != std::future_status::ready) g_blocked->push_back(code);
}

TEST_F(BookThreads, NoMessageIsPostedWhileTheBookHoldsAMutex) {
  std::vector<int> blocked;
  g_book = &book;
  g_blocked = &blocked;
  book.setMsgCallBack(&askTheBook);
  queried("tr_x", '0', 2, 100, 98, "q1");
  queried("tr_x", '1', 1, 100, 98, "q2");
  book.postAllPositions();
  CThostFtdcInvestorPositionCombineDetailField leg{};
  platform::copyText(leg.CombInstrumentID, kCombination);
  platform::copyText(leg.InstrumentID, "tr_a");
  platform::copyText(leg.TradeID, "q3");
  platform::copyText(leg.OpenDate, kYesterday);
  leg.Direction = '0';
  leg.TotalAmt = 1;
  book.addCombinationDetail(leg);
  tradeADay("d");
  EXPECT_TRUE(blocked.empty()) << "first blocked message " << blocked.front();
  book.setMsgCallBack(&BookCalculation::record);
}

TEST_F(BookThreads, QueryAnswersAndFundReadersBesideTheBookThread) {
  checkEachEvent = false;  // the answers land between the checker's two looks
  std::atomic<bool> done{false};
  // The front's thread answering a query again and again.
  std::thread queries([&] {
    for (int i = 0; !done.load(); ++i) {
      const std::string tradeId = "q" + std::to_string(i);
      CThostFtdcInvestorPositionCombineDetailField leg{};
      platform::copyText(leg.CombInstrumentID, kCombination);
      platform::copyText(leg.InstrumentID, i % 2 == 0 ? "tr_a" : "tr_b");
      platform::copyText(leg.TradeID, tradeId.c_str());
      platform::copyText(leg.OpenDate, kYesterday);
      platform::copyText(leg.ExchangeID, "DCE");
      leg.LegID = i % 2;
      leg.Direction = i % 2 == 0 ? '0' : '1';
      leg.HedgeFlag = '1';
      leg.TotalAmt = 1;
      book.addCombinationDetail(leg);
      CThostFtdcInvestorPositionDetailField d{};
      platform::copyText(d.InstrumentID, leg.InstrumentID);
      platform::copyText(d.TradeID, tradeId.c_str());
      platform::copyText(d.OpenDate, kYesterday);
      platform::copyText(d.ExchangeID, "DCE");
      d.Direction = leg.Direction;
      d.HedgeFlag = '1';
      d.TradeType = '4';
      d.Volume = 1;
      if (!book.holdsDetail(d)) book.addPositionDetail(&d, false);
      CThostFtdcInvestorPositionCombineDetailField found;
      book.findCombinationLeg(tradeId.c_str(), "DCE", kYesterday, found);
      book.addCombinationPositionVolume(kCombination, '0', 0);
    }
  });
  // The host reading funds and positions, and a funds re-query.
  std::thread readers([&] {
    CThostFtdcTradingAccountField account{};
    while (!done.load()) {
      book.applyDepositWithdraw(account);
      {
        std::lock_guard<std::mutex> lock(book.positionsMutex);
        std::vector<PositionSide*> sides;
        book.positions.listAllPositions(sides);
      }
      std::lock_guard<std::mutex> lock(book.fundMutex);
      volatile double value = book.fundBook.fund.LongMarketValue + book.fundBook.fund.ShortMarketValue;
      (void)value;
    }
  });
  for (int day = 0; day < 20; ++day) tradeADay("t" + std::to_string(day) + "_");
  done = true;
  queries.join();
  readers.join();
  expectInvariants();
  EXPECT_EQ(book.pendingCombinationMatches(), 0u);
}

}  // namespace
}  // namespace tradetest
