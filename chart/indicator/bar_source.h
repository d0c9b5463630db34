#pragma once
// IQBBarSource: what an indicator reads its bars from — the candles of its
// factory's candlestick. The candlestick implements it; an indicator is built
// with its factory and that factory's bar source.

#include "chart/indicator/candle_stick_data.h"

class IQBBarSource {
 public:
  // The candle at an index, or null when there is none. A read just before
  // the first candle may ask the host for older history.
  virtual const QBCandleStickData* GetBar(int index) = 0;
  // Candles cover [GetBarBeginIndex(), GetBarEndIndex()).
  virtual int GetBarBeginIndex() = 0;
  virtual int GetBarEndIndex() = 0;

 protected:
  ~IQBBarSource() = default;
};
