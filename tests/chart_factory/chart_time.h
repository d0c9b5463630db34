#pragma once
// Stamps and records for the chart tests. Clock times are at UTC+8, computed
// by plain arithmetic so they do not depend on the pinned zone.

#include <cstdint>
#include <ostream>
#include <vector>

#include "chart/series/market_series.h"
#include "chart/series/series_owner.h"
#include "chart/types/market_data.h"

namespace charttest {

inline int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Seconds since 1970 of a wall-clock time at UTC+8.
inline int64_t Cst(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - 28800;
}

// A record at `time` whose trading day is stamped with the same time.
inline QBMarketData Rec(int64_t time, double close = 10.0, int32_t volume = 1, int64_t tradingDay = 0) {
  QBMarketData r{};
  r.high = close + 1;
  r.low = close - 1;
  r.open = close;
  r.close = close;
  r.volume = volume;
  r.position = 100;
  r.time = time;
  r.tradingDay = tradingDay != 0 ? tradingDay : time;
  return r;
}

// One record per minute from `from` (inclusive) to `to` (inclusive).
inline std::vector<QBMarketData> Minutes(int64_t from, int64_t to, int64_t offset = 0) {
  std::vector<QBMarketData> out;
  for (int64_t t = from; t <= to; t += 60) out.push_back(Rec(t + offset, static_cast<double>((t / 60) % 1000)));
  return out;
}

class FakeOwner : public IQBSeriesOwner {
 public:
  bool HasCallback() const override { return callback; }
  int GetPeriod() const override { return period; }
  bool callback = true;
  int period = 1;
};

// Feeds a batch; returns the reported first changed index (0 when none).
inline int Feed(CQBMarketSeries& s, const std::vector<QBMarketData>& batch, bool* ok = nullptr) {
  int first = 0;
  bool result = s.MergeMarketData(batch.data(), static_cast<int>(batch.size()), &first);
  if (ok) *ok = result;
  return first;
}

// Stamps of all bars, oldest first.
inline std::vector<int64_t> Times(CQBMarketSeries& s) {
  std::vector<int64_t> out;
  for (int i = s.BeginIndex(); i < s.EndIndex(); ++i) out.push_back(s.GetBar(i)->time);
  return out;
}

// The values of a bar, compared in one go.
struct Ohlcv {
  double open, high, low, close;
  int32_t volume;
  bool operator==(const Ohlcv& o) const {
    return open == o.open && high == o.high && low == o.low && close == o.close && volume == o.volume;
  }
};

inline std::ostream& operator<<(std::ostream& os, const Ohlcv& v) {
  return os << "o" << v.open << " h" << v.high << " l" << v.low << " c" << v.close << " v" << v.volume;
}

inline Ohlcv Of(const QBUnitBar* b) { return Ohlcv{b->open, b->high, b->low, b->close, b->volume}; }

// Trading-day stamps and ordinals of all bars, oldest first.
struct DaysAndOrdinals {
  std::vector<int64_t> days;
  std::vector<int32_t> ordinals;
};

inline DaysAndOrdinals Keys(CQBMarketSeries& s) {
  DaysAndOrdinals out;
  for (int i = s.BeginIndex(); i < s.EndIndex(); ++i) {
    out.days.push_back(s.GetBar(i)->tradingDay);
    out.ordinals.push_back(s.GetBar(i)->ordinal);
  }
  return out;
}

}  // namespace charttest
