// Day bars, one per trading day (UTC+8 calendar day of `tradingDay`). The
// ordinal counts the bars of one local calendar year.

#include <algorithm>

#include "chart/aggregation/bar_merge.h"
#include "chart/series/calendar_keys.h"
#include "chart/series/market_series.h"
#include "chart/types/trading_time.h"

namespace {

int64_t DayOf(int64_t tradingDay) { return QBTradingDayNumber(tradingDay); }

// A newer-or-equal record brings the close and counters; a full merge also
// takes the open of an older record.
void MergeDayRecord(QBUnitBar& bar, const QBMarketData& r, bool full) {
  if (r.time >= bar.time)
    QBTakeCloseAndCounts(bar, r);
  else if (full)
    bar.open = r.open;
  QBWidenBar(bar, r);
}

}  // namespace

int32_t CQBMarketSeries::DayOrdinal(const QBUnitBar* before, int64_t tradingDay) const {
  if (before == nullptr || QBLocalYear(before->tradingDay) != QBLocalYear(tradingDay)) return 0;
  return before->ordinal + 1;
}

void CQBMarketSeries::RenumberDaysFromFront(size_t prepended, int oldFirstYear) {
  for (size_t p = 0; p < bars_.size(); ++p) {
    if (p >= prepended && QBLocalYear(bars_[p].tradingDay) != oldFirstYear) break;
    bars_[p].ordinal = DayOrdinal(p == 0 ? nullptr : &bars_[p - 1], bars_[p].tradingDay);
  }
}

void CQBMarketSeries::MergeDay(const Batch& batch, int* first) {
  const QBMarketData& r0 = batch.front();
  const QBMarketData& rN = batch.back();

  if (bars_.empty() || DayOf(r0.tradingDay) >= DayOf(bars_.back().tradingDay)) {
    *first = AfterLast();
    // One bar per day, days ascending: a record of the newest bar's day
    // merges into it, an older one is out of order.
    for (const QBMarketData& r : batch) {
      if (!bars_.empty()) {
        int64_t last = DayOf(bars_.back().tradingDay);
        if (DayOf(r.tradingDay) == last) {
          MergeDayRecord(bars_.back(), r, false);
          continue;
        }
        if (DayOf(r.tradingDay) < last) continue;
      }
      Append(QBMakeBar(r, DayOrdinal(bars_.empty() ? nullptr : &bars_.back(), r.tradingDay)));
    }
    return;
  }

  int oldFirstYear = QBLocalYear(bars_.front().tradingDay);
  size_t before = bars_.size();
  if (DayOf(rN.tradingDay) <= DayOf(bars_.front().tradingDay)) {  // ends at or before the first day
    for (size_t i = batch.size(); i-- > 0;) {
      const QBMarketData& r = batch[i];
      int64_t head = DayOf(bars_.front().tradingDay);
      if (DayOf(r.tradingDay) == head)
        MergeDayRecord(bars_.front(), r, true);
      else if (DayOf(r.tradingDay) < head)
        Prepend(QBMakeBar(r, 0));
    }
  } else if (DayOf(r0.tradingDay) <= DayOf(bars_.front().tradingDay) &&
             DayOf(bars_.back().tradingDay) <= DayOf(rN.tradingDay)) {  // covers the series
    for (const QBMarketData& r : batch)
      if (DayOf(r.tradingDay) > DayOf(bars_.back().tradingDay))
        Append(QBMakeBar(r, DayOrdinal(&bars_.back(), r.tradingDay)));
    before = bars_.size();
    for (size_t i = batch.size(); i-- > 0;)
      if (DayOf(batch[i].tradingDay) < DayOf(bars_.front().tradingDay)) Prepend(QBMakeBar(batch[i], 0));
  } else {
    return;  // inside the series
  }
  RenumberDaysFromFront(bars_.size() - before, oldFirstYear);
  *first = FirstIndex();
}
