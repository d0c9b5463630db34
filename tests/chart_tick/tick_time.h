#pragma once
// Minutes for the tick-chart tests. Clock times are at UTC+8 (the pinned
// zone), computed by plain arithmetic.

#include <atomic>
#include <string>
#include <vector>

#include "../chart_factory/chart_time.h"
#include "chart/tick/tick_market_data.h"

namespace ticktest {

using charttest::Cst;

constexpr const char* kDaySessions = "09:30-11:30,13:00-15:00";  // 240 minutes
constexpr const char* kNightSessions = "21:00-02:30,09:00-10:15,10:30-11:30,13:30-15:00";  // 555

inline QBTickMarketData Tick(int64_t time, double price, double average = 0.0, int volume = 1, int position = 100) {
  QBTickMarketData t{};
  t.time = time;
  t.price = price;
  t.averagePrice = average;
  t.volume = volume;
  t.position = position;
  return t;
}

// n consecutive minutes from `from`, the price rising by `rise` a minute.
inline std::vector<QBTickMarketData> MinuteRun(int64_t from, int n, double price = 3000.0, double rise = 1.0) {
  std::vector<QBTickMarketData> out;
  for (int k = 0; k < n; ++k) out.push_back(Tick(from + 60 * k, price + rise * k, 0.0, 10 + k, 1000 + k));
  return out;
}

// The trading minutes of the day sessions 09:30-11:30 and 13:00-15:00 of a
// date, oldest first, the price rising by 1 a minute.
inline std::vector<QBTickMarketData> DaySessionMinutes(int y, int mo, int d, double price = 3000.0) {
  std::vector<QBTickMarketData> out = MinuteRun(Cst(y, mo, d, 9, 30), 120, price);
  for (const QBTickMarketData& t : MinuteRun(Cst(y, mo, d, 13, 0), 120, price + 120)) out.push_back(t);
  return out;
}

// A code no other test uses: series are process-wide.
inline std::string FreshCode() {
  static std::atomic<int> next{0};
  return "TK" + std::to_string(++next);
}

}  // namespace ticktest
