#pragma once
// CQBTickChart: the intraday view of one instrument's minutes over its
// trading sessions, with price, volume and open-interest axes and a time
// axis. Its data live in the code's shared tick series; the chart owns its
// axes and its indicator, not the series.

#include <cstdint>
#include <memory>
#include <string>

#include "chart/tick/tick_market_data.h"

class CQBTickChartIndicator;
class CQBTickSeries;
class CQBTimeAxis;
class CQBValueAxis;

class CQBTickChart {
 public:
  // Null when any of the three texts is null or empty.
  static CQBTickChart* Create(const char* code, const char* sessions, const char* shortText, double priceStep,
                              int priceAxisMode, int volumeAxisMode, int positionAxisMode);
  ~CQBTickChart();
  CQBTickChart(const CQBTickChart&) = delete;
  CQBTickChart& operator=(const CQBTickChart&) = delete;
  // Whether the pointer names a chart that exists now: the exports refuse
  // handles of destroyed charts.
  static bool IsLive(const CQBTickChart* chart);

  void SetCallback(void* callback) { callback_ = callback; }
  // Stores a batch (the latest minute) in the series and refreshes.
  void UpdateMarketData(const QBTickMarketData* records, int count);
  void UpdateMarketLastData(const QBTickMarketData& record);
  void SetParam(const char* shortText, double referencePrice, int value);
  // Ignored below 1 and where the axis would have more minutes than an int.
  void SetDayCount(int days);
  void SetPriceAxisCenterSymmetry(double centre, int on);
  // Mirrors series indexes a..b and offers the day's ranges to the axes.
  void RefreshAxes(int a, int b);

  CQBValueAxis& PriceAxis() { return *priceAxis_; }
  CQBValueAxis& VolumeAxis() { return *volumeAxis_; }
  CQBValueAxis& PositionAxis() { return *positionAxis_; }
  CQBTimeAxis& TimeAxis() { return *timeAxis_; }
  const CQBTickChartIndicator& Indicator() const { return *indicator_; }
  const CQBTickSeries& Series() const { return *series_; }
  void* GetCallback() const { return callback_; }
  const char* GetShortText() const { return shortText_; }
  double GetReferencePrice() const { return referencePrice_; }
  int GetParameter() const { return parameter_; }
  int GetDayCount() const { return dayCount_; }
  const char* GetCode() const { return code_; }

 private:
  CQBTickChart() = default;
  void AttachSeries();
  void CreateTimeAxis();
  // A new day in the series (whichever chart of the code brought it) clears
  // the mirror and the points and lets every axis take the new day's range.
  void FollowSeriesDay(bool dayChanged);

  void* callback_ = nullptr;
  std::unique_ptr<CQBValueAxis> priceAxis_;
  std::unique_ptr<CQBValueAxis> volumeAxis_;
  std::unique_ptr<CQBValueAxis> positionAxis_;
  std::unique_ptr<CQBTimeAxis> timeAxis_;
  CQBTickSeries* series_ = nullptr;
  std::unique_ptr<CQBTickChartIndicator> indicator_;
  std::string sessions_;
  char shortText_[9] = {};
  double priceStep_ = 0.0;
  double referencePrice_ = 0.0;
  int parameter_ = 0;
  int dayCount_ = 1;
  char code_[32] = {};
  uint64_t seriesDay_ = 0;  // the series' day the mirror belongs to
};
