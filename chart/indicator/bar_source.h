#pragma once
// IQBBarSource: what an indicator reads its bars from — the candles of its
// factory's candlestick. The candlestick implements it; an indicator is built
// with its factory and that factory's bar source.

#include "chart/indicator/bar_column.h"
#include "chart/indicator/candle_stick_data.h"

class IQBBarSource {
 public:
  // The candle at an index, or null when there is none. A read just before
  // the first candle may ask the host for older history.
  virtual const QBCandleStickData* GetBar(int index) = 0;
  // Candles cover [GetBarBeginIndex(), GetBarEndIndex()) without gaps.
  virtual int GetBarBeginIndex() = 0;
  virtual int GetBarEndIndex() = 0;
  // The values of the price type of the candles [from, to] as one array: the
  // column holds at least those of them that exist (it may hold more), and
  // stays valid until the candles change. A source without such arrays
  // answers false, and readers copy the values through GetBar.
  virtual bool GetBarColumn(int priceType, int from, int to, QBBarColumn& column) { return false; }

 protected:
  ~IQBBarSource() = default;
};
