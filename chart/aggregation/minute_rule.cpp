// Minute bars: live records replace or follow the newest bar; history
// batches go in front, around or past the held bars.

#include <algorithm>

#include "chart/aggregation/bar_merge.h"
#include "chart/series/calendar_keys.h"
#include "chart/series/market_series.h"
#include "chart/types/period_unit.h"
#include "chart/types/trading_time.h"

namespace {

int64_t MinuteOf(int64_t t) { return QBFloorDiv(t, 60); }

void MergeInto(QBUnitBar& bar, const QBMarketData& r) {
  if (r.time > bar.time)
    bar.close = r.close;
  else
    bar.open = r.open;
  bar.volume = std::max(bar.volume, r.volume);
  bar.position = std::max(bar.position, r.position);
  QBWidenBar(bar, r);
}

}  // namespace

void CQBMarketSeries::MergeMinute(const Batch& batch, int* first) {
  const QBMarketData& r0 = batch.front();
  const QBMarketData& rN = batch.back();
  if (LeavesHole(batch)) return;

  if (bars_.empty() || MinuteOf(r0.time) >= MinuteOf(bars_.back().time)) {
    size_t from = 0;
    if (!bars_.empty() && MinuteOf(r0.time) == MinuteOf(bars_.back().time)) {
      const QBUnitBar& L = bars_.back();
      if (r0.time <= L.time && r0.volume <= L.volume)
        from = 1;  // stale: the bar already holds it
      else
        RemoveLast();
    }
    *first = AfterLast();
    for (size_t i = from; i < batch.size(); ++i) Append(IntradayBar(batch[i]));
    return;
  }

  int64_t mF = MinuteOf(bars_.front().time);
  int64_t mL = MinuteOf(bars_.back().time);
  int64_t m0 = MinuteOf(r0.time);
  int64_t mN = MinuteOf(rN.time);
  if (mF < m0 && mL < mN) {  // starts inside, runs past the end
    RemoveLast();
    *first = AfterLast();
    for (const QBMarketData& r : batch)
      if (MinuteOf(r.time) >= mL) Append(IntradayBar(r));
  } else if (mN <= mF) {  // ends at or before the first bar
    if (mN == mF) DropFirstBar();
    for (size_t i = batch.size(); i-- > 0;) Prepend(IntradayBar(batch[i]));
    *first = FirstIndex();
  } else if (m0 <= mF && mL <= mN) {  // covers the series
    for (size_t i = batch.size(); i-- > 0;)
      if (MinuteOf(batch[i].time) < MinuteOf(bars_.front().time)) Prepend(IntradayBar(batch[i]));
    for (const QBMarketData& r : batch) {
      int64_t last = MinuteOf(bars_.back().time);
      int64_t m = MinuteOf(r.time);
      if (m == last)
        MergeInto(bars_.back(), r);
      else if (m > last)
        Append(IntradayBar(r));
    }
    *first = FirstIndex();
  }
  // otherwise the batch lies inside the series: nothing new
}
