/*
 * Ties one instrument code to a shared market series and drives the chart built on it. Create
 * makes the candlestick, sets period and unit, and only then publishes the factory. New data is
 * merged into the series, the candles are rebuilt over the changed part, and the X axes are then
 * told which index range to refresh. Axes and indicators are owned here, while the X- and Y-axis
 * sets only note which axes are in use and may hold axes of other factories. Those sets and the
 * global indicator listing must be updated before an object is deleted.
 */
#include "chart/factory/factory.h"

#include <algorithm>

#include "chart/axis/coordinate_axis.h"
#include "chart/factory/factory_candle_stick.h"
#include "chart/factory/factory_list.h"
#include "chart/indicator/chart_indicator.h"
#include "chart/series/series_store.h"
#include "chart/types/period_unit.h"

namespace {

// Leaves first and last untouched when it returns false, so callers skip such an axis. With 60
// coordinates it reads positions 0 and 59.
bool FirstAndLastIndex(const CQBCoordinateAxis* axis, int& first, int& last) {
  if (axis == nullptr || axis->Size() == 0) return false;
  first = axis->CoordinateAt(0)->index;
  last = axis->CoordinateAt(axis->Size() - 1)->index;
  return true;
}

}  // namespace

CQBFactory::CQBFactory(const char* code) : code_(code) {}

CQBFactory* CQBFactory::Create(const char* code, int period, int unit) {
  if (code == nullptr || code[0] == '\0' || period < 1) return nullptr;
  std::unique_ptr<CQBFactory> factory(new CQBFactory(code));
  factory->CreateCandleStick();
  factory->SetPeriodUnit(period, unit);
  // Listed last, so code walking QBFactoryList does not meet a factory without its candlestick or
  // series. The caller then owns the released pointer.
  QBAddFactory(factory.get());
  return factory.release();
}

void CQBFactory::CreateCandleStick() {
  // The code's minute series exists from the first factory of the code on,
  // whatever unit that factory shows.
  series_ = GetSeriesStore().FindOrCreateSeries(code_.c_str(), UNIT_MINUTE, this);
  std::unique_ptr<IQBFactoryCandleStick> candleStick(QBMakeCandleStick(this, series_));
  // The raw pointer is kept before the move. Running ahead of any other AddIndicator call is what
  // makes the candlestick indicator 0.
  candleStick_ = candleStick.get();
  if (candleStick) AddIndicator(std::move(candleStick));
}

// The order matters: indicators are unlisted first so lookups stop finding them, and axes go while
// the indicators they detach from still exist. Other factories' indicators are told before any
// source is deleted.
CQBFactory::~CQBFactory() {
  for (auto& own : indicators_) QBUnlistIndicator(own.get());
  // Series this factory owned go to another live factory showing them, else
  // to none: a series never reads a destroyed factory.
  GetSeriesStore().ReplaceOwner(this, [this](const CQBMarketSeries& series) -> IQBSeriesOwner* {
    // Picks the first other factory that shows the same series.
    for (CQBFactory* other : QBFactoryList())
      if (other != this && other->series_ == &series) return other;
    return nullptr;
  });
  while (!axes_.empty()) DeleteAxis(axes_.begin()->first);
  // Indicators of other factories may take these as their sources.
  for (auto& own : indicators_)
    for (CQBFactory* other : QBFactoryList())
      if (other != this)
        for (auto& listed : other->indicators_) listed->OnIndicatorRemoved(own.get());
  // Newest first: later indicators may read the candlestick's candles.
  candleStick_ = nullptr;
  while (!indicators_.empty()) indicators_.pop_back();
}

void CQBFactory::SetPeriodUnit(int period, int unit) {
  if (period < 1) return;
  if (unit != unit_) {
    series_ = GetSeriesStore().FindOrCreateSeries(code_.c_str(), unit, this);
    // A different unit means a different series, so the saved session texts are sent again.
    if (hasSessions_) series_->SetOpenCloseTime(sessions_.c_str(), exchange_.c_str());
    unit_ = unit;
  }
  period_ = period;
  // Existing records were computed from the old candles, so they are emptied before the candles
  // are rebuilt over the whole series.
  ClearIndicators();
  if (candleStick_ == nullptr) return;
  candleStick_->SetSeries(series_);
  int a = 0, b = 0;
  candleStick_->RebuildCandles(series_->BeginIndex(), series_->Size(), &a, &b);
  if (!xAxes_.empty()) AnchorCandleStick();
  // The loop walks a copy, so a change to xAxes_ during the calls cannot invalidate it. The
  // indicator list below is copied for the same reason.
  std::vector<CQBCoordinateAxis*> xAxes(xAxes_.begin(), xAxes_.end());
  for (CQBCoordinateAxis* axis : xAxes) {
    int first = 0, last = 0;
    if (!FirstAndLastIndex(axis, first, last)) continue;
    std::vector<IQBChartIndicator*> drawn = axis->Indicators();
    for (IQBChartIndicator* indicator : drawn) indicator->Update(first, last);
    // Dependent axes are zoomed only after every indicator on this axis has been updated.
    axis->ZoomDependentAxes();
  }
}

void CQBFactory::AnchorCandleStick() {
  CQBCoordinateAxis* axis = FirstXAxis();
  if (candleStick_ == nullptr || axis == nullptr || axis->Size() == 0) return;
  // An axis starting at index 100 with 60 coordinates gives Anchor(100, 60).
  candleStick_->Anchor(axis->CoordinateAt(0)->index, axis->Size());
}

void CQBFactory::UpdateMarketData(const QBMarketData* records, int count, int unit) {
  if (records == nullptr || count < 1) return;
  // A single live record may reach a factory of any unit.
  if (unit != unit_ && !(unit == UNIT_MINUTE && count == 1)) return;
  // Uses the factory's own unit, not the record's. A day chart drops a batch of 500 minute records
  // above, but a single minute record is merged into its day series here.
  series_ = GetSeriesStore().FindOrCreateSeries(code_.c_str(), unit_, this);
  int changed = 0;
  if (!series_->MergeMarketData(records, count, &changed)) return;
  int endIndex = 0, a = 0, b = 0;
  if (candleStick_ != nullptr) {
    // Read before the rebuild so that the test below can tell new candles from changed ones. With
    // an old end of 120, a rebuild reporting a = 120 also announces the new range to the axes; a =
    // 119 means an existing candle changed, and only the axis's own range is refreshed.
    endIndex = candleStick_->GetEndIndex();
    bool hadCandles = candleStick_->GetCount() > 0;
    candleStick_->RebuildCandles(changed, count, &a, &b);
    if (!hadCandles && !xAxes_.empty()) AnchorCandleStick();
  }
  std::vector<CQBCoordinateAxis*> xAxes(xAxes_.begin(), xAxes_.end());
  for (CQBCoordinateAxis* axis : xAxes) {
    int first = 0, last = 0;
    if (!FirstAndLastIndex(axis, first, last)) continue;
    axis->OnNewData(first, last);
    if (candleStick_ != nullptr && a >= endIndex) axis->OnNewData(a, b);
  }
}

void CQBFactory::SetOpenCloseTime(const char* sessions, const char* exchange) {
  if (sessions == nullptr || exchange == nullptr || series_ == nullptr) return;
  // Copies are kept because SetPeriodUnit may need them later for another series.
  sessions_ = sessions;
  exchange_ = exchange;
  hasSessions_ = true;
  series_->SetOpenCloseTime(sessions, exchange);
}

void CQBFactory::SetCallback(QBDataRequestCallback* callback) {
  // Null is ignored, so a callback can be replaced but not removed.
  if (callback == nullptr) return;
  callback_ = callback;
  GetSeriesStore().SetCallback(callback);  // the last call wins for every series
}

void CQBFactory::ClearIndicators() {
  for (auto& indicator : indicators_) indicator->Clear();
}

CQBCoordinateAxis* CQBFactory::CreateCoordinateAxis(int length) {
  std::unique_ptr<CQBCoordinateAxis> axis(new CQBCoordinateAxis(length));
  CQBCoordinateAxis* raw = axis.get();
  // The map key is the address of the axis it owns, which lets OwnsAxis search by pointer alone.
  // The axis joins the X or Y set only through UseAxes.
  axes_.emplace(raw, std::move(axis));
  return raw;
}

bool CQBFactory::OwnsAxis(const CQBCoordinateAxis* axis) const {
  return axes_.count(const_cast<CQBCoordinateAxis*>(axis)) != 0;
}

bool CQBFactory::DestroyCoordinateAxis(CQBCoordinateAxis* axis) {
  if (!OwnsAxis(axis)) return false;
  DeleteAxis(axis);
  return true;
}

void CQBFactory::DeleteAxis(CQBCoordinateAxis* axis) {
  // Another factory's indicators may have been given this axis.
  for (CQBFactory* factory : QBFactoryList()) factory->ForgetAxis(axis);
  // Covers a factory that is not in the list; erasing an absent axis does nothing.
  ForgetAxis(axis);
  auto it = axes_.find(axis);
  if (it == axes_.end()) return;
  // Moved out before the erase, so axes_ no longer holds the axis while its destructor runs.
  std::unique_ptr<CQBCoordinateAxis> owned = std::move(it->second);
  axes_.erase(it);
  owned.reset();  // detaches it from every indicator that uses it
}

void CQBFactory::ForgetAxis(const CQBCoordinateAxis* axis) {
  xAxes_.erase(const_cast<CQBCoordinateAxis*>(axis));
  yAxes_.erase(const_cast<CQBCoordinateAxis*>(axis));
}

void CQBFactory::UseAxes(CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis) {
  if (xAxis != nullptr) xAxes_.insert(xAxis);
  if (yAxis != nullptr) yAxes_.insert(yAxis);
}

// The set is ordered by address, so this is not necessarily the axis that was created or used
// first.
CQBCoordinateAxis* CQBFactory::FirstXAxis() const { return xAxes_.empty() ? nullptr : *xAxes_.begin(); }

void CQBFactory::AddIndicator(std::unique_ptr<IQBChartIndicator> indicator) {
  if (!indicator) return;
  QBListIndicator(indicator.get(), this);
  indicators_.push_back(std::move(indicator));
}

bool CQBFactory::DestroyIndicator(IQBChartIndicator* indicator) {
  if (indicator == nullptr || indicator == candleStick_) return false;
  auto it = std::find_if(indicators_.begin(), indicators_.end(),
                         [indicator](const std::unique_ptr<IQBChartIndicator>& p) { return p.get() == indicator; });
  if (it == indicators_.end()) return false;
  // Through QBIndicatorDestory these indicators have already heard of the removal, so
  // OnIndicatorRemoved has to accept a second call. It must not add to or remove from indicators_,
  // which would invalidate this loop and the iterator found above.
  for (auto& other : indicators_)
    if (other.get() != indicator) other->OnIndicatorRemoved(indicator);
  std::unique_ptr<IQBChartIndicator> doomed = std::move(*it);
  indicators_.erase(it);
  // Unlisted before deletion, so no lookup leads to a destroyed indicator.
  QBUnlistIndicator(doomed.get());
  doomed.reset();
  return true;
}
