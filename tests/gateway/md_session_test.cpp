// The market-data session through the exports against the substitute
// market-data library: message sequence and waits, subscriptions, depth
// records and the readers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "books/instrument_book.h"
#include "books/market_data_record.h"
#include "books/market_subscription.h"
#include "ctp/login_fields.h"
#include "ctp_substitute/control_client.h"
#include "gateway/dealbridge_api.h"
#include "gateway/library_names.h"
#include "platform/dynamic_library.h"
#include "platform/fixed_text.h"
#include "platform/time.h"

namespace {

struct MdMessage {
  int code;
  std::intptr_t a;
  std::intptr_t b;
  int64_t atMs;
  MarketDataRecord record;  // copy for 1246
};

std::mutex messagesMutex;
std::vector<MdMessage> messages;

void recordMd(int code, std::intptr_t a, std::intptr_t b) {
  MdMessage m{code, a, b, platform::wallMs(), {}};
  if (code == 1246) std::memcpy(&m.record, reinterpret_cast<const MarketDataRecord*>(a), sizeof m.record);
  std::lock_guard<std::mutex> lock(messagesMutex);
  messages.push_back(m);
}

std::vector<MdMessage> taken() {
  std::lock_guard<std::mutex> lock(messagesMutex);
  std::vector<MdMessage> out;
  out.swap(messages);
  return out;
}

std::vector<int> codes(const std::vector<MdMessage>& list) {
  std::vector<int> out;
  for (const MdMessage& m : list) out.push_back(m.code);
  return out;
}

void knowInstrument(const char* id, const char* exchange, char productClass) {
  CThostFtdcInstrumentField r{};
  platform::copyText(r.InstrumentID, id);
  platform::copyText(r.ExchangeID, exchange);
  r.ProductClass = productClass;
  r.VolumeMultiple = 10;
  r.PriceTick = 1;
  getDataInstrument().storeInstrument(&r);
}

CThostFtdcDepthMarketDataField depth(const char* id, double last) {
  CThostFtdcDepthMarketDataField d{};
  platform::copyText(d.InstrumentID, id);
  d.LastPrice = last;
  d.PreSettlementPrice = last;
  d.UpperLimitPrice = last * 1.1;
  d.LowerLimitPrice = last * 0.9;
  d.BidPrice1 = last - 1;
  d.AskPrice1 = last + 1;
  d.BidVolume1 = d.AskVolume1 = 3;
  d.Volume = 10;
  return d;
}

class MdSession : public ::testing::Test {
 protected:
  void SetUp() override {
    destroyAndQuit();
    static auto* lib = platform::DynamicLibrary::open(platform::executableDirectory() + mdLibraryName(1)).release();
    ASSERT_NE(lib, nullptr) << platform::DynamicLibrary::lastError();
    ASSERT_TRUE(control.bind(*lib));
    control.qbsub_reset();
    taken();
  }
  void TearDown() override {
    EXPECT_EQ(destroyAndQuit(), 0);
    EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_MD), 0);
  }
  void idle() { ASSERT_EQ(control.qbsub_wait_idle(10000), 1); }
  void loginMd() {
    setMsgCallBack(recordMd);
    ReqUserLoginMD(1, "tcp://127.0.0.1:41213", "U1", "pw", "9999", "", "");
    idle();
  }
  // The joined ids of the nth request of a kind ("" when there is none).
  std::string sent(int kind, int nth) {
    QbSubRequestRecord r{};
    if (control.qbsub_find_request(kind, nth, &r) < 0) return "";
    return reinterpret_cast<const char*>(r.record);
  }
  int sentCount(int kind) {
    int n = 0;
    while (!sent(kind, n).empty()) ++n;
    return n;
  }

  platform::ManualTime clock{1700000000000};
  platform::ScopedTimeSource useClock{clock};
  qbsub::Control control;
};

TEST_F(MdSession, ConnectAndLoginWaitFourSecondsBeforeTheLoginMessage) {
  loginMd();
  std::vector<MdMessage> list = taken();
  ASSERT_EQ(codes(list), (std::vector<int>{1248, 1025}));
  EXPECT_EQ(list[0].a, 1);
  EXPECT_EQ(list[0].b, 1);
  EXPECT_EQ(list[1].a, 1);
  EXPECT_EQ(list[1].b, 1);
  EXPECT_EQ(list[1].atMs - list[0].atMs, 4000);
  EXPECT_EQ(IsMDlogined(), 1);
  QbSubRequestRecord login{};
  ASSERT_GE(control.qbsub_find_request(QBSUB_MD_USER_LOGIN, 0, &login), 0);
  const auto* request = reinterpret_cast<const CThostFtdcReqUserLoginField*>(login.record);
  EXPECT_STREQ(request->UserID, "U1");
  EXPECT_STREQ(request->BrokerID, "9999");
  EXPECT_EQ(login.requestId, 0);

  control.qbsub_disconnect(QBSUB_SIDE_MD, nullptr, 0x1001);
  idle();
  list = taken();
  ASSERT_EQ(codes(list), std::vector<int>{1247});
  EXPECT_EQ(IsMDlogined(), 1);  // cleared only by a new session
}

TEST_F(MdSession, WithoutASessionTheExportsAnswerTheirNoSessionValues) {
  SetExPath(platform::executableDirectory().c_str());  // the gateway exists, its market-data session does not
  char ids[] = "ms_none1";
  EXPECT_EQ(SubscribeMarketData(ids, 1), 0);
  EXPECT_EQ(UnSubscribeMarketData(ids, 1), 0);
  EXPECT_EQ(IsMDlogined(), 0);
  setMDisSendMessage(1);
  CThostFtdcDepthMarketDataField d = depth("ms_none1", 10);
  PushMarketData(&d);
  EXPECT_EQ(getOneMarketData("ms_none1"), nullptr);
  EXPECT_EQ(getInstrumentUpper("ms_none1"), -1);
  EXPECT_EQ(getInstrumentLower("ms_none1"), -1);
  EXPECT_DOUBLE_EQ(getPriceFromMarketData("ms_none1", 'L'), 0);
  EXPECT_EQ(PriceIsOverflow("ms_none1", 1e9), 0);  // no record: every price is inside
}

TEST_F(MdSession, FrontListEndsAtItsFirstEmptyItem) {
  setMsgCallBack(recordMd);
  struct Case {
    const char* fronts;
    int registered;
  } cases[] = {
      {"tcp://127.0.0.1:1;tcp://127.0.0.1:2", 2},
      {"tcp://127.0.0.1:1;;tcp://127.0.0.1:2", 1},
      {"tcp://127.0.0.1:1;", 1},
      {"", 0},
      {nullptr, 0},
  };
  for (const Case& c : cases) {
    ReqUserLoginMD(1, c.fronts, "U1", "pw", "9999", "", "");
    EXPECT_EQ(control.qbsub_md_fronts(), c.registered) << (c.fronts != nullptr ? c.fronts : "null");
  }
  idle();
}

TEST_F(MdSession, RefusedLoginReportsFailure) {
  CThostFtdcRspInfoField err{};
  err.ErrorID = 3;
  control.qbsub_script_answer(QBSUB_MD_USER_LOGIN, nullptr, 0, 0, &err, 1);
  loginMd();
  std::vector<MdMessage> list = taken();
  ASSERT_EQ(codes(list), (std::vector<int>{1248, 1025}));
  EXPECT_EQ(list[1].b, 0);
  EXPECT_EQ(IsMDlogined(), 0);
}

TEST_F(MdSession, SubscriptionListsAreParsedAndSentOnce) {
  loginMd();
  struct Case {
    const char* list;
    int count;
    int result;
    const char* sent;  // "" when nothing is sent
  } cases[] = {
      {"rb2405;rb2405", 2, 0, "rb2405"},
      {"rb2405", 1, 0, ""},                     // already subscribed
      {"cu2405;m2405", 1, 0, "cu2405"},         // count 1: the first only
      {"m2405;;SR405", 3, 0, "m2405"},          // an empty item ends the list
      {"IF2403", 0, -8888, ""},
      {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA;sc2405", 2, 0, ""},  // 31 characters end it
      {"", 1, 0, ""},
  };
  for (const Case& c : cases) {
    control.qbsub_clear_requests();
    std::vector<char> text(c.list, c.list + std::strlen(c.list) + 1);
    EXPECT_EQ(SubscribeMarketData(text.data(), c.count), c.result) << c.list;
    EXPECT_EQ(sent(QBSUB_MD_SUBSCRIBE, 0), c.sent) << c.list;
  }
  EXPECT_EQ(SubscribeMarketData(nullptr, 1), 0);
  idle();
  std::vector<MdMessage> list = taken();
  int answers = 0;
  for (const MdMessage& m : list)
    if (m.code == 1245) answers += m.a == 0 && m.b == 1;
  EXPECT_EQ(answers, 3);
}

TEST_F(MdSession, CombinationSubscribesItsLegsAndGetsARecord) {
  loginMd();
  char spread[] = "SP rb2405&cu2405";
  EXPECT_EQ(getOneMarketData(spread), nullptr);
  EXPECT_EQ(SubscribeMarketData(spread, 1), 0);
  EXPECT_EQ(sent(QBSUB_MD_SUBSCRIBE, 0), "SP rb2405&cu2405;rb2405;cu2405");
  const MarketDataRecord* r = getOneMarketData(spread);
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->leg1, "rb2405");
  EXPECT_STREQ(r->leg2, "cu2405");
  idle();
  // The snapshots of both legs priced the combination from the own feed.
  std::map<std::string, double> last;
  CThostFtdcDepthMarketDataField row{};
  for (int i = 0; control.qbsub_table_record(QBSUB_TABLE_DEPTH, i, &row, sizeof row) > i; ++i)
    last[row.InstrumentID] = row.LastPrice;
  ASSERT_EQ(last.count("rb2405") + last.count("cu2405"), 2u);
  EXPECT_DOUBLE_EQ(r->depth.LastPrice, last["rb2405"] - last["cu2405"]);
  control.qbsub_clear_requests();
  EXPECT_EQ(UnSubscribeMarketData(spread, 1), 0);
  EXPECT_EQ(sent(QBSUB_MD_UNSUBSCRIBE, 0), "SP rb2405&cu2405");
  char leg[] = "rb2405";
  EXPECT_EQ(SubscribeMarketData(leg, 1), 0);
  EXPECT_EQ(sentCount(QBSUB_MD_SUBSCRIBE), 0);  // the legs stay subscribed
}

TEST_F(MdSession, FeedPricesTheCombinationAndReportsIt) {
  knowInstrument("ms_a1", "DCE", '1');
  knowInstrument("ms_b1", "DCE", '1');
  knowInstrument("SP ms_a1&ms_b1", "DCE", '3');
  CThostFtdcDepthMarketDataField legs[2] = {depth("ms_a1", 3600), depth("ms_b1", 3500)};
  legs[0].AskPrice1 = DBL_MAX;
  control.qbsub_load_records(QBSUB_TABLE_DEPTH, legs, 2, sizeof legs[0], 0);
  loginMd();
  setMDisSendMessage(1);
  char spread[] = "SP ms_a1&ms_b1";
  EXPECT_EQ(SubscribeMarketData(spread, 1), 0);
  idle();
  std::vector<MdMessage> depthMessages;
  for (const MdMessage& m : taken())
    if (m.code == 1246) depthMessages.push_back(m);
  // The second leg's snapshot prices the spread at 3600 - 3500.
  ASSERT_EQ(depthMessages.size(), 2u);
  EXPECT_STREQ(depthMessages[1].record.depth.InstrumentID, "SP ms_a1&ms_b1");
  EXPECT_DOUBLE_EQ(depthMessages[1].record.depth.LastPrice, 100);
  EXPECT_STREQ(depthMessages[1].record.depth.ExchangeID, "DCE");
  EXPECT_EQ(depthMessages[1].b, 0);
  EXPECT_DOUBLE_EQ(getOneMarketData(spread)->depth.LastPrice, 100);

  CThostFtdcDepthMarketDataField onlyA = depth("ms_a1", 3650);
  onlyA.AskPrice1 = DBL_MAX;
  control.qbsub_push(nullptr, QBSUB_PUSH_DEPTH, &onlyA, sizeof onlyA, nullptr);
  idle();
  EXPECT_DOUBLE_EQ(getOneMarketData(spread)->depth.LastPrice, 150);
  // The plain leg itself is not reported from the feed, and it stays out
  // of the pushed book.
  EXPECT_EQ(getOneMarketData("ms_a1"), nullptr);
  EXPECT_DOUBLE_EQ(getPriceFromMarketData("ms_a1", 'L'), 0.0);
}

TEST_F(MdSession, PushedRecordsAreStoredQueuedAndReported) {
  knowInstrument("ms_p1", "SHFE", '1');
  loginMd();
  char spread[] = "SP ms_p1&ms_p2";
  SubscribeMarketData(spread, 1);
  setMDisSendMessage(1);
  idle();
  taken();
  CThostFtdcDepthMarketDataField d = depth("ms_p1", 3600);
  d.AskPrice1 = DBL_MAX;
  d.AveragePrice = 36000;
  PushMarketData(&d);
  EXPECT_DOUBLE_EQ(d.AskPrice1, 0);  // the host's record is cleaned in place
  std::vector<MdMessage> list = taken();
  ASSERT_EQ(codes(list), (std::vector<int>{1246, 1246}));
  EXPECT_STREQ(list[0].record.depth.InstrumentID, "ms_p1");
  EXPECT_DOUBLE_EQ(list[0].record.depth.AskPrice1, 0);
  EXPECT_DOUBLE_EQ(list[0].record.depth.AveragePrice, 3600);
  EXPECT_EQ(list[0].record.VolumeMultiple, 10);
  EXPECT_STREQ(list[0].record.ExchangeID, "SHFE");
  EXPECT_STREQ(list[1].record.depth.InstrumentID, "SP ms_p1&ms_p2");
  const MarketDataRecord* stored = getOneMarketData("ms_p1");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->queued, 1);

  struct Case {
    char kind;
    double price;
  } kinds[] = {{'0', 3599}, {'1', 0}, {'L', 3600}, {'A', 3600}, {'U', 3600 * 1.1 - 1}, {'W', 3600 * 0.9 + 1},
               {'X', 0}};
  for (const Case& k : kinds) EXPECT_DOUBLE_EQ(getPriceFromMarketData("ms_p1", k.kind), k.price) << k.kind;
  EXPECT_DOUBLE_EQ(getPriceFromMarketData("", 'L'), 0);
  EXPECT_DOUBLE_EQ(getPriceFromMarketData(nullptr, 'L'), 0);
  EXPECT_EQ(PriceIsRight("ms_p1", 3600 * 1.2), 0);
  EXPECT_EQ(PriceIsOverflow("ms_p1", 3600 * 1.2), 1);
  EXPECT_EQ(PriceIsRight("ms_p1", 3600), 1);
  EXPECT_DOUBLE_EQ(getUpperLimitPrice("ms_p1"), 3600 * 1.1);
  EXPECT_DOUBLE_EQ(getLowerLimitPrice("ms_p1"), 3600 * 0.9);
  EXPECT_EQ(getInstrumentUpper("ms_p1"), 1);  // nothing offered
  EXPECT_EQ(getInstrumentLower("ms_p1"), 0);
  EXPECT_EQ(getInstrumentUpper(nullptr), -1);
  EXPECT_EQ(getInstrumentLower(""), 1);

  setMDisSendMessage(0);
  PushMarketData(&d);
  PushMarketData(nullptr);
  EXPECT_TRUE(taken().empty());
}

TEST_F(MdSession, BookSubscriptionsAndHostUnsubscription) {
  EXPECT_FALSE(market_subscription::subscribeForBook("rb2405"));  // no session
  loginMd();
  char rb[] = "rb2405";
  SubscribeMarketData(rb, 1);
  control.qbsub_clear_requests();
  EXPECT_FALSE(market_subscription::subscribeForBook("rb2405"));  // moved, already subscribed
  EXPECT_EQ(sentCount(QBSUB_MD_SUBSCRIBE), 0);
  EXPECT_TRUE(market_subscription::subscribeForBook("cu2405"));
  EXPECT_EQ(sent(QBSUB_MD_SUBSCRIBE, 0), "cu2405");
  EXPECT_FALSE(market_subscription::subscribeForBook("cu2405"));
  EXPECT_FALSE(market_subscription::subscribeForBook(std::string(31, 'c').c_str()));
  EXPECT_FALSE(market_subscription::subscribeForBook(nullptr));
  char both[] = "rb2405;cu2405";
  EXPECT_EQ(UnSubscribeMarketData(both, 2), 0);
  EXPECT_EQ(sentCount(QBSUB_MD_UNSUBSCRIBE), 0);  // the books keep them
  EXPECT_EQ(UnSubscribeMarketData(both, 0), -8888);
}

TEST_F(MdSession, LoginRenewsEverySubscription) {
  loginMd();
  char ids[] = "rb2405;cu2405";
  SubscribeMarketData(ids, 2);
  market_subscription::subscribeForBook("m2405");
  control.qbsub_disconnect(QBSUB_SIDE_MD, nullptr, 1);
  control.qbsub_clear_requests();
  control.qbsub_reconnect(QBSUB_SIDE_MD, nullptr);
  idle();
  EXPECT_EQ(sent(QBSUB_MD_SUBSCRIBE, 0), "cu2405;rb2405;m2405");
}

TEST_F(MdSession, RefusedRenewalIsRepeatedEverySecondUntilAccepted) {
  loginMd();
  char ids[] = "rb2405";
  SubscribeMarketData(ids, 1);
  control.qbsub_disconnect(QBSUB_SIDE_MD, nullptr, 1);
  control.qbsub_clear_requests();
  control.qbsub_refuse_next(QBSUB_MD_SUBSCRIBE, 2, -3);
  control.qbsub_reconnect(QBSUB_SIDE_MD, nullptr);
  idle();
  ASSERT_EQ(sentCount(QBSUB_MD_SUBSCRIBE), 3);
  QbSubRequestRecord last{};
  control.qbsub_find_request(QBSUB_MD_SUBSCRIBE, 2, &last);
  EXPECT_EQ(last.result, 0);
}

TEST_F(MdSession, RenewalStopsWhenTheFrontIsGone) {
  loginMd();
  char ids[] = "rb2405";
  SubscribeMarketData(ids, 1);
  control.qbsub_disconnect(QBSUB_SIDE_MD, nullptr, 1);
  control.qbsub_clear_requests();
  control.qbsub_refuse_next(QBSUB_MD_SUBSCRIBE, 1000, -1);
  control.qbsub_reconnect(QBSUB_SIDE_MD, nullptr);
  idle();
  EXPECT_EQ(sentCount(QBSUB_MD_SUBSCRIBE), 1);
}

TEST_F(MdSession, ReplacingTheSessionEndsAnEndlessRenewal) {
  loginMd();
  char ids[] = "rb2405";
  SubscribeMarketData(ids, 1);
  control.qbsub_disconnect(QBSUB_SIDE_MD, nullptr, 1);
  control.qbsub_refuse_next(QBSUB_MD_SUBSCRIBE, 1 << 30, -2);
  control.qbsub_reconnect(QBSUB_SIDE_MD, nullptr);
  QbSubRequestRecord fifth{};
  while (control.qbsub_find_request(QBSUB_MD_SUBSCRIBE, 4, &fifth) < 0) clock.advance(0);  // the renewal loops
  EXPECT_NE(CreateMDSpi(), nullptr);  // releases the old session
  EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_MD), 0);
  EXPECT_EQ(IsMDlogined(), 0);
  control.qbsub_refuse_next(QBSUB_MD_SUBSCRIBE, 0, 0);
}

TEST_F(MdSession, CreatedSessionHasNoInterfaceUntilReplaced) {
  setMsgCallBack(recordMd);
  ASSERT_NE(CreateMDSpi(), nullptr);
  char ids[] = "rb2405";
  EXPECT_EQ(SubscribeMarketData(ids, 1), -8888);
  EXPECT_EQ(UnSubscribeMarketData(ids, 1), -8888);
  EXPECT_EQ(IsMDlogined(), 0);
  EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_MD), 0);
  loginMd();
  EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_MD), 1);
  ReqUserLoginMD(1, "tcp://127.0.0.1:41213", "U1", "pw", "9999", "", "");
  EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_MD), 1);  // the old one went first
  EXPECT_EQ(ReqUserLoginMD(1, "tcp://x", std::string(16, 'u').c_str(), "pw", "9999", "", ""), 1);
  EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_MD), 0);  // never logged in under a cut UserID
}

}  // namespace
