// The post-login query chain through the exports: its messages in order,
// and what it leaves in the reference books and the account book.
#include <cfloat>
#include <cstring>
#include <set>
#include <string>

#include "book_invariants.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/trade_calculate.h"
#include "callback_fixture.h"
#include "gateway/dealbridge_api.h"
#include "requests.h"

namespace callbacktest {
namespace {

// The chain's own messages: codes of its steps, and the closing (null)
// messages of the detail queries, whose booked records the books post.
std::vector<int> chainCodes(const std::vector<Message>& all) {
  static const std::set<int> steps = {MSG_INSTRUMENT, MSG_INVESTOR,      MSG_BROKER_TRADING_PARAMS,
                                      MSG_BANK,       MSG_TRADING_ACCOUNT, MSG_PARKED_ORDER,
                                      MSG_PARKED_ORDER_ACTION, MSG_NOTICE};
  std::vector<int> out;
  for (const Message& m : all) {
    const bool closing = (m.code == MSG_POSITION_DETAIL || m.code == MSG_COMBINATION_POSITION) && m.data == 0;
    if (steps.count(m.code) != 0 || closing) out.push_back(m.code);
  }
  return out;
}

CThostFtdcInvestorPositionDetailField detail(const char* tradeId, const char* openDate, int volume) {
  CThostFtdcInvestorPositionDetailField d{};
  platform::copyText(d.InstrumentID, "rb2405");
  platform::copyText(d.ExchangeID, "SHFE");
  platform::copyText(d.TradeID, tradeId);
  platform::copyText(d.OpenDate, openDate);
  d.Direction = '0';
  d.HedgeFlag = '1';
  d.Volume = volume;
  d.OpenPrice = 3750;
  d.LastSettlementPrice = 3790;
  d.Margin = 7000;
  return d;
}

CThostFtdcInvestorPositionCombineDetailField comboLeg(int leg, const char* instrument) {
  CThostFtdcInvestorPositionCombineDetailField c{};
  platform::copyText(c.OpenDate, "20231229");
  platform::copyText(c.ExchangeID, "DCE");
  platform::copyText(c.TradeID, "CT1");
  platform::copyText(c.ComTradeID, "C1");
  platform::copyText(c.InstrumentID, instrument);
  platform::copyText(c.CombInstrumentID, "SP m2405&m2409");
  c.Direction = '0';
  c.HedgeFlag = '1';
  c.TotalAmt = 3;
  c.LegID = leg;
  return c;
}

std::size_t heldDetails(CTradeCalculate& book) {
  std::lock_guard<std::mutex> lock(book.detailsMutex);
  std::size_t n = 0;
  for (const auto& entry : book.positionDetails) n += entry.second.size();
  return n;
}

std::size_t heldCombinationDetails(CTradeCalculate& book) {
  std::lock_guard<std::mutex> lock(book.combinationDetailsMutex);
  return book.combinationDetails.size();
}

TEST_F(CallbackTest, TheChainPostsItsMessagesInOrder) {
  ASSERT_EQ(login(), 1);
  settle();
  clearMessages();
  ASSERT_EQ(ReqQryInstrument(kUser), 0);
  settle();
  ASSERT_TRUE(session()->isReady());
  const std::vector<Message> all = messages();
  EXPECT_EQ(chainCodes(all),
            (std::vector<int>{MSG_INSTRUMENT, MSG_INSTRUMENT, MSG_INSTRUMENT, MSG_INSTRUMENT, MSG_INSTRUMENT,
                              MSG_INSTRUMENT, MSG_INVESTOR, MSG_BROKER_TRADING_PARAMS, MSG_BANK, MSG_TRADING_ACCOUNT,
                              MSG_COMBINATION_POSITION, MSG_PARKED_ORDER, MSG_PARKED_ORDER_ACTION,
                              MSG_POSITION_DETAIL, MSG_NOTICE}));
  const std::vector<Message> instruments = messages(MSG_INSTRUMENT);
  ASSERT_EQ(instruments.size(), 6u);
  for (std::size_t i = 0; i < instruments.size(); ++i) EXPECT_EQ(instruments[i].isLast, i == 5);
  EXPECT_STREQ(instruments[0].as<CThostFtdcInstrumentField>().InstrumentID, "rb2405");
  // Each record shown is the one stored in the instrument book.
  EXPECT_EQ(instruments[0].data, reinterpret_cast<std::intptr_t>(getDataInstrument().getInstrument("rb2405")));
  for (const Message& m : all) {
    EXPECT_EQ(m.errorId, 0) << m.code;
    EXPECT_EQ(m.userId, kUser);
  }
  // The exchange's margin ratios reached the instruments.
  EXPECT_DOUBLE_EQ(getDataInstrument().getInstrument("rb2405")->LongMarginRatio, 0.08);
  EXPECT_DOUBLE_EQ(getDataInstrument().getInstrument("IF2403")->ShortMarginRatio, 0.10);
  EXPECT_TRUE(qbtest::fundMatchesPositions(book()));
}

TEST_F(CallbackTest, ExchangeRatiosOfNoValueAreStoredAsZero) {
  CThostFtdcExchangeMarginRateField rate{};
  platform::copyText(rate.InstrumentID, "cu2405");
  rate.LongMarginRatioByMoney = DBL_MAX;
  rate.ShortMarginRatioByMoney = 0.11;
  control.qbsub_load_records(QBSUB_REQ_QRY_EXCHANGE_MARGIN_RATE, &rate, 1, sizeof rate, 0);
  loginAndRunChain();
  EXPECT_EQ(getDataInstrument().getInstrument("cu2405")->LongMarginRatio, 0);
  EXPECT_DOUBLE_EQ(getDataInstrument().getInstrument("cu2405")->ShortMarginRatio, 0.11);
}

TEST_F(CallbackTest, AnOptionLastInTheInstrumentListStillEndsIt) {
  CThostFtdcInstrumentField list[2] = {};
  platform::copyText(list[0].InstrumentID, "zc2405");
  platform::copyText(list[0].ProductID, "zc");
  list[0].ProductClass = '1';
  platform::copyText(list[1].InstrumentID, "zc2405-C-800");
  list[1].ProductClass = '5';
  control.qbsub_load_records(QBSUB_REQ_QRY_INSTRUMENT, list, 2, sizeof list[0], 0);
  loginAndRunChain();
  const std::vector<Message> instruments = messages(MSG_INSTRUMENT);
  ASSERT_EQ(instruments.size(), 2u);
  EXPECT_FALSE(instruments[0].isLast);
  EXPECT_EQ(instruments[1].data, 0);
  EXPECT_TRUE(instruments[1].isLast);
  EXPECT_EQ(getDataInstrument().getInstrument("zc2405-C-800"), nullptr);
}

TEST_F(CallbackTest, DetailsAskedForAgainAfterTheChainAreBookedOnce) {
  CThostFtdcInvestorPositionDetailField details[2] = {detail("1001", "20231228", 2), detail("1002", "20240102", 1)};
  control.qbsub_load_records(QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL, details, 2, sizeof details[0], 0);
  CThostFtdcInvestorPositionCombineDetailField legs[2] = {comboLeg(0, "m2405"), comboLeg(1, "m2409")};
  control.qbsub_load_records(QBSUB_REQ_QRY_INVESTOR_POSITION_COMBINE_DETAIL, legs, 2, sizeof legs[0], 0);
  loginAndRunChain();
  EXPECT_EQ(heldDetails(book()), 1u);  // today's comes from the trades
  EXPECT_EQ(heldCombinationDetails(book()), 2u);
  FundRecord before;
  {
    std::lock_guard<std::mutex> lock(book().fundMutex);
    before = book().fundBook.fund;
  }
  EXPECT_TRUE(qbtest::fundMatchesPositions(book()));

  clearMessages();
  ASSERT_EQ(ReqQryInvestorPositionDetail(kUser), 0);
  settle();
  EXPECT_TRUE(qbtest::fundMatchesPositions(book()));
  ASSERT_EQ(ReqQryInvestorPositionCombineDetail(kUser), 0);
  settle();
  EXPECT_TRUE(qbtest::fundMatchesPositions(book()));
  EXPECT_EQ(heldDetails(book()), 1u);
  EXPECT_EQ(heldCombinationDetails(book()), 2u);
  {
    std::lock_guard<std::mutex> lock(book().fundMutex);
    const FundRecord& after = book().fundBook.fund;
    EXPECT_EQ(after.Balance, before.Balance);
    EXPECT_EQ(after.account.Available, before.account.Available);
    EXPECT_EQ(after.account.CurrMargin, before.account.CurrMargin);
    EXPECT_EQ(after.account.PositionProfit, before.account.PositionProfit);
    EXPECT_EQ(after.LongMarketValue, before.LongMarketValue);
  }
  // Each query the host sent still ends with its closing message.
  const auto closings = messages();
  int detailEnds = 0, comboEnds = 0;
  for (const Message& m : closings) {
    detailEnds += m.code == MSG_POSITION_DETAIL && m.data == 0 && m.isLast;
    comboEnds += m.code == MSG_COMBINATION_POSITION && m.data == 0 && m.isLast;
  }
  EXPECT_EQ(detailEnds, 1);
  EXPECT_EQ(comboEnds, 1);
  // Nothing of the chain ran again.
  EXPECT_TRUE(messages(MSG_PARKED_ORDER).empty());
  EXPECT_TRUE(messages(MSG_NOTICE).empty());
}

TEST_F(CallbackTest, AHostQueryAfterTheChainRunsNoStepOfItAgain) {
  loginAndRunChain();
  control.qbsub_clear_requests();
  ASSERT_EQ(ReqQryInstrument(kUser), 0);
  settle();
  ASSERT_EQ(ReqQryParkedOrder(kUser), 0);
  settle();
  QbSubRequestRecord r;
  for (int kind : {QBSUB_REQ_QRY_EXCHANGE_MARGIN_RATE, QBSUB_REQ_QRY_INVESTOR, QBSUB_REQ_QRY_PARKED_ORDER_ACTION,
                   QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL, QBSUB_REQ_QRY_NOTICE})
    EXPECT_LT(control.qbsub_find_request(kind, 0, &r), 0) << kind;
}

}  // namespace
}  // namespace callbacktest
