#pragma once
// QBPriceType: which bar value an indicator reads from a candle.

#include "chart/indicator/candle_stick_data.h"

enum QBPriceType : int {
  PRICE_OPEN = 0,
  PRICE_CLOSE = 1,
  PRICE_HIGH = 2,
  PRICE_LOW = 3,
  PRICE_VOLUME = 4,  // the 32-bit count as a double
};

// Any value outside the table reads the close.
inline double QBGetPriceByType(const QBCandleStickData& bar, int priceType) {
  switch (priceType) {
    case PRICE_OPEN: return bar.open;
    case PRICE_HIGH: return bar.high;
    case PRICE_LOW: return bar.low;
    case PRICE_VOLUME: return static_cast<double>(bar.volume);
    default: return bar.close;
  }
}
