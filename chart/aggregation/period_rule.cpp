// Week, month and year bars. History must reach into the first bar's period
// to be taken; live records grow the newest bar by the increments of the
// trading day's cumulative volume.

#include <algorithm>
#include <climits>

#include "chart/aggregation/bar_merge.h"
#include "chart/series/calendar_keys.h"
#include "chart/series/market_series.h"
#include "chart/types/trading_time.h"

namespace {

int32_t Saturate(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace

void CQBMarketSeries::MergeWeek(const Batch& batch, int* first) { MergePeriod(batch, first, Period::Week); }
void CQBMarketSeries::MergeMonth(const Batch& batch, int* first) { MergePeriod(batch, first, Period::Month); }
void CQBMarketSeries::MergeYear(const Batch& batch, int* first) { MergePeriod(batch, first, Period::Year); }

bool CQBMarketSeries::SamePeriod(Period period, int64_t barDay, int64_t recordDay) const {
  switch (period) {
    case Period::Week: return IsSameWeek(barDay, recordDay);
    case Period::Month: return QBLocalMonthKey(barDay) == QBLocalMonthKey(recordDay);
    case Period::Year: return QBLocalYear(barDay) == QBLocalYear(recordDay);
  }
  return false;
}

int32_t CQBMarketSeries::PeriodOrdinal(Period period, const QBUnitBar* before, int64_t tradingDay) const {
  if (before != nullptr && SamePeriod(period, before->tradingDay, tradingDay)) return before->ordinal + 1;
  return period == Period::Month ? QBLocalMonth(tradingDay) : 0;
}

void CQBMarketSeries::KeepCumulative(const QBMarketData& r) {
  lastVolume_ = r.volume;
  lastPosition_ = r.position;
  lastCumulativeDay_ = QBTradingDayNumber(r.tradingDay);
}

void CQBMarketSeries::MergeIntoPeriodBar(QBUnitBar& bar, const QBMarketData& r) {
  bool older = r.time < bar.time;
  if (older) {
    bar.open = r.open;
    bar.volume = r.volume;
    bar.position = r.position;
  } else {
    bar.close = r.close;
    // A new trading day's cumulative volume counts from zero again.
    int64_t since = QBTradingDayNumber(r.tradingDay) == lastCumulativeDay_ ? lastVolume_ : 0;
    bar.volume = Saturate(static_cast<int64_t>(bar.volume) + r.volume - since);
    bar.position = Saturate(static_cast<int64_t>(bar.position) + r.position - lastPosition_);
    KeepCumulative(r);
  }
  QBWidenBar(bar, r);
}

void CQBMarketSeries::MergePeriod(const Batch& batch, int* first, Period period) {
  const QBMarketData& r0 = batch.front();
  const QBMarketData& rN = batch.back();

  if (bars_.empty() ||
      (!SamePeriod(period, bars_.back().tradingDay, r0.tradingDay) && r0.tradingDay > bars_.back().tradingDay)) {
    *first = AfterLast();
    for (const QBMarketData& r : batch) {
      if (!bars_.empty()) {
        QBUnitBar& last = bars_.back();
        if (SamePeriod(period, last.tradingDay, r.tradingDay)) {
          MergeIntoPeriodBar(last, r);
          continue;
        }
        if (r.tradingDay < last.tradingDay) continue;  // out of order
      }
      Append(QBMakeBar(r, PeriodOrdinal(period, bars_.empty() ? nullptr : &bars_.back(), r.tradingDay)));
      // Live increments of the new bar count from this record on.
      KeepCumulative(r);
    }
    return;
  }

  if (SamePeriod(period, bars_.front().tradingDay, rN.tradingDay)) {
    MergeIntoPeriodBar(bars_.front(), rN);
    size_t before = bars_.size();
    for (size_t i = batch.size() - 1; i-- > 0;) {
      const QBMarketData& r = batch[i];
      const QBUnitBar& head = bars_.front();
      if (r.tradingDay < head.tradingDay && !SamePeriod(period, head.tradingDay, r.tradingDay))
        Prepend(QBMakeBar(r, 0));
    }
    size_t added = bars_.size() - before;
    for (size_t p = 0; p <= added && p < bars_.size(); ++p)
      bars_[p].ordinal = PeriodOrdinal(period, p == 0 ? nullptr : &bars_[p - 1], bars_[p].tradingDay);
    *first = FirstIndex();
    return;
  }

  if (SamePeriod(period, bars_.back().tradingDay, r0.tradingDay)) {
    MergeIntoPeriodBar(bars_.back(), r0);  // a live record of the newest period
    return;
  }
  // history that does not reach into the first bar's period
}
