// Minute and hour bars stay contiguous within a trading day: a batch that
// would leave a hole of more than one trading minute (hour) beside the held
// bars of the same trading day is void. The gap counts trading time, so the
// session breaks of a day are no hole.

#include "chart/series/calendar_keys.h"
#include "chart/series/market_series.h"

bool CQBMarketSeries::LeavesHole(const Batch& batch) const {
  if (bars_.empty() || batch.empty()) return false;
  const QBMarketData& r0 = batch.front();
  const QBMarketData& rN = batch.back();
  const QBUnitBar& F = bars_.front();
  const QBUnitBar& L = bars_.back();
  if (r0.time > L.time)
    return IsSameTradingDay(r0.tradingDay, L.tradingDay) &&
           IntradayOrdinal(r0.time, unit_) - IntradayOrdinal(L.time, unit_) > 1;
  if (rN.time < F.time)
    return IsSameTradingDay(rN.tradingDay, F.tradingDay) &&
           IntradayOrdinal(F.time, unit_) - IntradayOrdinal(rN.time, unit_) > 1;
  return false;
}
