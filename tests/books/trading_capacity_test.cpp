// The host's questions before an order: the offset flag, the lots it can
// open at a price and the lots it can close, answered by the book alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <string>

#include "book_calculation_fixture.h"
#include "books/trade_calculate.h"
#include "calculation_records.h"
#include "platform/fixed_text.h"

namespace {

using calctest::instrument;

constexpr const char* kCombination = "SP tco_l1&tco_l2";

class TradingCapacity : public calctest::BookCalculation {
 protected:
  static void SetUpTestSuite() {
    // 6000 margin (0.1 by money at 60000) and 5 commission (50 by volume
    // over a volume multiple of 10) per lot.
    instrument("tco_plain", 1, 10);
    instrument("tco_side", 1, 10, 0, 0, "DCE", "tcs", '1', '1');
    instrument("tco_l1", 1, 10, 0, 0, "DCE", "tcl");
    instrument("tco_l2", 1, 10, 0, 0, "DCE", "tcl");
    instrument(kCombination, 1, 10, 0, 0, "DCE", "tcl", '3');
    instrument("tco_nocomm", 1, 10);
    calctest::pushDepth("tco_l1", 50100, 50000);
  }
  void SetUp() override {
    BookCalculation::SetUp();
    for (const char* id : {"tco_plain", "tco_side", "tco_l1", "tco_nocomm"}) {
      calctest::marginRate(section.c_str(), id, '1', 0.1, 0, 0.1, 0);
      if (std::string(id) != "tco_nocomm") calctest::commissionRate(section.c_str(), id, 0, 50, 0, 50, 0, 50);
    }
  }
  void setAvailable(double available) {
    std::lock_guard<std::mutex> lock(book.fundMutex);
    book.fundBook.fund.account.Available = available;
  }
  void held(const char* id, const char* exchange, char direction, char hedge, int position, int todayCloseable,
            int historyCloseable) {
    PositionSide* s = side(id, direction, position, todayCloseable, 0, 0, hedge);
    std::lock_guard<std::mutex> lock(book.positionsMutex);
    platform::copyText(s->ExchangeID, exchange);
    s->TodayCloseable = todayCloseable;
    s->HistoryCloseable = historyCloseable;
  }
  int maxOpen(char direction, const char* id, double price) {
    int out = -5;
    book.AccountInvestorOpenVolume('1', direction, id, &out, price);
    return out;
  }
};

TEST_F(TradingCapacity, OffsetFlagClosesTodayFirstWhereTheExchangeKeepsItApart) {
  const struct {
    const char* note;
    const char* exchange;
    char heldDirection, heldHedge;
    int position, todayCloseable, historyCloseable;
    char askHedge, askDirection;
    char flag;
  } cases[] = {
      {"SHFE long, sell", "SHFE", '0', '1', 7, 2, 5, '1', '1', '3'},
      {"SHFE, nothing closable today", "SHFE", '0', '1', 5, 0, 5, '1', '1', '1'},
      {"SHFE, every lot reserved by close orders", "SHFE", '0', '1', 5, 0, 0, '1', '1', '0'},
      {"INE short, buy", "INE", '1', '1', 1, 1, 0, '1', '0', '3'},
      {"DCE long, sell", "DCE", '0', '1', 7, 0, 7, '1', '1', '1'},
      {"DCE, every lot reserved", "DCE", '0', '1', 7, 0, 0, '1', '1', '0'},
      {"another hedge flag's record", "DCE", '0', '1', 7, 0, 7, '3', '1', '0'},
      {"a buy closes the short side, not held", "DCE", '0', '1', 7, 0, 7, '1', '0', '0'},
      {"no position left", "SHFE", '0', '1', 0, 2, 3, '1', '1', '0'},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string id = "tcf" + std::to_string(++n);
    held(id.c_str(), c.exchange, c.heldDirection, c.heldHedge, c.position, c.todayCloseable, c.historyCloseable);
    EXPECT_EQ(book.GetOffsetFlagByFilter(c.askHedge, c.askDirection, id.c_str()), c.flag) << c.note;
  }
  EXPECT_EQ(book.GetOffsetFlagByFilter('1', '1', "tcf_never"), '0');
  EXPECT_EQ(book.GetOffsetFlagByFilter('1', '1', nullptr), '0');
}

TEST_F(TradingCapacity, OpenVolumeIsTheAvailableFundsOverMarginAndCommissionPerLot) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* note;
    double available;
    char direction;
    const char* id;
    double price;
    int maxOpen;
  } cases[] = {
      {"100000 / 6005 = 16.65", 100000, '0', "tco_plain", 60000, 16},
      {"short side, its own rate pair", 100000, '1', "tco_plain", 60000, 16},
      {"less than one lot", 6004, '0', "tco_plain", 60000, 0},
      {"negative funds", -100000, '0', "tco_plain", 60000, 0},
      {"no commission rate", 100000, '0', "tco_nocomm", 60000, 0},
      {"unknown instrument", 100000, '0', "tco_none", 60000, 0},
      {"no price: no margin", 100000, '0', "tco_plain", 0, 0},
      {"quotient beyond an int", 1e15, '0', "tco_plain", 60000, std::numeric_limits<int>::max()},
      {"not a number", 100000, '0', "tco_plain", nan, 0},
      {"infinite price", 100000, '0', "tco_plain", std::numeric_limits<double>::infinity(), 0},
      {"a combination at its first leg's settlement (5005)", 100000, '0', kCombination, 1, 19},
  };
  for (const auto& c : cases) {
    setAvailable(c.available);
    EXPECT_EQ(maxOpen(c.direction, c.id, c.price), c.maxOpen) << c.note;
  }
}

TEST_F(TradingCapacity, TheSmallerSideOpensOnTheLargerSidesMargin) {
  setAvailable(100000);
  double oldLarger, newLarger, oldExtra, newExtra;
  book.brokerMarginSides.changePositionMargin("tcs", '0', oldLarger, newLarger, oldExtra, newExtra, 0, 25000);
  book.brokerMarginSides.changeOrderMargin("tcs", '0', oldExtra, newExtra, 0, 5000);
  book.brokerMarginSides.changePositionMargin("tcs", '1', oldLarger, newLarger, oldExtra, newExtra, 0, 10000);
  EXPECT_EQ(maxOpen('1', "tco_side", 60000), 19);  // (100000 + 20000) / 6005
  EXPECT_EQ(maxOpen('0', "tco_side", 60000), 16);  // the larger side gets no credit
  // Without the larger-side rule the totals give nothing.
  book.brokerMarginSides.changePositionMargin("cl", '0', oldLarger, newLarger, oldExtra, newExtra, 0, 90000);
  EXPECT_EQ(maxOpen('1', "tco_plain", 60000), 16);
}

TEST_F(TradingCapacity, CloseVolumesOfThePositionOrTheCombination) {
  held("tcc_rb", "SHFE", '0', '1', 5, 2, 3);
  CThostFtdcInvestorPositionCombineDetailField leg{};
  platform::copyText(leg.CombInstrumentID, kCombination);
  platform::copyText(leg.InstrumentID, "tco_l1");
  platform::copyText(leg.TradeID, "c1");
  leg.Direction = '0';
  leg.HedgeFlag = '1';
  leg.TotalAmt = 4;
  ASSERT_TRUE(book.addCombinationDetail(leg));
  const struct {
    const char* note;
    char direction;
    const char* id;
    int closeToday, close;
  } cases[] = {
      {"SHFE long, sell", '1', "tcc_rb", 2, 3},
      {"buy: the short side is not held", '0', "tcc_rb", 0, 0},
      {"never held", '1', "tcc_none", 0, 0},
      {"combination: only its closable volume", '1', kCombination, 0, 4},
      {"combination, other direction", '0', kCombination, 0, 0},
  };
  for (const auto& c : cases) {
    int today = -5, close = -5;
    book.AccountInvestorCloseVolume('1', c.direction, c.id, &today, &close);
    EXPECT_EQ(today, c.closeToday) << c.note;
    EXPECT_EQ(close, c.close) << c.note;
  }
}

TEST_F(TradingCapacity, OffsetAnswersAllThreeAndSkipsMissingOutputs) {
  setAvailable(100000);
  held("tco_plain", "SHFE", '0', '1', 5, 2, 3);
  int maxOpen = -5, today = -5, close = -5;
  book.AccountInvestorOffset('1', '1', "tco_plain", &maxOpen, &today, &close, 60000);
  EXPECT_EQ(maxOpen, 16);
  EXPECT_EQ(today, 2);
  EXPECT_EQ(close, 3);
  book.AccountInvestorOffset('1', '1', "tco_plain", nullptr, nullptr, nullptr, 60000);
  book.AccountInvestorOpenVolume('1', '1', "tco_plain", nullptr, 60000);
  book.AccountInvestorCloseVolume('1', '1', "tco_plain", nullptr, &close);
  EXPECT_EQ(close, 3);
  book.AccountInvestorOffset('1', '1', nullptr, &maxOpen, &today, &close, 60000);
  EXPECT_EQ(maxOpen + today + close, 0);
}

}  // namespace
