// Trading-hour bars: a record joins the bar of its trading hour (ordinal) on
// the same trading day, else starts a new one; history goes in front or past
// the end.

#include <algorithm>

#include "chart/aggregation/bar_merge.h"
#include "chart/series/calendar_keys.h"
#include "chart/series/market_series.h"
#include "chart/types/period_unit.h"
#include "chart/types/trading_time.h"

namespace {

int64_t HourOf(int64_t t) { return QBFloorDiv(t, 3600); }

}  // namespace

void CQBMarketSeries::MergeHour(const Batch& batch, int* first) {
  const QBMarketData& r0 = batch.front();
  const QBMarketData& rN = batch.back();
  if (LeavesHole(batch)) return;

  if (bars_.empty() || r0.time >= bars_.back().time) {
    size_t from = 0;
    if (!bars_.empty()) {
      QBUnitBar& L = bars_.back();
      if (IsSameTradingDay(r0.tradingDay, L.tradingDay) && IntradayOrdinal(r0.time, UNIT_HOUR) == L.ordinal) {
        QBTakeCloseAndCounts(L, r0);
        QBWidenBar(L, r0);
        from = 1;
      }
    }
    *first = AfterLast();
    for (size_t i = from; i < batch.size(); ++i) Append(IntradayBar(batch[i]));
    return;
  }

  int64_t tF = bars_.front().time;
  int64_t tL = bars_.back().time;
  if (tF <= r0.time && tL < rN.time) {  // starts inside, runs past the end
    RemoveLast();
    *first = AfterLast();
    for (const QBMarketData& r : batch)
      if (r.time >= tL) Append(IntradayBar(r));
  } else if (r0.time < tF && tF <= rN.time && rN.time <= tL) {  // reaches into the front
    for (size_t i = batch.size(); i-- > 0;)
      if (HourOf(batch[i].time) < HourOf(bars_.front().time)) Prepend(IntradayBar(batch[i]));
    *first = FirstIndex();
  } else if (r0.time <= tF && tL <= rN.time) {  // covers the series
    for (const QBMarketData& r : batch)
      if (HourOf(r.time) > HourOf(bars_.back().time)) Append(IntradayBar(r));
    for (size_t i = batch.size(); i-- > 0;)
      if (HourOf(batch[i].time) < HourOf(bars_.front().time)) Prepend(IntradayBar(batch[i]));
    *first = FirstIndex();
  } else if (rN.time < tF) {  // lies before the series
    size_t end = batch.size();
    QBUnitBar& F = bars_.front();
    if (IsSameTradingDay(rN.tradingDay, F.tradingDay) && IntradayOrdinal(rN.time, UNIT_HOUR) == F.ordinal) {
      F.open = rN.open;
      int64_t kept = F.time;
      QBWidenBar(F, rN);
      F.time = kept;  // the rest stays
      --end;
    }
    for (size_t i = end; i-- > 0;) Prepend(IntradayBar(batch[i]));
    *first = FirstIndex();
  }
  // otherwise nothing to take
}
