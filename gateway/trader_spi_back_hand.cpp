// Reversing a position: close the side and open as many lots the other way.
#include <mutex>
#include <string>

#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/instrument_book.h"
#include "books/position_arithmetic.h"
#include "gateway/session_prices.h"
#include "gateway/trader_spi.h"

namespace {
using session_prices::kLeastPrice;
constexpr int kFallbackTicks = 20;

bool bestPrice(const char* instrumentId, bool sell, double& price) {
  const bool read = sell ? session_prices::bid(instrumentId, &price) : session_prices::ask(instrumentId, &price);
  return read && price >= kLeastPrice;
}

bool marketPrice(const char* instrumentId, bool sell, double& price) {
  const bool read =
      sell ? session_prices::marketSell(instrumentId, &price) : session_prices::marketBuy(instrumentId, &price);
  return read && price >= kLeastPrice;
}

// The price the reverse needs before it sends anything: the best price on
// the other side for limit orders; for market orders the market price, or
// failing that 20 ticks beyond the best price.
bool reversePrice(const char* instrumentId, bool sell, int mode, double& price) {
  if (mode == 0) return bestPrice(instrumentId, sell, price);
  if (mode != 1) return false;
  if (marketPrice(instrumentId, sell, price)) return true;
  const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId);
  double best = 0;
  if (instrument == nullptr || !bestPrice(instrumentId, sell, best)) return false;
  const double ticks = kFallbackTicks * instrument->PriceTick;
  price = sell ? best - ticks : best + ticks;
  return true;
}
}  // namespace

int CTraderSpi::BackHand(const char* instrumentId, char direction, char hedgeFlag, int mode) {
  if (instrumentId == nullptr || instrumentId[0] == '\0') return -1;
  std::lock_guard<std::mutex> run(strategyMutex);
  // Held through the orders, so they go out for the volumes read.
  std::lock_guard<std::mutex> lock(book.positionsMutex);
  const PositionSide* side = book.positions.findOrCreatePosition(direction, hedgeFlag, instrumentId);
  if (side == nullptr) return -1;
  const char orderDirection = oppositeDirection(direction);
  double price = 0;
  if (!reversePrice(instrumentId, orderDirection == '1', mode, price)) return -1;
  const bool keepsToday = isTodayPositionExchange(fieldText(side->ExchangeID).c_str());
  const int today = keepsToday ? side->TodayPosition : 0;
  const int other = keepsToday ? side->Position - side->TodayPosition : side->Position;
  const int position = side->Position;
  const char hedge[2] = {hedgeFlag, '\0'};
  auto place = [&](const char* offset, int volume) {
    if (mode == 0)
      insertLimitOrder(instrumentId, orderDirection, offset, volume, hedge, '0', 0, price);
    else
      insertMarketOrderIfPriced(instrumentId, orderDirection, offset, volume, hedge);
  };
  if (other > 0) place("1", other);
  if (today > 0) place("3", today);
  if (position > 0) place("0", position);
  return 0;
}
