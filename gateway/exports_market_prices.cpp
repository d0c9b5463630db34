#include "books/market_data_store.h"
#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "gateway/md_spi.h"

extern "C" {

QB_EXPORT MarketDataRecord* getOneMarketData(const char* instrumentId) {
  return withManager<MarketDataRecord*>(nullptr,
                                        [&](Manager&) { return getMarketDataStore().findMarketData(instrumentId); });
}

// By kind: '0' bid, '1' ask, 'L' last, 'A' average, 'U' aggressive buy, 'W'
// aggressive sell price; 0.0 for any other kind, a missing value or
// without the market-data session.
QB_EXPORT double getPriceFromMarketData(const char* instrumentId, char kind) {
  return withManager(0.0, [&](Manager& m) {
    std::shared_ptr<CMDSpi> s = m.mdSession();
    if (!s || instrumentId == nullptr || instrumentId[0] == '\0') return 0.0;
    double price = 0.0;
    switch (kind) {
      case '0': s->getBidPrice(instrumentId, &price); break;
      case '1': s->getAskPrice(instrumentId, &price); break;
      case 'L': s->getLastPrice(instrumentId, &price); break;
      case 'A': s->getAveragePrice(instrumentId, &price); break;
      case 'U': s->getMarketBuyPrice(instrumentId, &price); break;
      case 'W': s->getMarketSellPrice(instrumentId, &price); break;
      default: break;
    }
    return price;
  });
}

QB_EXPORT char PriceIsRight(const char* instrumentId, double price) {
  return withManager<char>(0, [&](Manager&) {
    return static_cast<char>(getMarketDataStore().checkPriceInBand(instrumentId, price) ? 1 : 0);
  });
}

QB_EXPORT int PriceIsOverflow(const char* instrumentId, double price) {
  return withManager(1, [&](Manager&) { return getMarketDataStore().checkPriceInBand(instrumentId, price) ? 0 : 1; });
}

QB_EXPORT double getUpperLimitPrice(const char* instrumentId) {
  return withManager(0.0, [&](Manager&) { return getMarketDataStore().readUpperLimitPrice(instrumentId); });
}

QB_EXPORT double getLowerLimitPrice(const char* instrumentId) {
  return withManager(0.0, [&](Manager&) { return getMarketDataStore().readLowerLimitPrice(instrumentId); });
}

}  // extern "C"
