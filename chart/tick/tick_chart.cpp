/*
 * Ties an instrument's shared tick series to a chart's own indicator, three value axes and time
 * axis. An update stores records in the series, follows a change of day, then refreshes the
 * indicator, the axis ranges and the points, in that order. A process-wide set guarded by a mutex
 * records which charts exist, so that handles coming from the host can be tested.
 */
#include "chart/tick/tick_chart.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <set>

#include "chart/tick/tick_chart_indicator.h"
#include "chart/tick/tick_series.h"
#include "chart/tick/tick_series_registry.h"
#include "chart/tick/time_axis.h"
#include "chart/tick/trading_minutes.h"
#include "chart/tick/value_axis.h"
#include "platform/fixed_text.h"

namespace {

// The set holds bare addresses and owns no chart; take the mutex for every access.
struct LiveCharts {
  std::mutex liveChartsMutex;
  std::set<const CQBTickChart*> charts;
};

LiveCharts& Live() {
  static LiveCharts* live = new LiveCharts;  // outlives every static destructor
  return *live;
}

bool Empty(const char* text) { return text == nullptr || text[0] == '\0'; }

}  // namespace

CQBTickChart* CQBTickChart::Create(const char* code, const char* sessions, const char* shortText,
                                   double priceStep, int priceAxisMode, int volumeAxisMode,
                                   int positionAxisMode) {
  if (Empty(code) || Empty(sessions) || Empty(shortText)) return nullptr;
  std::unique_ptr<CQBTickChart> chart(new CQBTickChart());
  chart->sessions_ = sessions;
  chart->priceStep_ = priceStep;
  platform::copyText(chart->shortText_, shortText);
  platform::copyText(chart->code_, code);
  chart->AttachSeries();
  chart->series_->SetSessions(sessions);  // a text that does not parse leaves what it read
  chart->indicator_.reset(new CQBTickChartIndicator(chart.get(), chart->series_));
  chart->priceAxis_.reset(new CQBValueAxis(priceAxisMode));
  chart->volumeAxis_.reset(new CQBValueAxis(volumeAxisMode));
  chart->positionAxis_.reset(new CQBValueAxis(positionAxisMode));
  // The time axis is given pointers to the value axes and the indicator, so it comes after them;
  // earlier it would receive nulls.
  chart->CreateTimeAxis();
  LiveCharts& live = Live();
  // Declared after the chart, so if the insert throws, the mutex is released before the chart's
  // destructor takes it again.
  std::lock_guard<std::mutex> lock(live.liveChartsMutex);
  live.charts.insert(chart.get());
  return chart.release();
}

CQBTickChart::~CQBTickChart() {
  LiveCharts& live = Live();
  std::lock_guard<std::mutex> lock(live.liveChartsMutex);
  live.charts.erase(this);
}

bool CQBTickChart::IsLive(const CQBTickChart* chart) {
  if (chart == nullptr) return false;
  LiveCharts& live = Live();
  std::lock_guard<std::mutex> lock(live.liveChartsMutex);
  return live.charts.count(chart) != 0;
}

void CQBTickChart::AttachSeries() {
  CQBTickSeriesRegistry& registry = CQBTickSeriesRegistry::Instance();
  series_ = registry.Find(code_);
  if (series_ == nullptr) series_ = registry.AddIfAbsent(code_, std::unique_ptr<CQBTickSeries>(new CQBTickSeries(code_)));
  // Notes the day the shared series already has, so that the first update does not take it for a
  // change.
  seriesDay_ = series_->GetDay();
}

void CQBTickChart::CreateTimeAxis() {
  timeAxis_.reset(new CQBTimeAxis(priceAxis_.get(), volumeAxis_.get(), positionAxis_.get(), indicator_.get(),
                                  TradingMinutesPerDay(sessions_.c_str())));
}

void CQBTickChart::FollowSeriesDay(bool dayChanged) {
  // The flag covers a change made by this chart's own update; the comparison catches one that came
  // through another chart of the same code. What was derived from the old day is then dropped, and
  // callers must run RefreshAxes next to fill it again.
  if (!dayChanged && series_->GetDay() == seriesDay_) return;
  seriesDay_ = series_->GetDay();
  indicator_->Clear();
  indicator_->ReleaseShift();
  timeAxis_->ClearPoints();
  priceAxis_->ResetRange();
  volumeAxis_->ResetRange();
  positionAxis_->ResetRange();
}

void CQBTickChart::UpdateMarketData(const QBTickMarketData* records, int count) {
  int a = 0, b = 0;
  bool dayChanged = false;
  series_->Update(records, count, &a, &b, &dayChanged);
  FollowSeriesDay(dayChanged);
  RefreshAxes(a, b);
}

void CQBTickChart::UpdateMarketLastData(const QBTickMarketData& record) {
  int a = 0, b = 0;
  bool dayChanged = false;
  series_->UpdateLast(record, &a, &b, &dayChanged);
  FollowSeriesDay(dayChanged);
  RefreshAxes(a, b);
}

void CQBTickChart::SetParam(const char* shortText, double referencePrice, int value) {
  platform::copyText(shortText_, shortText);
  referencePrice_ = referencePrice;
  parameter_ = value;
}

void CQBTickChart::SetDayCount(int days) {
  if (days < 1) return;
  const int minutes = timeAxis_->GetMinutesPerDay();
  // Multiplied in 64 bits: 3000000 days of 1000 minutes make 3000000000, which is above INT_MAX
  // and refused.
  if (static_cast<int64_t>(days) * std::llabs(minutes) > INT_MAX) return;
  // The axis takes a difference, so going from 5 days to 3 passes -2. The old count is needed here
  // and is replaced afterwards.
  timeAxis_->AddDays(days - dayCount_);
  dayCount_ = days;
}

void CQBTickChart::SetPriceAxisCenterSymmetry(double centre, int on) {
  priceAxis_->SetCenterSymmetry(centre, on);
  FollowSeriesDay(false);
  // No records arrived to narrow the interval, so the whole series is refreshed.
  RefreshAxes(series_->GetBeginIndex(), series_->GetLastIndex());
}

void CQBTickChart::RefreshAxes(int a, int b) {
  indicator_->Update(a, b);
  double priceMax = 0.0, priceMin = 0.0;
  int volumeMax = 0, volumeMin = 0, positionMax = 0, positionMin = 0;
  const bool real = indicator_->GetMinMax(indicator_->GetBeginIndex(), indicator_->GetLastIndex(), &priceMax,
                                          &priceMin, &volumeMax, &volumeMin, &positionMax, &positionMin);
  // Without data the axes are offered the reference price and unit ranges.
  if (priceMax < 1e-9) priceMax = referencePrice_;
  if (priceMin < 1e-9) priceMin = referencePrice_;
  // Keeps the range from being flat: both prices at 100 with a step of 0.5 give 99.5 to 100.
  if (priceMax - priceMin < 1e-9) priceMin -= priceStep_;
  if (volumeMax == 0) volumeMax = 1;
  double positionLow = positionMin;
  if (positionMax == positionMin) positionLow -= 1.0;

  // The |= form still makes each call after an earlier axis has changed, where || would skip it.
  bool changed = false;
  // A symmetric axis mirrors what it is given around its centre, and a
  // mirrored stand-in range would hold the axis too wide all day.
  if (real || !priceAxis_->IsSymmetric()) changed |= priceAxis_->SetValueRange(priceMax, priceMin);
  if (real || !volumeAxis_->IsSymmetric()) changed |= volumeAxis_->SetValueRange(volumeMax, 0.0);
  if (real || !positionAxis_->IsSymmetric()) changed |= positionAxis_->SetValueRange(positionMax, positionLow);

  const int64_t shift = indicator_->GetShift();
  // With a shift of 200, series index 250 is passed on as 50. The lower index is clamped from
  // below and the upper one from above.
  timeAxis_->RefreshPoints(static_cast<int>(std::max<int64_t>(a - shift, INT_MIN)),
                           static_cast<int>(std::min<int64_t>(b - shift, INT_MAX)));
  // A changed range also moves points outside the interval just refreshed.
  if (changed) timeAxis_->UpdatePointsY();
}
