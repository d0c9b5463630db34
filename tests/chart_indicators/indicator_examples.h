#pragma once
// Bars with chosen high, low, close and volume, fed through the exports, and
// readers that turn any indicator record into its list of line values.

#include <cstdint>
#include <functional>
#include <vector>

#include "chart_fixture.h"

namespace indtest {

struct Bar {
  double high;
  double low;
  double close;
  int32_t volume;
};

// Minute records from 09:00 of 2017-03-10 on; volumes become the day's
// cumulative counts, so each candle shows its own.
inline std::vector<QBMarketData> BarRecords(const std::vector<Bar>& bars, int firstMinute = 0) {
  std::vector<QBMarketData> out;
  int32_t cumulative = 0;
  for (size_t i = 0; i < bars.size(); ++i) {
    cumulative += bars[i].volume;
    QBMarketData r = Rec(Cst(2017, 3, 10, 9, firstMinute + static_cast<int>(i)), bars[i].close, cumulative);
    r.high = bars[i].high;
    r.low = bars[i].low;
    out.push_back(r);
  }
  return out;
}

// Bars that only carry a close (high and low one above and below).
inline std::vector<Bar> Closes(const std::vector<double>& closes, int32_t volume = 1) {
  std::vector<Bar> out;
  for (double c : closes) out.push_back(Bar{c + 1, c - 1, c, volume});
  return out;
}

using Lines = std::vector<double>;
// The line values of the record at an index; false when there is none.
using LineReader = std::function<bool(IQBChartIndicator*, int, Lines&)>;
using IndicatorMaker = std::function<IQBChartIndicator*(CQBFactory*, CQBCoordinateAxis*, CQBCoordinateAxis*)>;

// A creator export with its parameters after the axes.
template <class... Args>
IndicatorMaker Maker(IQBChartIndicator* (*creator)(CQBFactory*, CQBCoordinateAxis*, CQBCoordinateAxis*, Args...),
                     Args... args) {
  return [=](CQBFactory* f, CQBCoordinateAxis* x, CQBCoordinateAxis* y) { return creator(f, x, y, args...); };
}

template <class Data>
LineReader SingleLine(const Data* (*reader)(IQBChartIndicator*, int)) {
  return [reader](IQBChartIndicator* indicator, int index, Lines& lines) {
    const Data* d = reader(indicator, index);
    if (d) lines = {d->value};
    return d != nullptr;
  };
}

inline LineReader KDJLines() {
  return [](IQBChartIndicator* indicator, int index, Lines& lines) {
    const QBKDJData* d = QBIndicatorGetKDJ(indicator, index);
    if (d) lines = {d->k, d->d, d->j};
    return d != nullptr;
  };
}

inline LineReader MacdLines() {
  return [](IQBChartIndicator* indicator, int index, Lines& lines) {
    const QBMovingAverageConvergenceDivergenceData* d = QBIndicatorGetMovingAverageConvergenceDivergence(indicator, index);
    if (d) lines = {d->dif, d->dea};
    return d != nullptr;
  };
}

inline LineReader DmaLines() {
  return [](IQBChartIndicator* indicator, int index, Lines& lines) {
    const QBDifferentOfMovingAverageData* d = QBIndicatorGetDifferentOfMovingAverage(indicator, index);
    if (d) lines = {d->ddd, d->ama};
    return d != nullptr;
  };
}

inline LineReader DmiLines() {
  return [](IQBChartIndicator* indicator, int index, Lines& lines) {
    const QBDirectionalMovementIndexData* d = QBIndicatorGetDirectionalMovementIndex(indicator, index);
    if (d) lines = {d->pdi, d->mdi, d->adx, d->adxr};
    return d != nullptr;
  };
}

inline LineReader BollingerLines() {
  return [](IQBChartIndicator* indicator, int index, Lines& lines) {
    const QBBollingerBandsData* d = QBIndicatorGetBollingerBands(indicator, index);
    if (d) lines = {d->upper, d->middle, d->lower};
    return d != nullptr;
  };
}

}  // namespace indtest

namespace indtest {

// The bars of a candlestick as plain arrays, position 0 its first candle.
struct BarArrays {
  int first = 0;
  std::vector<double> open, high, low, close, volume;
  size_t Size() const { return close.size(); }
  const std::vector<double>& Price(int priceType) const {
    switch (priceType) {
      case PRICE_OPEN: return open;
      case PRICE_HIGH: return high;
      case PRICE_LOW: return low;
      case PRICE_VOLUME: return volume;
      default: return close;
    }
  }
};

inline BarArrays ReadBars(IQBChartIndicator* candles) {
  BarArrays a;
  a.first = QBIndicatorGetBeginIndex(candles);
  for (int i = a.first; i <= QBIndicatorGetLastIndex(candles); ++i) {
    const QBCandleStickData* c = QBIndicatorGetCandlestickData(candles, i);
    a.open.push_back(c->open);
    a.high.push_back(c->high);
    a.low.push_back(c->low);
    a.close.push_back(c->close);
    a.volume.push_back(static_cast<double>(c->volume));
  }
  return a;
}

}  // namespace indtest
