/*
 * Copies minutes out of the series into a run of its own and scans that run for value ranges.
 * Update subtracts the shift to turn series indexes into indicator indexes, clips them to what the
 * series holds and passes them one by one to Fill, which overwrites a copy or extends the run at
 * either end. GetMinMax reads the copies, not the series, so a changed minute counts there once an
 * Update has covered it.
 */
#include "chart/tick/tick_chart_indicator.h"

#include <algorithm>
#include <cmath>

#include "chart/tick/tick_series.h"

namespace {

// An average price of 0 means none.
bool HasAverage(const QBTickMarketData& t) { return std::fabs(t.averagePrice) >= 1e-9; }

}  // namespace

CQBTickChartIndicator::CQBTickChartIndicator(CQBTickChart* chart, CQBTickSeries* series)
    : chart_(chart), series_(series) {}

int CQBTickChartIndicator::GetBeginIndex() const { return -offset_; }

int CQBTickChartIndicator::GetLastIndex() const { return static_cast<int>(records_.size()) - offset_ - 1; }

const QBTickChartData* CQBTickChartIndicator::GetData(int index) const {
  // With offset 2 and 5 records the run is -2..2: index -2 reads element 0, while index 3 gives p
  // = 5 and null. The 64-bit sum cannot wrap for an extreme index.
  const int64_t p = static_cast<int64_t>(index) + offset_;
  if (p < 0 || p >= static_cast<int64_t>(records_.size())) return nullptr;
  return &records_[static_cast<size_t>(p)];
}

void CQBTickChartIndicator::Clear() {
  records_.clear();
  offset_ = 0;
}

QBTickChartData CQBTickChartIndicator::Record(const QBTickMarketData& source, int64_t i) {
  QBTickChartData r{};
  r.tick = source;
  r.minuteIndex = static_cast<int32_t>(i);
  r.valid = 1;
  return r;
}

void CQBTickChartIndicator::Fill(int64_t i) {
  const QBTickMarketData* source = series_->GetAt(shift_ + i);
  if (source == nullptr) return;  // what is stored stays
  const int64_t begin = GetBeginIndex();
  const int64_t last = GetLastIndex();
  if (i >= begin && i <= last) {
    records_[static_cast<size_t>(i + offset_)] = Record(*source, i);
    return;
  }
  // The series has no gaps, so the minutes between the run and i are there.
  if (i < begin) {
    // Walks outwards from the run, so the new record becomes its neighbour. Raising the offset
    // with each push_front keeps the indexes of the records already held.
    for (int64_t j = begin - 1; j >= i; --j) {
      const QBTickMarketData* s = series_->GetAt(shift_ + j);
      if (s == nullptr) return;
      records_.push_front(Record(*s, j));
      ++offset_;
    }
  } else {
    // An empty run has begin 0 and last -1, so a first Fill(3) appends 0, 1, 2 and 3.
    for (int64_t j = last + 1; j <= i; ++j) {
      const QBTickMarketData* s = series_->GetAt(shift_ + j);
      if (s == nullptr) return;
      records_.push_back(Record(*s, j));
    }
  }
}

void CQBTickChartIndicator::Update(int from, int to) {
  if (series_->Empty()) return;
  if (!shiftFixed_) {
    shift_ = series_->GetBeginIndex();
    shiftFixed_ = true;
  }
  int64_t f = static_cast<int64_t>(from) - shift_;
  int64_t t = static_cast<int64_t>(to) - shift_;
  // With shift -2, series index 3 becomes indicator index 5. The direction is settled before the
  // clipping below; a range that starts or ends before the run is walked from its late end
  // backwards.
  const bool forward = f >= GetBeginIndex() && t >= GetBeginIndex();
  // Indexes the series does not hold change nothing.
  f = std::max<int64_t>(f, static_cast<int64_t>(series_->GetBeginIndex()) - shift_);
  t = std::min<int64_t>(t, static_cast<int64_t>(series_->GetLastIndex()) - shift_);
  if (forward) {
    for (int64_t i = f; i <= t; ++i) Fill(i);
  } else {
    for (int64_t i = t; i >= f; --i) Fill(i);
  }
}

bool CQBTickChartIndicator::GetMinMax(int from, int to, double* priceMax, double* priceMin, int* volumeMax,
                                      int* volumeMin, int* positionMax, int* positionMin) const {
  const QBTickChartData* first = GetData(from);
  if (first == nullptr) return false;
  // The start record overwrites all six outputs, so callers need not initialise them. A missing
  // average is left out, or its 0 would pull the low of positive prices down to 0.
  auto widen = [&](const QBTickMarketData& t, bool start) {
    double hi = t.price, lo = t.price;
    if (HasAverage(t)) {
      hi = std::max(t.price, t.averagePrice);
      lo = std::min(t.price, t.averagePrice);
    }
    if (start || hi > *priceMax) *priceMax = hi;
    if (start || lo < *priceMin) *priceMin = lo;
    if (start || t.volume > *volumeMax) *volumeMax = t.volume;
    if (start || t.volume < *volumeMin) *volumeMin = t.volume;
    if (start || t.position > *positionMax) *positionMax = t.position;
    if (start || t.position < *positionMin) *positionMin = t.position;
  };
  widen(first->tick, true);
  const int64_t end = std::min<int64_t>(to, GetLastIndex());
  // The run has no gaps and end is at most its last index, so GetData cannot return null here.
  // When to lies before from, the result covers the from record alone.
  for (int64_t i = static_cast<int64_t>(from) + 1; i <= end; ++i) widen(GetData(static_cast<int>(i))->tick, false);
  return true;
}
