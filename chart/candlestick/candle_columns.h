#pragma once
// CQBCandleColumns: the candles' values (open, close, high, low, volume) as
// one plain array each, the contiguous view the indicators compute from. A
// column holds a window of candles: it is filled for the candles first asked
// for, grows when others are asked for, and after that refreshes only the
// candles reported changed, so a live record costs a few values, not a copy
// of every candle.

#include <cstdint>
#include <vector>

#include "chart/indicator/bar_column.h"
#include "chart/indicator/candle_stick_data.h"
#include "chart/indicator/price_type.h"

class CQBCandleColumns {
 public:
  // The values of the candles [from, to] may differ from the kept ones.
  void Changed(int64_t from, int64_t to);
  // Every candle may differ or sit at another index.
  void Reset();
  // The column of a price type holding at least the candles of [from, to]
  // that lie in [begin, end); candle(i) returns candle i's data (a
  // const QBCandleStickData&).
  template <class Candle>
  QBBarColumn Get(int priceType, int64_t from, int64_t to, int begin, int end, Candle candle);

 private:
  struct Column {
    bool built = false;
    int64_t begin = 0;  // values[0] is candle begin's
    std::vector<double> values;
    int64_t changedFrom = INT64_MAX;
    int64_t changedTo = INT64_MIN;
  };
  Column columns_[kQBColumnCount];
};

template <class Candle>
QBBarColumn CQBCandleColumns::Get(int priceType, int64_t from, int64_t to, int begin, int end, Candle candle) {
  QBBarColumn column;
  if (from < begin) from = begin;
  if (to > static_cast<int64_t>(end) - 1) to = static_cast<int64_t>(end) - 1;
  if (from > to) return column;
  Column& c = columns_[QBColumnOfPriceType(priceType)];
  auto value = [&](int64_t i) { return QBGetPriceByType(candle(i), priceType); };
  const int64_t keptEnd = c.begin + static_cast<int64_t>(c.values.size());
  if (!c.built || c.values.empty() || to < c.begin - 1 || from > keptEnd) {
    // Nothing kept next to the window asked for: start anew there.
    c.values.clear();
    for (int64_t i = from; i <= to; ++i) c.values.push_back(value(i));
    c.begin = from;
  } else {
    const int64_t lo = c.changedFrom > c.begin ? c.changedFrom : c.begin;
    const int64_t hi = c.changedTo < keptEnd - 1 ? c.changedTo : keptEnd - 1;
    for (int64_t i = lo; i <= hi; ++i) c.values[static_cast<size_t>(i - c.begin)] = value(i);
    for (int64_t i = keptEnd; i <= to; ++i) c.values.push_back(value(i));
    if (from < c.begin) {
      std::vector<double> front;
      for (int64_t i = from; i < c.begin; ++i) front.push_back(value(i));
      c.values.insert(c.values.begin(), front.begin(), front.end());
      c.begin = from;
    }
  }
  c.built = true;
  c.changedFrom = INT64_MAX;
  c.changedTo = INT64_MIN;
  column.values = c.values.data();
  column.begin = static_cast<int>(c.begin);
  column.end = static_cast<int>(c.begin + static_cast<int64_t>(c.values.size()));
  return column;
}
