#pragma once
// Checks that an indicator's CalculateRun gives the bits its CalculateAt
// gives: the same indicator is built twice, once as it is and once with its
// runs computed index by index, both are calculated over the same bars, and
// every stored record must match byte for byte (but for which NaN). Bars come either without
// columns (read one by one) or with them (the arrays a candlestick gives).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../chart_axis/test_indicators.h"
#include "chart/indicator/common_accumulation_indicator.h"
#include "chart/indicator/common_increment_indicator.h"

namespace runtest {

// A window indicator whose runs are computed index by index.
template <class Indicator, class DataClass, class Data>
class PerIndex : public Indicator {
 public:
  using Indicator::Indicator;
  int CalculateRun(int first, int count, Data* out) override {
    return CQBCommonIncrementIndicator<DataClass, Data>::CalculateRun(first, count, out);
  }
};

// The same for a recursive indicator.
template <class Indicator, class DataClass, class Data>
class PerIndexRecursive : public Indicator {
 public:
  using Indicator::Indicator;
  int CalculateRun(int first, int count, const Data* previous, Data* out) override {
    return CQBCommonAccumulationIndicator<DataClass, Data>::CalculateRun(first, count, previous, out);
  }
};

// Bars that also give columns, each holding exactly the bars asked for;
// columns of different price types are held at the same time, as a
// candlestick's are.
class ColumnBars : public qbtest::TestBars {
 public:
  bool GetBarColumn(int priceType, int from, int to, QBBarColumn& column) override {
    column = QBBarColumn();
    const int64_t begin = std::max<int64_t>(from, GetBarBeginIndex());
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(to) + 1, GetBarEndIndex());
    std::vector<double>& values = values_[QBColumnOfPriceType(priceType)];
    values.clear();
    for (int64_t i = begin; i < end; ++i) values.push_back(QBGetPriceByType(*GetBar(static_cast<int>(i)), priceType));
    if (values.empty()) return true;
    column.values = values.data();
    column.begin = static_cast<int>(begin);
    column.end = static_cast<int>(end);
    return true;
  }

 private:
  std::vector<double> values_[kQBColumnCount];
};

// A deterministic series of bars: ordinary prices, or with not-a-number,
// infinite and signed-zero values among them.
inline void FillBars(qbtest::TestBars& bars, int first, int count, bool specials, uint32_t seed) {
  bars.FillCount(first, 0);
  uint32_t state = seed;
  auto next = [&state]() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int i = 0; i < count; ++i) {
    const double close = 1000.0 + static_cast<double>(next() % 200000) / 997.0 - 100.0;
    bars.Append(close);
    QBCandleStickData& bar = bars.At(first + i);
    bar.high = close + static_cast<double>(next() % 1000) / 101.0;
    bar.low = close - static_cast<double>(next() % 1000) / 103.0;
    bar.open = bar.low + (bar.high - bar.low) * static_cast<double>(next() % 100) / 100.0;
    bar.volume = static_cast<int32_t>(next() % 100000) - 1000;
    if (specials) {
      switch (next() % 23) {
        case 0: bar.close = std::nan(""); break;
        case 1: bar.close = INFINITY; break;
        case 2: bar.close = -0.0; break;
        case 3: bar.close = 1e300; break;
        default: break;
      }
    }
  }
}

// Whether two records hold the same bytes, taking any two not-a-number
// doubles (at 8-byte positions) as equal: which NaN an addition of two of
// them keeps depends on the order the compiler gives its operands, in the
// index-by-index code as much as in a run.
inline bool SameRecord(const void* a, const void* b, size_t size) {
  for (size_t at = 0; at < size; at += 8) {
    const size_t n = size - at < 8 ? size - at : 8;
    if (std::memcmp(static_cast<const char*>(a) + at, static_cast<const char*>(b) + at, n) == 0) continue;
    if (n < 8) return false;
    double x = 0.0;
    double y = 0.0;
    std::memcpy(&x, static_cast<const char*>(a) + at, 8);
    std::memcpy(&y, static_cast<const char*>(b) + at, 8);
    if (!(std::isnan(x) && std::isnan(y))) return false;
  }
  return true;
}

// The value range of [begin, end] asked of the indicator (which calculates
// first) equals the one merged record by record with its MergeMinMax
// afterwards: the first record found merged as first, then every record.
inline void ExpectRangeOfRecords(IQBChartIndicator& indicator, int begin, int end, const std::string& what) {
  double high = -7.0;
  double low = -7.0;
  const bool found = indicator.GetMinMax(begin, end, &high, &low);
  double max = 0.0;
  double min = 0.0;
  bool first = true;
  for (int i = begin; i <= end; ++i) {
    if (!indicator.GetData(i)) continue;
    if (first) indicator.MergeMinMax(&max, &min, i, true);
    first = false;
    indicator.MergeMinMax(&max, &min, i, false);
  }
  ASSERT_EQ(found, !first) << what;
  if (first) return;
  EXPECT_EQ(std::memcmp(&high, &max, sizeof max), 0) << what << ": " << high << " vs " << max;
  EXPECT_EQ(std::memcmp(&low, &min, sizeof min), 0) << what << ": " << low << " vs " << min;
}

// Calculates both indicators over the same range and compares every record.
inline void ExpectSameRecords(IQBChartIndicator& run, IQBChartIndicator& perIndex, int begin, int end,
                              size_t dataSize, const std::string& what) {
  run.Calculate(begin, end);
  perIndex.Calculate(begin, end);
  ASSERT_EQ(run.GetBeginIndex(), perIndex.GetBeginIndex()) << what;
  ASSERT_EQ(run.GetEndIndex(), perIndex.GetEndIndex()) << what;
  for (int i = run.GetBeginIndex(); i < run.GetEndIndex(); ++i) {
    ASSERT_TRUE(SameRecord(run.GetData(i)->GetPublicData(), perIndex.GetData(i)->GetPublicData(), dataSize))
        << what << " at " << i;
  }
}

}  // namespace runtest
