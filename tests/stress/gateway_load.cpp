#include "gateway_load.h"

#include <cstdio>
#include <cstring>

#include "ctp/instrument_fields.h"
#include "ctp/market_data_fields.h"
#include "ctp/order_fields.h"
#include "books/host_message_code.h"
#include "gateway/dealbridge_api.h"
#include "host_inbox.h"
#include "platform/fixed_text.h"

namespace stress {
namespace {

constexpr const char* kFronts = "tcp://127.0.0.1:41205;tcp://127.0.0.1:41206";
// Flows are replayed in full after every login: they stay short.
constexpr int kPrivatePushesPerAccount = 30;
constexpr int kPublicPushes = 40;

const std::vector<const char*> kInstruments = {"rb2405", "cu2405", "m2405", "SR405", "IF2403", "sc2405", "zz9999"};

// Texts a careless or hostile host passes.
const std::string kLong(300, 'x');
const std::vector<const char*> kHostileTexts = {nullptr, "", "%s%s%n%x", "\xff\xfe\x80\x81", "../../..\\x",
                                                ";;;", "a;;b", "1234567890123", kLong.c_str()};

const std::vector<int> kChainKinds = {QBSUB_REQ_QRY_INSTRUMENT,
                                      QBSUB_REQ_QRY_EXCHANGE_MARGIN_RATE,
                                      QBSUB_REQ_QRY_INVESTOR,
                                      QBSUB_REQ_QRY_BROKER_TRADING_PARAMS,
                                      QBSUB_REQ_QRY_CONTRACT_BANK,
                                      QBSUB_REQ_QRY_ACCOUNTREGISTER,
                                      QBSUB_REQ_QRY_TRADING_ACCOUNT,
                                      QBSUB_REQ_QRY_INVESTOR_POSITION_COMBINE_DETAIL,
                                      QBSUB_REQ_QRY_PARKED_ORDER,
                                      QBSUB_REQ_QRY_PARKED_ORDER_ACTION,
                                      QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL,
                                      QBSUB_REQ_QRY_NOTICE};

template <std::size_t N>
void setText(char (&field)[N], const std::string& text) {
  platform::copyText(field, text.c_str());
}

}  // namespace

GatewayLoad::GatewayLoad(qbsub::Control& trader, qbsub::Control& md, int accounts) : trader_(trader), md_(md) {
  for (int i = 0; i < accounts; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "S%02d", i);
    accounts_.push_back(id);
  }
  oddIds_ = {"%s%s%n%x", "\xff\xfe\x80\x81", "../../..\\x"};
}

std::vector<std::string> GatewayLoad::userIds() const {
  std::vector<std::string> all = accounts_;
  // Hostile texts short enough for a UserID make sessions of their own.
  for (const char* text : kHostileTexts)
    if (text != nullptr && *text != '\0') all.push_back(text);
  return all;
}

const char* GatewayLoad::anyUserId(Worker& w) const {
  return w.chance(90) ? w.pick(accounts_).c_str() : w.pick(oddIds_).c_str();
}

int GatewayLoad::login(const std::string& userId, bool authenticated) {
  const char* fronts = userId == accounts_[0] ? "" : kFronts;  // the unreachable account
  if (authenticated)
    return ReqUserLoginAuth(1, fronts, userId.c_str(), "pw", "9999", "stress", "AUTH0001", "", 0, "123456",
                            "10.0.0.9", "AA-BB-CC-DD-EE-FF");
  return ReqUserLogin(1, fronts, userId.c_str(), "pw", "9999", "stress", "", "", 0);
}

void GatewayLoad::loginAll() {
  for (const std::string& id : accounts_) login(id, false);
}

void GatewayLoad::hostileLogin(Worker& w) {
  const char* userId = w.chance(50) ? w.pick(oddIds_).c_str() : w.pick(kHostileTexts);
  const char* fronts = w.chance(50) ? kFronts : w.pick(kHostileTexts);
  const int libraryType = w.below(12) - 3;
  if (w.chance(50))
    ReqUserLogin(libraryType, fronts, userId, w.pick(kHostileTexts), w.pick(kHostileTexts), w.pick(kHostileTexts),
                 w.pick(kHostileTexts), w.pick(kHostileTexts), static_cast<char>(w.below(3)));
  else
    ReqUserLoginAuth(libraryType, fronts, userId, w.pick(kHostileTexts), "9999", w.pick(kHostileTexts),
                     w.pick(kHostileTexts), "", 0, w.pick(kHostileTexts), w.pick(kHostileTexts),
                     w.pick(kHostileTexts));
}

void GatewayLoad::query(Worker& w, const char* userId) {
  using Query = int (*)(const char*);
  static const std::vector<Query> queries = {
      ReqQryOrder,           ReqQryTrade,           ReqQryInvestorPosition,
      ReqQryTradingAccount,  ReqQryInvestor,        ReqQryExchange,
      ReqQryInvestorPositionDetail,  ReqQryNotice,  ReqQryInvestorPositionCombineDetail,
      ReqQryContractBank,    ReqQryParkedOrder,     ReqQryParkedOrderAction,
      ReqQryBrokerTradingParams, ReqQryCFMMCTradingAccountKey, ReqSettlementInfoConfirm,
      ReqQrySettlementInfoConfirm};
  w.pick(queries)(userId);
}

void GatewayLoad::hostileQuery(Worker& w) {
  const char* userId = w.chance(70) ? anyUserId(w) : w.pick(kHostileTexts);
  switch (w.below(4)) {
    case 0: ReqQrySettlementInfo(userId, w.pick(kHostileTexts)); break;
    case 1: ReqQryExchangeRate(userId, w.pick(kHostileTexts), w.pick(kHostileTexts)); break;
    case 2: query(w, w.pick(kHostileTexts)); break;
    default: ReqQryTransferSerial(userId, w.pick(kHostileTexts), w.pick(kHostileTexts)); break;
  }
}

void GatewayLoad::pushToFront(Worker& w) {
  const std::string& account = w.pick(accounts_);
  const int n = ++serial_;
  char ref[16];
  std::snprintf(ref, sizeof ref, "%012d", 1 + w.below(40));
  const char* instrument = w.pick(kInstruments);
  switch (w.below(6)) {
    case 0:
    case 1: {
      if (privatePushes_++ >= kPrivatePushesPerAccount * static_cast<int>(accounts_.size())) return;
      CThostFtdcOrderField o{};
      setText(o.BrokerID, "9999");
      setText(o.InvestorID, account);
      setText(o.UserID, account);
      setText(o.InstrumentID, instrument);
      setText(o.OrderRef, ref);
      setText(o.ExchangeID, "SHFE");
      setText(o.OrderSysID, std::to_string(n));
      o.FrontID = 1;
      o.SessionID = 1 + w.below(20);
      o.OrderStatus = "0a35"[w.below(4)];
      o.VolumeTotalOriginal = 1 + w.below(5);
      o.VolumeTraded = w.below(o.VolumeTotalOriginal + 1);
      o.Direction = static_cast<char>('0' + w.below(2));
      o.CombOffsetFlag[0] = static_cast<char>('0' + w.below(4));
      o.LimitPrice = 3000 + w.below(100);
      trader_.qbsub_push(account.c_str(), QBSUB_PUSH_ORDER, &o, sizeof o, nullptr);
      break;
    }
    case 2: {
      if (privatePushes_++ >= kPrivatePushesPerAccount * static_cast<int>(accounts_.size())) return;
      CThostFtdcTradeField t{};
      setText(t.BrokerID, "9999");
      setText(t.InvestorID, account);
      setText(t.UserID, account);
      setText(t.InstrumentID, instrument);
      setText(t.OrderRef, ref);
      setText(t.ExchangeID, "SHFE");
      setText(t.TradeID, "T" + std::to_string(n));
      setText(t.OrderSysID, std::to_string(n));
      t.Direction = static_cast<char>('0' + w.below(2));
      t.OffsetFlag = static_cast<char>('0' + w.below(4));
      t.Volume = 1 + w.below(3);
      t.Price = 3000 + w.below(100);
      trader_.qbsub_push(account.c_str(), QBSUB_PUSH_TRADE, &t, sizeof t, nullptr);
      break;
    }
    case 3: {
      if (publicPushes_++ >= kPublicPushes) return;
      CThostFtdcInstrumentStatusField s{};
      setText(s.ExchangeID, "SHFE");
      setText(s.InstrumentID, instrument);
      s.InstrumentStatus = "0123456"[w.below(7)];
      setText(s.EnterTime, "09:30:00");
      trader_.qbsub_push(nullptr, QBSUB_PUSH_INSTRUMENT_STATUS, &s, sizeof s, nullptr);
      break;
    }
    case 4: {
      CThostFtdcRspInfoField error{};
      error.ErrorID = 1 + w.below(90);
      platform::copyText(error.ErrorMsg, "stress");
      trader_.qbsub_push(account.c_str(), QBSUB_PUSH_ERROR, nullptr, 0, &error);
      break;
    }
    default:
      trader_.qbsub_heartbeat_warning(QBSUB_SIDE_TRADER, w.chance(90) ? account.c_str() : nullptr, 1 + w.below(60));
      break;
  }
}

void GatewayLoad::marketData(Worker& w) {
  const char* instrument = w.pick(kInstruments);
  char ids[64];
  std::snprintf(ids, sizeof ids, "%s;%s", instrument, w.pick(kInstruments));
  switch (w.below(6)) {
    case 0: SubscribeMarketData(ids, 2); break;
    case 1: UnSubscribeMarketData(ids, 1 + w.below(2)); break;
    case 2: {
      CThostFtdcDepthMarketDataField d{};
      md_.qbsub_blank_depth(&d, instrument);
      setText(d.TradingDay, "20240102");
      setText(d.UpdateTime, "09:31:00");
      d.LastPrice = 3000 + w.below(200);
      d.UpperLimitPrice = 3150;
      d.LowerLimitPrice = 2850;
      d.Volume = w.below(1000);
      PushMarketData(&d);
      break;
    }
    case 3: {
      CThostFtdcDepthMarketDataField d{};
      md_.qbsub_blank_depth(&d, instrument);
      d.LastPrice = 3000 + w.below(200);
      md_.qbsub_push(nullptr, QBSUB_PUSH_DEPTH, &d, sizeof d, nullptr);
      break;
    }
    case 4: PushMarketData(nullptr); break;
    default: {
      // A hostile list, in a buffer of the host's own as the export may write to it.
      const char* text = w.pick(kHostileTexts);
      std::string list = text != nullptr ? text : "";
      list.push_back('\0');
      if (w.chance(50))
        SubscribeMarketData(&list[0], w.below(4) - 1);
      else
        UnSubscribeMarketData(&list[0], 1 + w.below(300));
      break;
    }
  }
}

void GatewayLoad::readBooks(Worker& w) {
  const char* instrument = w.chance(90) ? w.pick(kInstruments) : w.pick(kHostileTexts);
  const char* userId = anyUserId(w);
  int a = -7, b = -7, c = -7;
  switch (w.below(9)) {
    case 0:
      // The first login answer writes the day; after it the text only
      // changes with the day.
      if (loginAnswerSeen()) {
        const char* day = getHostDay();
        if (day != nullptr) (void)platform::fieldLength(*reinterpret_cast<const char(*)[9]>(day));
      }
      break;
    case 1: isForwardInstrument(instrument); break;
    case 2: {
      // Null for a product the book does not know.
      const char* near = getProductNearInstrument(w.chance(50) ? "rb" : w.pick(kHostileTexts));
      if (near != nullptr) (void)std::strlen(near);
      break;
    }
    case 3: getPriceFromMarketData(instrument, static_cast<char>('0' + w.below(8))); break;
    case 4:
      PriceIsRight(instrument, 3000);
      PriceIsOverflow(instrument, 9000);
      getUpperLimitPrice(instrument);
      getLowerLimitPrice(instrument);
      getInstrumentUpper(instrument);
      getInstrumentLower(instrument);
      IsMDlogined();
      break;
    case 5: getOneMarketData(instrument); break;
    case 6:
      GetOffsetFlagByFilter(userId, '1', '0', instrument);
      AccountInvestorOffset(userId, '1', '0', instrument, 3000, &a, &b, &c);
      AccountInvestorOpenVolume(userId, '1', '1', instrument, 3000, &a);
      AccountInvestorCloseVolume(userId, '1', '0', instrument, &b, &c);
      break;
    case 7: setParam1(userId, static_cast<char>(w.below(2))); break;
    default:
      ClearPosition(w.chance(50) ? nullptr : userId, 0, 0, 0);
      BackHand("S01;S02;;S03", instrument, 0, 0, 0);
      break;
  }
}

void GatewayLoad::insideCallback(int code, const char* userId) {
  if (code == MSG_HEARTBEAT_WARNING) ReqQryOrder(userId);
  // Now and then the host removes the account whose link just dropped,
  // from inside that account's own callback.
  if (code == MSG_FRONT_DISCONNECTED && ++disconnects_ % 5 == 0) destroyDealbridge(userId);
}

std::vector<Action> GatewayLoad::actions() {
  return {
      {"login", 10, [this](Worker& w) { login(w.pick(accounts_), w.chance(20)); }},
      {"hostile login", 3, [this](Worker& w) { hostileLogin(w); }},
      {"remove", 4, [this](Worker& w) { destroyDealbridge(anyUserId(w)); }},
      {"start chain", 6, [this](Worker& w) { ReqQryInstrument(anyUserId(w)); }},
      {"query", 20, [this](Worker& w) { query(w, anyUserId(w)); }},
      {"hostile query", 4, [this](Worker& w) { hostileQuery(w); }},
      {"front push", 10, [this](Worker& w) { pushToFront(w); }},
      {"link drop", 3,
       [this](Worker& w) {
         trader_.qbsub_disconnect(QBSUB_SIDE_TRADER, w.chance(90) ? w.pick(accounts_).c_str() : nullptr,
                                  0x1001 + w.below(4));
       }},
      {"link back", 4,
       [this](Worker& w) {
         trader_.qbsub_reconnect(QBSUB_SIDE_TRADER, w.chance(90) ? w.pick(accounts_).c_str() : nullptr);
       }},
      {"refusals", 2,
       [this](Worker& w) { trader_.qbsub_refuse_next(w.pick(kChainKinds), 1 + w.below(3), w.chance(50) ? -2 : -3); }},
      {"market data", 10, [this](Worker& w) { marketData(w); }},
      {"market link", 1,
       [this](Worker& w) {
         if (w.chance(50))
           md_.qbsub_disconnect(QBSUB_SIDE_MD, nullptr, 0x1001);
         else
           md_.qbsub_reconnect(QBSUB_SIDE_MD, nullptr);
       }},
      {"market login", 1,
       [](Worker& w) {
         // Rare: the new session waits out its login answer before it
         // subscribes again.
         if (w.chance(5)) ReqUserLoginMD(1, kFronts, "S01", "pw", "9999", "stress", "");
         setMDisSendMessage(static_cast<char>(w.chance(80)));
       }},
      {"readers", 8, [this](Worker& w) { readBooks(w); }},
      {"housekeeping", 1,
       [this](Worker&) {
         // The fronts record every request; a long run would fill memory.
         trader_.qbsub_clear_requests();
         md_.qbsub_clear_requests();
       }},
  };
}

}  // namespace stress
