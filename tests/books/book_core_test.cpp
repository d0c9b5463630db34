#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ctp/operator_extension.h"
#include "books/trade_calculate.h"
#include "books/message_data.h"
#include "platform/fixed_text.h"

namespace {

struct Posted {
  int code;
  void* data;
  CThostFtdcRspInfoField rspInfo;
  bool isLast;
  std::string userId;
  std::string dataText;  // first bytes of the payload, read during the call
};

std::vector<Posted>* g_posted = nullptr;
CTradeCalculate* g_requeueBook = nullptr;  // queues one more event from inside the callback

void recordMessage(int code, std::intptr_t a, std::intptr_t b) {
  MessageData* message = reinterpret_cast<MessageData*>(a);
  Posted p{code, message->data, message->rspInfo, message->isLast, reinterpret_cast<const char*>(b), ""};
  if (message->data != nullptr && code == 1142) p.dataText.assign(static_cast<const char*>(message->data), 8);
  g_posted->push_back(p);
  delete message;
  if (g_requeueBook != nullptr) {
    CThostFtdcOrderActionField action{};
    std::memcpy(&action, "requeued", 8);
    g_requeueBook->queueBookEvent(BOOK_ORDER_ACTION_ERROR, copyBookPayload(action));
    g_requeueBook = nullptr;
  }
}

class BookCore : public ::testing::Test {
 protected:
  void SetUp() override {
    g_posted = &posted;
    book.setMsgCallBack(&recordMessage);
    book.setLoginIdentity("8001", "9999");
  }
  void TearDown() override { g_posted = nullptr; }

  void queueAction(const char* tag) {
    CThostFtdcOrderActionField action{};
    std::memcpy(&action, tag, 8);
    book.queueBookEvent(BOOK_ORDER_ACTION_ERROR, copyBookPayload(action));
  }

  std::vector<Posted> posted;
  CTradeCalculate book;
};

TEST_F(BookCore, EventsAreHandledInQueueOrderAndLaterOnesWaitForTheNextPass) {
  queueAction("action-1");
  queueAction("action-2");
  g_requeueBook = &book;
  book.processBookEvents();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].dataText, "action-1");
  EXPECT_EQ(posted[1].dataText, "action-2");
  EXPECT_EQ(book.queuedEvents(), 1u);
  book.processBookEvents();
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_EQ(posted[2].dataText, "requeued");
}

TEST_F(BookCore, OrderActionErrorReachesTheHostWithoutErrorPart) {
  queueAction("action-1");
  book.processBookEvents();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].code, 1142);
  EXPECT_NE(posted[0].data, nullptr);
  EXPECT_TRUE(posted[0].isLast);
  EXPECT_EQ(posted[0].rspInfo.ErrorID, 0);
  EXPECT_EQ(posted[0].userId, "8001");
  book.queueBookEvent(BOOK_ORDER_ACTION_ERROR, nullptr);  // no payload, no message
  book.processBookEvents();
  EXPECT_EQ(posted.size(), 1u);
}

struct AdjustCase {
  char sign;
  double expected;
};

class FundAdjust : public BookCore, public ::testing::WithParamInterface<AdjustCase> {};

TEST_P(FundAdjust, SignDecidesAndNothingIsPosted) {
  book.fundBook.fund.ExtFundAmount = 1000;
  ExtFundAdjustRecord adjust{};
  adjust.sign = GetParam().sign;
  adjust.amount = 250.5;
  book.queueBookEvent(BOOK_EXT_FUND_ADJUST, copyBookPayload(adjust));
  book.processBookEvents();
  EXPECT_DOUBLE_EQ(book.fundBook.fund.ExtFundAmount, GetParam().expected);
  EXPECT_TRUE(posted.empty());
}

INSTANTIATE_TEST_SUITE_P(Signs, FundAdjust,
                         ::testing::Values(AdjustCase{'1', 749.5}, AdjustCase{'0', 1250.5}, AdjustCase{'x', 1250.5}));

TEST_F(BookCore, EveryKindIsConsumedAndFreed) {
  // Every kind leaves the queue and frees its payload (the leak checker
  // watches), also with unterminated texts; only the order, trade and fund
  // events post.
  for (int kind = 0; kind <= 13; ++kind) {
    if (kind == BOOK_ORDER_ACTION_ERROR) continue;
    book.queueBookEvent(kind, copyBookPayload(std::string(1024, 'k').data(), 1024));
  }
  book.processBookEvents();
  EXPECT_EQ(book.queuedEvents(), 0u);
  const std::set<int> expected = {1126, 1130, 1131, 1132, 1133, 1136, 1137, 1165, 1167, 1170, 1176};
  for (const Posted& p : posted) EXPECT_EQ(expected.count(p.code), 1u) << p.code;
}

TEST_F(BookCore, DestructionFreesEventsStillQueued) {
  CTradeCalculate* other = new CTradeCalculate();
  other->queueBookEvent(BOOK_TRADE, copyBookPayload(CThostFtdcTradeField{}));
  other->queueBookEvent(99, copyBookPayload(std::string(64, 'x').data(), 64));
  delete other;
}

TEST_F(BookCore, PostMessageCopiesOnlyRealErrors) {
  CThostFtdcRspInfoField ok{};
  platform::copyText(ok.ErrorMsg, "fine");
  CThostFtdcRspInfoField bad{};
  bad.ErrorID = 3;
  platform::copyText(bad.ErrorMsg, "refused");
  book.postMessage(1158, &ok, nullptr, false);
  book.postMessage(1158, &bad, nullptr, true);
  book.postMessage(1158, nullptr, nullptr, true);
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_EQ(posted[0].rspInfo.ErrorID, 0);
  EXPECT_EQ(posted[0].rspInfo.ErrorMsg[0], '\0');
  EXPECT_FALSE(posted[0].isLast);
  EXPECT_EQ(posted[1].rspInfo.ErrorID, 3);
  EXPECT_STREQ(posted[1].rspInfo.ErrorMsg, "refused");
  EXPECT_EQ(posted[2].rspInfo.ErrorID, 0);
}

TEST_F(BookCore, WithoutCallbackNothingIsPosted) {
  book.setMsgCallBack(nullptr);
  queueAction("action-1");
  book.processBookEvents();
  book.postMessage(1136, nullptr, nullptr, true);
  EXPECT_TRUE(posted.empty());
}

TEST_F(BookCore, BoundCallbackSourceWins) {
  std::atomic<MsgCallBack> owner{nullptr};
  book.bindMsgCallBack(&owner);
  book.postMessage(1136, nullptr, nullptr, true);
  EXPECT_TRUE(posted.empty());
  owner.store(&recordMessage);
  book.postMessage(1136, nullptr, nullptr, true);
  EXPECT_EQ(posted.size(), 1u);
}

TEST_F(BookCore, PendingPostsKeepTheirOrder) {
  PendingPosts pending;
  int a = 0, b = 0;
  pending.add(1131, &a, false);
  pending.add(1136, &b, true);
  EXPECT_TRUE(posted.empty());
  pending.flush(book);
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].code, 1131);
  EXPECT_EQ(posted[0].data, &a);
  EXPECT_EQ(posted[1].code, 1136);
  EXPECT_TRUE(posted[1].isLast);
}

TEST_F(BookCore, StatisticsAccountFromTheLoginAnswer) {
  CThostFtdcRspUserLoginField answer{};
  platform::copyText(answer.UserID, "8001-long-user");
  book.setLoginAnswer(answer);
  book.setStatisticsAccount();
  EXPECT_STREQ(book.stats.account, "8001-long-user");
  EXPECT_STREQ(book.loginAnswerCopy().UserID, "8001-long-user");
}

OrderRecord* makeOrder(int front, int session, const char* ref, const char* instrument, const char* sysId,
                       int volume) {
  OrderRecord* r = new OrderRecord();
  r->order.FrontID = front;
  r->order.SessionID = session;
  platform::copyText(r->order.OrderRef, ref);
  platform::copyText(r->order.InstrumentID, instrument);
  platform::copyText(r->order.ExchangeID, "SHFE");
  platform::copyText(r->order.OrderSysID, sysId);
  r->order.VolumeTotalOriginal = volume;
  return r;
}

TEST_F(BookCore, OrderIndexes) {
  std::lock_guard<std::mutex> lock(book.ordersMutex);
  OrderRecord* first = makeOrder(1, 12, "000000000007", "rb1805", "", 3);
  EXPECT_TRUE(book.insertOrder(first));
  EXPECT_FALSE(book.insertOrderBySysId(first));  // no OrderSysID yet
  EXPECT_EQ(book.findOrder(1, 12, "000000000007", "rb1805"), first);
  EXPECT_EQ(book.ordersByInstrument["rb1805"].count("112000000000007"), 1u);

  OrderRecord* again = makeOrder(1, 12, "000000000007", "rb1805", "  123", 5);
  EXPECT_FALSE(book.insertOrder(again));  // contents copied over the held record
  delete again;
  EXPECT_EQ(first->order.VolumeTotalOriginal, 5);
  EXPECT_EQ(book.ordersByInstrument["rb1805"].size(), 1u);
  EXPECT_TRUE(book.insertOrderBySysId(first));
  EXPECT_EQ(book.findOrderBySysId("SHFE", "  123"), first);

  EXPECT_EQ(book.findOrder(1, 12, "", "rb1805"), nullptr);
  EXPECT_EQ(book.findOrder(1, 12, nullptr, "rb1805"), nullptr);
  EXPECT_EQ(book.findOrder(1, 12, "000000000007", nullptr), nullptr);
  EXPECT_EQ(book.findOrder(1, 12, "000000000007", "cu1805"), nullptr);
  EXPECT_EQ(book.findOrder(2, 12, "000000000007", "rb1805"), nullptr);
  EXPECT_EQ(book.findOrderBySysId("SHFE", ""), nullptr);
  EXPECT_EQ(book.findOrderBySysId(nullptr, "  123"), nullptr);
  EXPECT_EQ(book.findOrderBySysId("DCE", "  123"), nullptr);
}

TEST_F(BookCore, TradeContainers) {
  TradeRecord* trade = new TradeRecord();
  platform::copyText(trade->trade.InstrumentID, "rb1805");
  {
    std::lock_guard<std::mutex> lock(book.tradesMutex);
    book.addTradeRecord(trade);
    EXPECT_EQ(book.tradesByInstrument["rb1805"].size(), 1u);
  }
  std::lock_guard<std::mutex> lock(book.tradeSummaryMutex);
  TradeSummaryRecord* summary = new TradeSummaryRecord();
  platform::copyText(summary->InstrumentID, "rb1805");
  summary->Direction = '0';
  summary->OffsetFlag = '0';
  summary->HedgeFlag = '1';
  summary->Volume = 2;
  EXPECT_TRUE(book.insertTradeSummary(summary));
  TradeSummaryRecord* again = new TradeSummaryRecord(*summary);
  again->Volume = 4;
  EXPECT_FALSE(book.insertTradeSummary(again));
  delete again;
  EXPECT_EQ(book.findTradeSummary("rb1805", '0', '0', '1'), summary);
  EXPECT_EQ(summary->Volume, 4);
  EXPECT_EQ(book.findTradeSummary("rb1805", '1', '0', '1'), nullptr);
  EXPECT_EQ(book.findTradeSummary("cu1805", '0', '0', '1'), nullptr);
  EXPECT_EQ(book.findTradeSummary(nullptr, '0', '0', '1'), nullptr);
}

PositionDetailCopy* makeDetail(const char* openDate, const char* tradeId, char tradeType = '0', int volume = 1,
                               const char* comb = "") {
  PositionDetailCopy* d = new PositionDetailCopy();
  platform::copyText(d->detail.InstrumentID, "rb1805");
  d->detail.Direction = '0';
  platform::copyText(d->detail.OpenDate, openDate);
  platform::copyText(d->detail.TradeID, tradeId);
  platform::copyText(d->detail.CombInstrumentID, comb);
  d->detail.TradeType = tradeType;
  d->detail.Volume = volume;
  return d;
}

std::vector<std::string> tradeIds(CTradeCalculate& book) {
  std::vector<std::string> ids;
  for (PositionDetailCopy* d : book.positionDetails["rb18050"]) ids.push_back(d->detail.TradeID);
  return ids;
}

class DetailBook : public BookCore {
 protected:
  void SetUp() override {
    BookCore::SetUp();
    std::lock_guard<std::mutex> lock(book.detailsMutex);
    for (PositionDetailCopy* d : {makeDetail("20180102", "20"), makeDetail("20180101", "300", '0', 0),
                                  makeDetail("20180101", "9", '4', 2, "SP a&b"), makeDetail("20180102", "100"),
                                  makeDetail("20180101", "301")})
      EXPECT_TRUE(book.pushDetail(d));
  }
};

TEST_F(DetailBook, KeptInDetailOrderAndEqualOnesRefused) {
  std::lock_guard<std::mutex> lock(book.detailsMutex);
  EXPECT_EQ(tradeIds(book), (std::vector<std::string>{"300", "301", "20", "100", "9"}));
  PositionDetailCopy* same = makeDetail("20180102", "100");
  EXPECT_FALSE(book.pushDetail(same));
  delete same;
  EXPECT_EQ(book.positionDetails["rb18050"].size(), 5u);
}

TEST_F(DetailBook, Lookups) {
  std::lock_guard<std::mutex> lock(book.detailsMutex);
  EXPECT_STREQ(book.getDetail("rb1805", '0', 2)->detail.TradeID, "20");
  EXPECT_EQ(book.getDetail("rb1805", '0', 5), nullptr);
  EXPECT_EQ(book.getDetail("rb1805", '0', -1), nullptr);
  EXPECT_EQ(book.getDetail("rb1805", '1', 0), nullptr);

  int index = 77;
  EXPECT_STREQ(book.findDetailByOpenDate("rb1805", '0', index, nullptr)->detail.TradeID, "301");
  EXPECT_EQ(index, 1);
  EXPECT_STREQ(book.findDetailByOpenDate("rb1805", '0', index, "20180102")->detail.TradeID, "20");
  EXPECT_EQ(index, 2);
  index = 77;
  EXPECT_EQ(book.findDetailByOpenDate("rb1805", '0', index, "20170101"), nullptr);
  EXPECT_EQ(index, 77);

  EXPECT_STREQ(book.findDetailByTradeId("rb1805", '0', "100", index)->detail.TradeID, "100");
  EXPECT_EQ(index, 3);
  EXPECT_EQ(book.findDetailByTradeId("rb1805", '0', "9", index), nullptr);  // combination-derived
  EXPECT_EQ(book.findDetailByTradeId("rb1805", '1', "9", index), nullptr);
}

TEST_F(DetailBook, NoVolumeLeftGivesMinusOne) {
  std::lock_guard<std::mutex> lock(book.detailsMutex);
  for (PositionDetailCopy* d : book.positionDetails["rb18050"]) d->detail.Volume = 0;
  int index = 5;
  EXPECT_EQ(book.findDetailByOpenDate("rb1805", '0', index, ""), nullptr);
  EXPECT_EQ(index, -1);
}

TEST(DetailOrder, Table) {
  struct Case {
    const char* aDate;
    const char* aId;
    char aType;
    const char* bDate;
    const char* bId;
    char bType;
    int expected;
  };
  for (const Case& c : {Case{"20180101", "1", '0', "20180101", "1", '0', 0},
                        Case{"20180101", "9", '0', "20180101", "10", '0', -1},
                        Case{"20180102", "1", '0', "20180101", "1", '0', 1},
                        Case{"20180101", "1", '4', "20180102", "1", '0', 1},
                        Case{"20180101", "ab", '0', "20180101", "aa", '0', 1}}) {
    PositionDetailCopy* a = makeDetail(c.aDate, c.aId, c.aType);
    PositionDetailCopy* b = makeDetail(c.bDate, c.bId, c.bType);
    EXPECT_EQ(comparePositionDetails(&a->detail, &b->detail), c.expected) << c.aId << " " << c.bId;
    EXPECT_EQ(comparePositionDetails(&b->detail, &a->detail), -c.expected);
    b->detail.Direction = '1';
    EXPECT_EQ(comparePositionDetails(&a->detail, &b->detail), -1);
    delete a;
    delete b;
  }
}

}  // namespace
