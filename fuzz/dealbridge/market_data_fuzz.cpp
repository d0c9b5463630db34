// Each step takes an operation byte and a depth record (short input is
// zero-filled, so ids may run to the end of their field unterminated).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "books/combination_id.h"
#include "books/instrument_book.h"
#include "books/market_combination.h"
#include "books/market_data_store.h"
#include "books/market_prices.h"

namespace {
// Written through volatile so that the price calls feeding it cannot be dropped as unused work.
volatile double sink;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  marketDataStore& store = getMarketDataStore();
  marketCombination& combos = getMarketCombination();
  constexpr std::size_t kStep = 1 + sizeof(CThostFtdcDepthMarketDataField);
  for (std::size_t at = 0; at < size; at += kStep) {
    CThostFtdcDepthMarketDataField d{};
    // The loop keeps at below size, so size - at - 1 cannot wrap. When the operation byte is the
    // last byte, n is 0 and the record stays all zeros.
    const std::size_t n = size - at - 1 < sizeof d ? size - at - 1 : sizeof d;
    if (n > 0) std::memcpy(&d, data + at + 1, n);
    // One byte longer than the field, so the copy is terminated even when the field is full.
    char id[sizeof d.InstrumentID + 1] = {};
    std::memcpy(id, d.InstrumentID, sizeof d.InstrumentID);
    double out = 0;
    // Byte 14 gives 6 and stores an instrument; a remainder of 7 reaches the default branch, which
    // asks for prices.
    switch (data[at] % 8) {
      case 0: store.storePushedMarketData(&d); break;
      case 1: store.storeFeedMarketData(&d); break;
      case 2: store.storeCombinationMarketData(&d); break;
      case 3: combos.registerCombination(id); break;
      case 4: combos.unregisterCombination(id); break;
      case 5: {
        // Pricing works on a local copy, and only when the store knows the id.
        MarketDataRecord copy;
        if (store.copyMarketData(id, &copy)) combos.priceCombination(&copy);
        std::vector<MarketDataRecord*> list;
        combos.listCombinationsOfLeg(id, &list);
        break;
      }
      case 6: {
        CThostFtdcInstrumentField r{};
        std::memcpy(r.InstrumentID, d.InstrumentID, sizeof r.InstrumentID);
        std::memcpy(r.ExchangeID, d.ExchangeID, sizeof r.ExchangeID);
        // Taken from raw input bytes, so the tick can be negative, infinite or NaN and the
        // multiple zero.
        r.PriceTick = d.LastPrice;
        r.VolumeMultiple = d.Volume;
        getDataInstrument().storeInstrument(&r);
        break;
      }
      default:
        market_prices::getMarketBuyPrice(id, &out);
        market_prices::getMarketSellPrice(id, &out);
        sink = out + market_prices::isAtUpperLimit(id) + store.checkPriceInBand(id, d.LastPrice);
        // Popping until null empties the queue of pushed records.
        while (store.popPushedMarketData() != nullptr) {
        }
        break;
    }
  }
  return 0;
}
