#include <algorithm>
#include <string>

#include "books/field_text.h"
#include "books/instrument_book.h"
#include "books/market_data_store.h"
#include "gateway/order_request_texts.h"
#include "gateway/session_prices.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

namespace {
constexpr int kUnknownPiece = 1000;
constexpr int kNoLimitPiece = 100000;
constexpr int kLimitBandPiece = 500;

bool isExchange(const CThostFtdcInstrumentField* instrument, std::initializer_list<const char*> names) {
  if (instrument == nullptr) return false;
  const std::string exchange = fieldText(instrument->ExchangeID);
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return exchange == n; });
}

// The fields every order request shares (the caller sets the price rows).
CThostFtdcInputOrderField orderRecord(const CThostFtdcRspUserLoginField& login, const std::string& userId,
                                      const char* instrumentId, char direction, const char* combOffsetFlag,
                                      const char* combHedgeFlag) {
  CThostFtdcInputOrderField order{};
  platform::copyText(order.BrokerID, login.BrokerID);
  platform::copyText(order.InvestorID, userId.c_str());
  platform::copyText(order.InstrumentID, instrumentId);
  order.Direction = direction;
  platform::copyText(order.CombOffsetFlag, combOffsetFlag);
  platform::copyText(order.CombHedgeFlag, combHedgeFlag);
  order.VolumeCondition = '1';
  order.MinVolume = 1;
  order.ContingentCondition = '1';
  order.ForceCloseReason = '0';
  return order;
}
}  // namespace

using order_texts::formatOrderRef;

int CTraderSpi::sendOrderPieces(CThostFtdcInputOrderField& order, int volume, int piece) {
  if (volume < 1) return -1;
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  const std::string user = userId();
  int result = -1;
  int lastRef = 0;
  for (int remaining = volume; remaining > 0;) {
    const int lots = std::min(remaining, piece);
    remaining -= lots;
    order.VolumeTotalOriginal = lots;
    // The number taken here is this call's own: another thread placing
    // orders on the session moves the shared counter meanwhile.
    lastRef = nextOrderRef();
    formatOrderRef(order.OrderRef, lastRef);
    result = tradingApi.call([&](CThostFtdcTraderApi* api) { return api->ReqOrderInsert(&order, nextRequestId()); });
    log.line(log_text::kOrderRequest, user.c_str(), order.InstrumentID, order.Direction, order.CombOffsetFlag,
             order.CombHedgeFlag, lots, order.LimitPrice, order.OrderRef, login.SessionID, login.FrontID);
  }
  return result == 0 ? lastRef : -1;
}

int CTraderSpi::insertLimitOrder(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                                 const char* combHedgeFlag, char priceMode, int ticks, double limitPrice) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!order_texts::orderFits(instrumentId, combOffsetFlag, combHedgeFlag)) return -1;
  const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId);
  const double tick = instrument != nullptr ? instrument->PriceTick : 0;
  int piece = instrument != nullptr ? instrument->MaxLimitOrderVolume : kUnknownPiece;
  double price = limitPrice;
  if (priceMode != '0') {
    const bool buy = direction == '0';
    if (!(buy ? session_prices::ask(instrumentId, &price) : session_prices::bid(instrumentId, &price)))
      return kNoMarketPrice;
    if (!getMarketDataStore().checkPriceInBand(instrumentId, price)) return kNoMarketPrice;
    if (ticks != 0) {
      price += buy ? ticks * tick : -ticks * tick;
      double bound = 0;
      if (session_prices::marketBuy(instrumentId, &bound) && price > bound) price = bound;
      if (session_prices::marketSell(instrumentId, &bound) && price < bound) price = bound;
    }
  }
  CThostFtdcInputOrderField order =
      orderRecord(book.loginAnswerCopy(), userId(), instrumentId, direction, combOffsetFlag, combHedgeFlag);
  order.OrderPriceType = '2';
  order.LimitPrice = price;
  order.TimeCondition = '3';
  if (piece < 1) piece = kNoLimitPiece;
  return sendOrderPieces(order, volume, piece);
}

int CTraderSpi::insertFilterOrder(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                                  const char* combHedgeFlag, char contingentCondition, double limitPrice,
                                  double stopPrice) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!order_texts::orderFits(instrumentId, combOffsetFlag, combHedgeFlag)) return -1;
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  const std::string user = userId();
  CThostFtdcInputOrderField order = orderRecord(login, user, instrumentId, direction, combOffsetFlag, combHedgeFlag);
  order.OrderPriceType = '2';
  order.LimitPrice = limitPrice;
  order.VolumeTotalOriginal = volume;
  order.TimeCondition = '3';
  order.ContingentCondition = contingentCondition;
  order.StopPrice = stopPrice;
  order.IsAutoSuspend = 1;
  formatOrderRef(order.OrderRef, nextOrderRef());
  log.line(log_text::kOrderRequest, user.c_str(), order.InstrumentID, direction, order.CombOffsetFlag,
           order.CombHedgeFlag, volume, limitPrice, order.OrderRef, login.SessionID, login.FrontID);
  return tradingApi.call([&](CThostFtdcTraderApi* api) { return api->ReqOrderInsert(&order, nextRequestId()); });
}

int CTraderSpi::insertMarketOrder(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                                  const char* combHedgeFlag) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!order_texts::orderFits(instrumentId, combOffsetFlag, combHedgeFlag)) return -1;
  const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId);
  if (isExchange(instrument, {"CZCE", "DCE", "CFFEX"})) {
    CThostFtdcInputOrderField order =
        orderRecord(book.loginAnswerCopy(), userId(), instrumentId, direction, combOffsetFlag, combHedgeFlag);
    order.OrderPriceType = '1';
    order.TimeCondition = '1';
    order.IsAutoSuspend = 1;
    const int piece = instrument->MaxMarketOrderVolume < 1 ? kNoLimitPiece : instrument->MaxMarketOrderVolume;
    return sendOrderPieces(order, volume, piece);
  }
  double price = 0;
  if (instrument != nullptr && !session_prices::aggressive(instrumentId, direction, &price)) return -1;
  return insertLimitOrder(instrumentId, direction, combOffsetFlag, volume, combHedgeFlag, '0', 0, price);
}

int CTraderSpi::insertMarketOrderIfPriced(const char* instrumentId, char direction, const char* combOffsetFlag,
                                          int volume, const char* combHedgeFlag) {
  if (!hasTradingApi()) return kNoTradingApi;
  double price = 0;
  if (getDataInstrument().getInstrument(instrumentId) == nullptr || !session_prices::aggressive(instrumentId, direction, &price))
    return -1;
  return insertMarketOrder(instrumentId, direction, combOffsetFlag, volume, combHedgeFlag);
}

int CTraderSpi::insertMarketOrderInUpperOrLower(const char* instrumentId, char direction, const char* combOffsetFlag,
                                                int volume, const char* combHedgeFlag) {
  if (!hasTradingApi()) return kNoTradingApi;
  double price = 0;
  if (getDataInstrument().getInstrument(instrumentId) == nullptr || !session_prices::aggressive(instrumentId, direction, &price))
    return -1;
  int result = 0;
  for (int remaining = volume; remaining > 0; remaining -= kLimitBandPiece)
    result = insertLimitOrder(instrumentId, direction, combOffsetFlag, std::min(remaining, kLimitBandPiece),
                              combHedgeFlag, '0', 0, price);
  return result;
}
