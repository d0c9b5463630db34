// Clearing an account's positions with one call: every side, or only the
// sides in continuous trading, or those of a list of products.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/instrument_book.h"
#include "books/position_arithmetic.h"
#include "books/stored_prices.h"
#include "gateway/manager.h"
#include "gateway/session_prices.h"
#include "gateway/trader_spi.h"

namespace {
using session_prices::kLeastPrice;
constexpr char kContinuousTrading = '2';

// Lots a side closes with close-today (today) and with an ordinary close
// (other); false for a basis other than 0 (closable) and 1 (position).
bool closeVolumes(const PositionSide& side, int basis, int& today, int& other) {
  const bool keepsToday = isTodayPositionExchange(fieldText(side.ExchangeID).c_str());
  switch (basis) {
    case 0:
      today = keepsToday ? side.TodayCloseable : 0;
      other = keepsToday ? side.HistoryCloseable : side.HistoryCloseable + side.TodayCloseable;
      return true;
    case 1:
      today = keepsToday ? side.TodayPosition : 0;
      other = keepsToday ? side.Position - side.TodayPosition : side.Position;
      return true;
    default:
      return false;
  }
}

bool passesExchangeFilter(int filter, const CThostFtdcInstrumentField& instrument) {
  const std::string exchange = fieldText(instrument.ExchangeID);
  switch (filter) {
    case 1: return exchange != "CFFEX";
    case 2: return exchange == "CFFEX";
    case 3: return exchange == "SGX";
    case 4: return exchange == "HKEX";
    default: return true;
  }
}

// The product's last status as the status session heard it; without that
// session or an entry the product is not trading.
bool inContinuousTrading(const char* productId) {
  std::shared_ptr<Manager> manager = Manager::current();
  CTraderSpi* statusSession = manager ? manager->statusSession.load() : nullptr;
  char status = 0;
  return statusSession != nullptr && statusSession->getBook().findInstrumentStatus(productId, status) &&
         status == kContinuousTrading;
}

// The exchanges whose sides wait for continuous trading.
bool statusGated(const std::string& exchange) {
  return exchange == "CFFEX" || exchange == "SHFE" || exchange == "CZCE" || exchange == "DCE";
}

std::string clearingOrderKey(int frontId, int sessionId, int orderRef) {
  char key[48];
  std::snprintf(key, sizeof key, "%d%d%012d", frontId, sessionId, orderRef);
  return key;
}

std::vector<std::string> productList(const char* products) {
  std::vector<std::string> list;
  if (products == nullptr) return list;
  for (std::string rest = products;;) {
    const std::string::size_type comma = rest.find(',');
    std::string piece = rest.substr(0, comma);
    if (piece.empty()) break;
    list.push_back(piece);
    if (comma == std::string::npos) break;
    rest.erase(0, comma + 1);
  }
  return list;
}
}  // namespace

int CTraderSpi::ClearPosition(int basis, int priceMode, int exchangeFilter) {
  std::lock_guard<std::mutex> run(strategyMutex);
  for (const PositionSide& side : book.filledSideCopies()) {
    const std::string id = fieldText(side.InstrumentID);
    if (exchangeFilter != 0) {
      const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(id.c_str());
      if (instrument == nullptr || !passesExchangeFilter(exchangeFilter, *instrument)) continue;
    }
    int today = 0, other = 0;
    if (!closeVolumes(side, basis, today, other)) return -1;
    const char direction = oppositeDirection(side.Direction);
    const bool market = priceMode == 1;
    // The best price on the other side of the pushed book; other modes have none.
    const double price =
        priceMode == 0 ? storedPrice(id.c_str(), direction == '1' ? &CThostFtdcDepthMarketDataField::BidPrice1
                                                                  : &CThostFtdcDepthMarketDataField::AskPrice1)
                       : 0;
    if (!market && price < kLeastPrice) continue;
    const char hedge[2] = {side.HedgeFlag, '\0'};
    auto close = [&](const char* offset, int volume) {
      if (market)
        insertMarketOrderIfPriced(id.c_str(), direction, offset, volume, hedge);
      else
        insertLimitOrder(id.c_str(), direction, offset, volume, hedge, '0', 0, price);
    };
    if (today > 0 && isTodayPositionExchange(fieldText(side.ExchangeID).c_str())) close("3", today);
    if (other > 0) close("1", other);
  }
  return 0;
}

void CTraderSpi::placeClearingOrder(const std::function<int()>& place) {
  std::lock_guard<std::mutex> lock(clearingOrderKeysMutex);
  const int result = place();
  if (result <= 0 || result == kNoMarketPrice) return;
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  clearingOrderKeys.insert(clearingOrderKey(login.FrontID, login.SessionID, result));
}

int CTraderSpi::clearTradingSides(int basis, int priceMode, const SideFilter& pass) {
  std::lock_guard<std::mutex> run(strategyMutex);
  if (!isLoggedIn()) return 0;
  {
    // Orders of an earlier call still on their way: placing again would
    // close the same lots twice.
    std::lock_guard<std::mutex> lock(clearingOrderKeysMutex);
    if (!clearingOrderKeys.empty()) return 0;
  }
  for (const PositionSide& side : book.filledSideCopies()) {
    const std::string id = fieldText(side.InstrumentID);
    const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(id.c_str());
    if (instrument == nullptr || !pass(side, *instrument)) continue;
    const std::string exchange = fieldText(instrument->ExchangeID);
    if (statusGated(exchange) && !inContinuousTrading(fieldText(side.ProductID).c_str())) continue;
    int today = 0, other = 0;
    if (!closeVolumes(side, basis, today, other)) return -1;
    const char direction = oppositeDirection(side.Direction);
    const bool sell = direction == '1';
    double price = 0;
    if (priceMode == 0 && !(sell ? session_prices::bid(id.c_str(), &price) : session_prices::ask(id.c_str(), &price)))
      continue;
    const char hedge[2] = {side.HedgeFlag, '\0'};
    const bool keepsToday = isTodayPositionExchange(fieldText(side.ExchangeID).c_str());
    auto atLimit = [&] {
      return sell ? session_prices::atLowerLimit(id.c_str()) : session_prices::atUpperLimit(id.c_str());
    };
    // Away from the limits: a market order, or a limit order when there is
    // a price to send it at.
    auto close = [&](const char* offset, int volume) {
      if (priceMode == 1) return insertMarketOrder(id.c_str(), direction, offset, volume, hedge);
      if (price < kLeastPrice) return -1;
      return insertLimitOrder(id.c_str(), direction, offset, volume, hedge, '0', 0, price);
    };
    auto closeAtLimit = [&](const char* offset, int volume) {
      return volume > 0 ? insertMarketOrderInUpperOrLower(id.c_str(), direction, offset, volume, hedge) : 0;
    };
    if (today > 0 && keepsToday) {
      const bool limit = atLimit();
      placeClearingOrder([&] { return limit ? closeAtLimit("3", side.TodayCloseable) : close("3", today); });
    }
    if (other >= 1) {
      // A far month of CFFEX is closed as if at its limit.
      const bool limit = atLimit() || (exchange == "CFFEX" && getDataInstrument().isForwardInstrument(id.c_str()));
      // At a limit the closable lots go; today's went with close-today
      // where the exchange keeps them apart.
      const int closable = side.HistoryCloseable + (keepsToday ? 0 : side.TodayCloseable);
      placeClearingOrder([&] { return limit ? closeAtLimit("1", closable) : close("1", other); });
    }
  }
  return 0;
}

int CTraderSpi::ClearPositionByExchangeStatus(int basis, int priceMode, int exchangeFilter) {
  return clearTradingSides(basis, priceMode, [&](const PositionSide&, const CThostFtdcInstrumentField& instrument) {
    return passesExchangeFilter(exchangeFilter, instrument);
  });
}

int CTraderSpi::ClearPositionByProducts(int basis, int priceMode, const char* products) {
  const std::vector<std::string> listed = productList(products);
  return clearTradingSides(basis, priceMode, [&](const PositionSide& side, const CThostFtdcInstrumentField&) {
    const std::string product = fieldText(side.ProductID);
    for (const std::string& p : listed)
      if (p == product) return true;
    return false;
  });
}
