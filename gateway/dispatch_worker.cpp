#include <string>

#include "books/field_text.h"
#include "books/instrument_book.h"
#include "books/market_data_store.h"
#include "gateway/export_guard.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "gateway/worker_threads.h"
#include "platform/time.h"

namespace {

constexpr int kIdleSleepMs = 50;
// The funds of the accounts that asked are refreshed on the pass after this many.
constexpr int kFundsRefreshPasses = 900;
constexpr char kContinuousTrading = '2';
constexpr double kLimitTolerance = 1e-9;

// A limit of 0 (not known yet) or a "no value" mark bounds nothing.
bool usableLimit(double limit) { return (limit > 1e-7 || limit < -1e-7) && limit < 1e14; }

// In continuous trading a last price outside the limits is not a trade
// price: such a record revalues nothing.
bool outsideLimits(const CThostFtdcDepthMarketDataField& d) {
  if (usableLimit(d.LowerLimitPrice) && d.LastPrice < d.LowerLimitPrice - kLimitTolerance) return true;
  if (usableLimit(d.UpperLimitPrice) && d.LastPrice > d.UpperLimitPrice + kLimitTolerance) return true;
  return false;
}

// The product's trading status as the status session last heard it; 0 when none.
char productStatus(Manager& m, const std::string& instrumentId) {
  CTraderSpi* statusSession = m.statusSession.load();
  if (statusSession == nullptr) return 0;
  const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId.c_str());
  const std::string product = instrument != nullptr ? fieldText(instrument->ProductID) : std::string();
  char status = 0;
  if (!statusSession->getBook().findInstrumentStatus(product.c_str(), status)) return 0;
  return status;
}

void refreshFunds(Manager& m) {
  for (CTraderSpi* s : m.sessionList())
    guardedVoid([&] {
      if (s->wantsPeriodicFunds() && s->isReady()) s->queryPeriodicFunds();
    });
}

void dispatchPass(Manager& m, unsigned generation, int& passes) {
  if (++passes > kFundsRefreshPasses) {
    passes = 0;
    refreshFunds(m);
  }
  marketDataStore& store = getMarketDataStore();
  MarketDataRecord* entry = store.popPushedMarketData();
  if (entry == nullptr) {
    platform::sleepMs(kIdleSleepMs);
    return;
  }
  MarketDataRecord copy;
  store.copyPushedEntry(entry, &copy);
  const CThostFtdcDepthMarketDataField& d = copy.depth;
  const std::string id = fieldText(d.InstrumentID);
  bool gateRead = false;
  bool skip = false;
  for (CTraderSpi* s : m.sessionList()) {
    if (!m.keepWorking(generation)) return;
    guardedVoid([&] {
      if (!s->isReady() || !s->getBook().holdsInstrument(id.c_str())) return;
      if (!gateRead) {
        skip = productStatus(m, id) == kContinuousTrading && outsideLimits(d);
        gateRead = true;
      }
      if (!skip) s->getBook().revaluePositions(id.c_str(), d.LastPrice, d.AveragePrice);
    });
  }
}

}  // namespace

void workers::dispatchThread(Manager& m, unsigned generation) {
  int passes = 0;
  while (m.keepWorking(generation)) guardedVoid([&] { dispatchPass(m, generation, passes); });
}
