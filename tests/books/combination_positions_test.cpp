// Combination details and positions, and the settlement of a combination's
// other leg after a close took volume from one of its details. Invariants
// are checked after every event.
#include <gtest/gtest.h>

#include "books/combination_position.h"
#include "trading_book_fixture.h"

namespace tradetest {
namespace {

using calctest::instrument;
using calctest::marginRate;

// The leg lookup depends on this shape: a prefix, a space, then the two leg ids joined by an
// ampersand.
constexpr const char* kCombination = "SP tc_a&tc_b";

// Both legs of one combination trade share the trade id and open date and differ in leg id,
// instrument and direction. The volume goes into TotalAmt, the field that totals() reads back.
CThostFtdcInvestorPositionCombineDetailField combinationLeg(const char* leg, int legId, char direction, int volume,
                                                           const char* tradeId, const char* openDate = kYesterday,
                                                           const char* combination = kCombination) {
  CThostFtdcInvestorPositionCombineDetailField d{};
  platform::copyText(d.CombInstrumentID, combination);
  platform::copyText(d.InstrumentID, leg);
  platform::copyText(d.TradeID, tradeId);
  platform::copyText(d.OpenDate, openDate);
  platform::copyText(d.ExchangeID, "DCE");
  platform::copyText(d.InvestorID, "inv");
  d.LegID = legId;
  d.Direction = direction;
  d.HedgeFlag = '1';
  d.TotalAmt = volume;
  return d;
}

class CombinationBook : public TradingBook {
 protected:
  // The combination itself has product class '3' and zero margin ratios; margin comes from its
  // legs, which are instruments of their own with ratio 0.1.
  static void SetUpTestSuite() {
    instrument("tc_a", 10, 10, 0.1, 0.1, "DCE", "tc");
    instrument("tc_b", 10, 10, 0.1, 0.1, "DCE", "tc");
    instrument(kCombination, 10, 10, 0, 0, "DCE", "tc", '3');
  }
  void SetUp() override {
    TradingBook::SetUp();
    // Gives a by-volume part of 10 x 7 / 10 = 7 a lot on either side, the 7 that appears in the
    // margins expected below.
    for (const char* id : {"tc_a", "tc_b"}) marginRate(section.c_str(), id, '1', 0.1, 7, 0.1, 7);
  }

  // Returns a copy made under the lock, so the caller holds no pointer into the book. When there
  // is no record the copy is an empty one, and a Position of 0 can mean either case.
  CombinationPosition position(char direction) {
    std::lock_guard<std::mutex> lock(book.combinationPositionsMutex);
    const CombinationPosition* p = book.findCombinationPosition(kCombination, direction);
    return p != nullptr ? *p : CombinationPosition();
  }
  // Keeps the order of the book's list and includes details that are down to zero, so an expected
  // {0, 3} means a used-up detail followed by an untouched one.
  std::vector<int> totals(const char* leg) {
    std::vector<int> out;
    std::lock_guard<std::mutex> lock(book.combinationDetailsMutex);
    for (const auto* d : book.combinationDetails)
      if (std::string(d->InstrumentID) == leg) out.push_back(d->TotalAmt);
    return out;
  }
  // Buys the combination (first leg long, second short) with its two leg
  // trades, as the front reports a combination order's fills.
  void buyCombination(const char* ref, const char* sysId, int volume, const char* firstTrade, const char* secondTrade,
                      const char* combination = kCombination, const char* firstLeg = "tc_a",
                      const char* secondLeg = "tc_b") {
    // The order report comes first, and both leg trades repeat its sysId and carry trade type '4'.
    // That ties them to the combination order, although each trade names only its leg.
    deliver(orderReport(OrderSpec{combination, ref, '0', '0', volume, 10, '3', sysId}));
    TradeSpec first{firstLeg, firstTrade, '0', '0', volume, 50, "DCE", sysId, '4'};
    deliver(tradeReport(first));
    TradeSpec second{secondLeg, secondTrade, '1', '0', volume, 40, "DCE", sysId, '4'};
    deliver(tradeReport(second));
  }
};

// The position counts the details of leg 0 alone: 2 + 3 = 5. The detail of leg 1 is accepted but
// posts no message and adds no volume, otherwise each combination would count twice.
TEST_F(CombinationBook, FirstLegsSumIntoOnePositionPerDirection) {
  std::size_t from = mark();
  EXPECT_TRUE(book.addCombinationDetail(combinationLeg("tc_a", 0, '0', 2, "1")));
  EXPECT_TRUE(book.addCombinationDetail(combinationLeg("tc_a", 0, '0', 3, "2")));
  EXPECT_EQ(codesFrom(from), (std::vector<int>{MSG_COMBINATION_POSITION, MSG_COMBINATION_POSITION}));
  from = mark();
  EXPECT_TRUE(book.addCombinationDetail(combinationLeg("tc_b", 1, '1', 2, "1")));
  EXPECT_TRUE(codesFrom(from).empty());
  CombinationPosition p = position('0');
  EXPECT_EQ(p.Position, 5);
  EXPECT_EQ(p.Closeable, 5);
  EXPECT_EQ(p.HedgeFlag, '1');
  EXPECT_STREQ(p.ExchangeID, "DCE");
  EXPECT_STREQ(p.InvestorID, "inv");
  // Sold as well: a second record.
  EXPECT_TRUE(book.addCombinationDetail(combinationLeg("tc_a", 0, '1', 1, "3")));
  EXPECT_EQ(position('1').Position, 1);
  EXPECT_EQ(position('0').Position, 5);
  // A detail answered again is kept once and counted once.
  EXPECT_FALSE(book.addCombinationDetail(combinationLeg("tc_a", 0, '0', 2, "1")));
  EXPECT_EQ(position('0').Position, 5);
  expectInvariants();
}

// The details are added out of order on purpose, so that the results show how the lookup chooses
// and not just which detail was added first.
TEST_F(CombinationBook, LookupsOverTheDetails) {
  book.addCombinationDetail(combinationLeg("tc_a", 0, '0', 2, "8", "20240101"));
  book.addCombinationDetail(combinationLeg("tc_a", 0, '0', 2, "7", "20240101"));
  book.addCombinationDetail(combinationLeg("tc_a", 0, '0', 2, "9", "20231228"));
  book.addCombinationDetail(combinationLeg("tc_b", 1, '1', 2, "7", "20240101"));
  {
    std::lock_guard<std::mutex> lock(book.combinationDetailsMutex);
    // Trade 9 was added last of the three but has the earliest open date, so it wins over 8 and 7.
    // Asking for 3 finds nothing: no single detail holds that much, and volumes aren't added up
    // across details.
    const auto* oldest = book.findCombinationLegForMatch("tc_a", '0', '1', 2, kCombination);
    ASSERT_NE(oldest, nullptr);
    EXPECT_STREQ(oldest->TradeID, "9");
    EXPECT_EQ(book.findCombinationLegForMatch("tc_a", '0', '1', 3, kCombination), nullptr);
  }
  // Same open date as trade 9, so the lower trade id now decides.
  book.addCombinationDetail(combinationLeg("tc_a", 0, '0', 2, "6", "20231228"));
  {
    std::lock_guard<std::mutex> lock(book.combinationDetailsMutex);
    EXPECT_STREQ(book.findCombinationLegForMatch("tc_a", '0', '1', 2, kCombination)->TradeID, "6");
  }
  CThostFtdcInvestorPositionCombineDetailField found{};
  // Trade 7 exists for both legs, and the leg isn't part of the key. The result is copied into
  // found, so no lock is held here.
  ASSERT_TRUE(book.findCombinationLeg("7", "DCE", "20240101", found));
  EXPECT_STREQ(found.InstrumentID, "tc_a");  // the first of the list
  EXPECT_FALSE(book.findCombinationLeg("7", "SHFE", "20240101", found));
  // The output buffer is written only on a match. A caller has to set it beforehand to tell the
  // two outcomes apart.
  char combination[31] = "untouched";
  book.findCombinationOfDetail("20231228", "9", "DCE", combination);
  EXPECT_STREQ(combination, kCombination);
  platform::copyText(combination, "untouched");
  book.findCombinationOfDetail("20231228", "10", "DCE", combination);
  EXPECT_STREQ(combination, "untouched");

  // Four first-leg details of 2 lots make 8, and the added 3 bring both Position and Closeable to
  // 11.
  book.addCombinationPositionVolume(kCombination, '0', 3);
  book.addCombinationPositionVolume(kCombination, '1', 3);  // none held: nothing made
  EXPECT_EQ(position('0').Position, 11);
  EXPECT_EQ(position('0').Closeable, 11);
  EXPECT_EQ(position('1').Position, 0);
}

// An index of -1 means that the instrument isn't a leg of the combination.
struct LegCase {
  const char* combination;
  const char* instrument;
  int index;
};

TEST(CombinationIds, LegIndexAndInstrumentClass) {
  // Without the space or the ampersand there are no legs to compare, and leg ids are compared with
  // their case.
  const LegCase cases[] = {
      {"SP a&b", "a", 0}, {"SP a&b", "b", 1}, {"SP a&b", "c", -1}, {"SPa&b", "a", -1},
      {"SP ab", "ab", -1}, {"", "a", -1},    {"SP a&b", "A", -1},
  };
  for (const LegCase& c : cases)
    EXPECT_EQ(CTradeCalculate::legIndexOf(c.combination, c.instrument), c.index) << c.combination << " " << c.instrument;
  EXPECT_EQ(CTradeCalculate::legIndexOf(nullptr, "a"), -1);
  // This test has no fixture, so it stores the instruments itself and passes when run alone.
  instrument(kCombination, 10, 10, 0, 0, "DCE", "tc", '3');
  instrument("tc_a", 10, 10, 0.1, 0.1, "DCE", "tc");
  // Unlike the leg ids above, the combination id is recognised in another case than it was stored
  // in.
  EXPECT_TRUE(CTradeCalculate::isCombinationInstrument("sp tc_a&tc_b"));
  EXPECT_FALSE(CTradeCalculate::isCombinationInstrument("tc_a"));
  EXPECT_FALSE(CTradeCalculate::isCombinationInstrument("tc_none"));
  EXPECT_FALSE(CTradeCalculate::isCombinationInstrument(nullptr));
}

// One fill gives each leg a combination detail, but the combination position counts 2 lots, not 4.
TEST_F(CombinationBook, LegTradesOfACombinationOrderBookTheCombination) {
  buyCombination("1", "900", 2, "11", "12");
  EXPECT_EQ(position('0').Position, 2);
  EXPECT_EQ(position('0').Closeable, 2);
  EXPECT_EQ(totals("tc_a"), (std::vector<int>{2}));
  EXPECT_EQ(totals("tc_b"), (std::vector<int>{2}));
  const std::vector<PositionDetailCopy> first = detailsOf("tc_a", '0');
  ASSERT_EQ(first.size(), 1u);
  EXPECT_STREQ(first[0].detail.CombInstrumentID, kCombination);
  EXPECT_DOUBLE_EQ(first[0].detail.Margin, 14);  // only the by-volume part: 10 x 7 / 10 x 2
  EXPECT_DOUBLE_EQ(first[0].detail.ExchMargin, 0);
  const std::vector<PositionDetailCopy> second = detailsOf("tc_b", '1');
  EXPECT_DOUBLE_EQ(second[0].detail.Margin, 94);  // (7 + 0.1 x 40 x 10) x 2
  EXPECT_DOUBLE_EQ(second[0].detail.ExchMargin, 80);
  // The combination volume of a side is kept on the first leg alone, so the second leg shows 0
  // although its lots belong to the combination too.
  const PositionSide a = sideOf("tc_a", '0');
  EXPECT_EQ(a.CombTodayVolume, 2);
  EXPECT_DOUBLE_EQ(a.CombTodayAvgPrice, 50);
  EXPECT_EQ(sideOf("tc_b", '1').CombTodayVolume, 0);
}

// Each round buys back one lot of the second leg. One lot of tc_a then has no partner any more and
// moves from the combination detail to an ordinary one.
TEST_F(CombinationBook, ClosingTheSecondLegMakesTheFirstLegsLotsOrdinary) {
  buyCombination("1", "900", 2, "11", "12");
  for (int round = 0; round < 2; ++round) {
    TradeSpec close{"tc_b", round == 0 ? "13" : "14", '0', '1', 1, 41};
    const OrderSpec order = placeClose(close);
    // Taken after placeClose, so the messages of placing the order aren't in the expected list.
    // The last two codes belong to filled(), which the first-leg test below doesn't call.
    std::size_t from = mark();
    deliver(tradeReport(close));
    filled(order);
    EXPECT_EQ(codesFrom(from),
              (std::vector<int>{MSG_ORDER, MSG_TRADE, MSG_TRADE_SUMMARY, MSG_COMBINATION_POSITION, MSG_POSITION_DETAIL,
                                MSG_POSITION, MSG_TRADING_ACCOUNT, MSG_STATISTICS, MSG_POSITION_DETAIL,
                                MSG_POSITION_DETAIL, MSG_POSITION, MSG_TRADING_ACCOUNT, MSG_ORDER,
                                MSG_TRADING_ACCOUNT}));
    // 1 after the first round and 0 after the second. Two details are expected both times: the
    // combination one stays in the list at volume 0, and the ordinary one grows from 1 to 2 under
    // the same trade id.
    const int left = 1 - round;
    EXPECT_EQ(position('0').Position, left);
    EXPECT_EQ(position('0').Closeable, left);
    const std::vector<PositionDetailCopy> first = detailsOf("tc_a", '0');
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].detail.TradeType, '0');  // ordinary ones come first
    EXPECT_STREQ(first[0].detail.TradeID, "11");
    EXPECT_STREQ(first[0].detail.CombInstrumentID, "");
    EXPECT_EQ(first[0].detail.Volume, 1 + round);
    EXPECT_EQ(first[1].detail.TradeType, '4');
    EXPECT_EQ(first[1].detail.Volume, left);
    // The total Position stays at 2 because the lots only change their kind. After the first round
    // the Margin is 57, the amount of the one ordinary lot; the combination lot still held adds
    // nothing to it.
    const PositionSide a = sideOf("tc_a", '0');
    EXPECT_EQ(a.CombTodayVolume, left);
    EXPECT_EQ(a.Position, 2);
    // The ordinary lots are margined in full at 50: (7 + 50) each.
    EXPECT_DOUBLE_EQ(a.Margin, 57.0 * (1 + round));
    EXPECT_EQ(totals("tc_a"), (std::vector<int>{left}));
    EXPECT_EQ(totals("tc_b"), (std::vector<int>{left}));
  }
  // A close that found its partner leg must leave no match waiting.
  EXPECT_EQ(book.pendingCombinationMatches(), 0u);
}

// The mirror case. No MSG_POSITION follows the two details here, in line with the second leg's
// combination volume, which is 0 before and after.
TEST_F(CombinationBook, ClosingTheFirstLegMakesTheSecondLegsLotsOrdinary) {
  buyCombination("1", "900", 2, "11", "12");
  TradeSpec close{"tc_a", "13", '1', '1', 1, 51};
  placeClose(close);
  const std::size_t from = mark();
  deliver(tradeReport(close));
  EXPECT_EQ(codesFrom(from),
            (std::vector<int>{MSG_ORDER, MSG_TRADE, MSG_TRADE_SUMMARY, MSG_COMBINATION_POSITION, MSG_POSITION_DETAIL, MSG_POSITION,
                              MSG_TRADING_ACCOUNT, MSG_STATISTICS, MSG_POSITION_DETAIL, MSG_POSITION_DETAIL,
                              MSG_TRADING_ACCOUNT}));
  EXPECT_EQ(sideOf("tc_a", '0').CombTodayVolume, 1);  // the close itself lowered it
  EXPECT_EQ(sideOf("tc_b", '1').CombTodayVolume, 0);
  const std::vector<PositionDetailCopy> second = detailsOf("tc_b", '1');
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].detail.TradeType, '0');
  EXPECT_EQ(second[0].detail.Volume, 1);
  EXPECT_EQ(second[1].detail.Volume, 1);
  EXPECT_EQ(position('0').Position, 1);
}

// Closing 2 lots uses up the whole first combination and leaves the second at 3. Spreading the
// close over both would give other totals with the same sum.
TEST_F(CombinationBook, OnlyCombinationDetailsOfTheClosedVolumeShrink) {
  buyCombination("1", "900", 2, "11", "12");
  buyCombination("2", "901", 3, "21", "22");
  closeThrough(TradeSpec{"tc_b", "31", '0', '1', 2, 41});
  EXPECT_EQ(totals("tc_a"), (std::vector<int>{0, 3}));
  EXPECT_EQ(totals("tc_b"), (std::vector<int>{0, 3}));
  EXPECT_EQ(position('0').Position, 3);
  EXPECT_EQ(sideOf("tc_a", '0').CombTodayVolume, 3);
}

TEST_F(CombinationBook, ACombinationsOwnCloseTakesNoClosableVolumeTwice) {
  buyCombination("1", "900", 2, "11", "12");
  // Closeable drops from 2 to 1 with the order, while Position waits for the trade.
  deliver(orderReport(OrderSpec{kCombination, "2", '1', '1', 1, 10, '3', "902"}));
  EXPECT_EQ(position('0').Closeable, 1);  // reserved by the order
  // Bound to the closing order by sysId 902. It lowers Position but must leave Closeable alone,
  // since taking the lot again would give 0.
  TradeSpec leg{"tc_a", "13", '1', '1', 1, 51, "DCE", "902", '4'};
  deliver(tradeReport(leg));
  EXPECT_EQ(position('0').Position, 1);
  EXPECT_EQ(position('0').Closeable, 1);
}

// A final argument of '1' sets MaxMarginSideAlgorithm on all three instruments. They have a
// product id of their own, which keeps them apart from the "tc" instruments of the suite.
TEST_F(CombinationBook, UnderTheLargerSideRuleTheSettledLegStaysInItsMarginSideBook) {
  instrument("tc_la", 10, 10, 0.1, 0.1, "DCE", "tcl", '1', '1');
  instrument("tc_lb", 10, 10, 0.1, 0.1, "DCE", "tcl", '1', '1');
  instrument("SP tc_la&tc_lb", 10, 10, 0, 0, "DCE", "tcl", '3', '1');
  for (const char* id : {"tc_la", "tc_lb"}) marginRate(section.c_str(), id, '1', 0.1, 7, 0.1, 7);
  // Each step is checked against the margin-side books by the invariants.
  buyCombination("1", "910", 2, "11", "12", "SP tc_la&tc_lb", "tc_la", "tc_lb");
  // This close makes one lot of tc_la ordinary. The next close takes exactly that lot, so of the 2
  // bought, one combination lot remains.
  closeThrough(TradeSpec{"tc_lb", "13", '0', '1', 1, 41});
  closeThrough(TradeSpec{"tc_la", "14", '1', '1', 1, 51});
  // The close took the lot made ordinary first.
  EXPECT_EQ(sideOf("tc_la", '0').CombTodayVolume, 1);
  EXPECT_EQ(sideOf("tc_la", '0').Position, 1);
}

}  // namespace
}  // namespace tradetest
