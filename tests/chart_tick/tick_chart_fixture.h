/*
 * Wraps one chart handle for the length of a test: the constructor creates it, Feed and Last push
 * minutes in, and the read methods ask the chart afresh on each call. Charts given the same code
 * share a series, so the default takes a new code for each.
 */
#pragma once
// A tick chart made and fed through the exports, destroyed with the test.

#include <string>
#include <vector>

#include "chart/tick/tick_chart_exports.h"
#include "tick_time.h"

namespace ticktest {

struct Chart {
  explicit Chart(const char* sessions = kDaySessions, int priceMode = 1, int volumeMode = 1, int positionMode = 1,
                 double priceStep = 0.2, const std::string& code = FreshCode())
      : code(code), chart(QBCreateTickChart(code.c_str(), sessions, "short", priceStep, priceMode, volumeMode,
                                            positionMode)) {}
  ~Chart() { QBDestoryTickChart(chart); }
  // A copy would destroy the same handle twice.
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  void Feed(const std::vector<QBTickMarketData>& batch) const {
    QBUpdateMarketData(chart, batch.data(), static_cast<int>(batch.size()));
  }
  void Last(const QBTickMarketData& t) const { QBUpdateMarketLastData(chart, &t); }

  std::vector<QBTimeAxisPoint> Points() const {
    std::vector<QBTimeAxisPoint> out;
    // The first null marks the end of the points.
    for (int i = 0; QBGetTimeAxisData(chart, i) != nullptr; ++i) out.push_back(*QBGetTimeAxisData(chart, i));
    return out;
  }
  // Needs a price axis with at least one mark, as the result is dereferenced unchecked.
  double PriceMin() const { return QBGetPriceAxisData(chart, 0)->value; }
  double PriceTop() const { return QBGetPriceAxisData(chart, QBGetPriceBarCount(chart) - 1)->value; }

  std::string code;
  CQBTickChart* chart;
};

}  // namespace ticktest
