/*
 * Stores the bars of one series in a deque, with base_ tying positions to external indexes.
 * MergeMarketData filters a batch and passes what is left to the merge rule of the unit. GetBar
 * looks a bar up and, past the newest one, may request more through the series store, but that
 * read still returns null.
 */
#include "chart/series/market_series.h"

#include <algorithm>
#include <climits>

#include "chart/series/calendar_keys.h"
#include "chart/series/series_owner.h"
#include "chart/series/series_store.h"
#include "chart/types/data_request.h"
#include "chart/types/period_unit.h"
#include "chart/types/trading_time.h"

namespace {

int ClampToInt(int64_t v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

bool InBounds(int64_t t) { return t >= CQBMarketSeries::kFirstTime && t <= CQBMarketSeries::kLastTime; }

}  // namespace

CQBMarketSeries::CQBMarketSeries(const char* code, int unit, IQBSeriesOwner* owner)
    : unit_(unit), code_(code != nullptr ? code : ""), owner_(owner) {}

bool CQBMarketSeries::IsIntraday() const { return unit_ == UNIT_MINUTE || unit_ == UNIT_HOUR; }

bool CQBMarketSeries::MergeMarketData(const QBMarketData* records, int count, int* first) {
  int ignored = 0;
  if (first == nullptr) first = &ignored;
  Batch batch;
  if (records != nullptr && count > 0) batch.reserve(static_cast<size_t>(count));
  for (int i = 0; records != nullptr && i < count; ++i) {
    const QBMarketData& r = records[i];
    if (!InBounds(r.time) || !InBounds(r.tradingDay)) continue;
    if (IsIntraday()) {
      // Only a record within bounds gets here, so without sessions an empty or wholly
      // out-of-bounds batch still returns true. Nothing has been merged yet when this fails.
      if (sessions_.Empty()) return false;
      if (!sessions_.IsInSession(r.time) || !sessions_.IsInSession(r.tradingDay)) continue;
    }
    // The rules rely on oldest-first batches: a record older than the one
    // before it would land out of order.
    if (!batch.empty() && r.time < batch.back().time) continue;
    batch.push_back(r);
  }
  if (batch.empty()) return true;
  switch (unit_) {
    case UNIT_MINUTE: MergeMinute(batch, first); break;
    case UNIT_HOUR: MergeHour(batch, first); break;
    case UNIT_DAY: MergeDay(batch, first); break;
    case UNIT_WEEK: MergeWeek(batch, first); break;
    case UNIT_MONTH:
    case UNIT_MONTH_UNCHARTED: MergeMonth(batch, first); break;
    case UNIT_YEAR: MergeYear(batch, first); break;
    default: break;  // no bars of other units
  }
  return true;
}

const QBUnitBar* CQBMarketSeries::GetBar(int index) {
  int64_t p = static_cast<int64_t>(base_) + index;
  int64_t n = static_cast<int64_t>(bars_.size());
  if (p >= 0 && p < n) return &bars_[static_cast<size_t>(p)];
  // p < n now means an index before the oldest bar, which asks for nothing. Indexes up to
  // lastRequested_ count as already asked for.
  if (owner_ == nullptr || !owner_->HasCallback() || n == 0 || p < n || index <= lastRequested_)
    return nullptr;
  // Asks for 200 bars times the period, or more if the read lies further out. With base 0, 1000
  // bars, period 1 and index 1000, count is 200 and lastRequested_ becomes 1199, so 1200 is the
  // next index that can ask.
  int64_t count = std::max<int64_t>(static_cast<int64_t>(owner_->GetPeriod()) * 200, p - n + 1);
  count = std::min<int64_t>(std::max<int64_t>(count, 1), INT_MAX);
  int64_t newest = bars_.back().time;
  // Throttle first: the host may feed bars from inside the call.
  lastRequested_ = ClampToInt(static_cast<int64_t>(index) - 1 + count);
  GetSeriesStore().Request(code_, unit_, newest, static_cast<int>(count), REQUEST_NEWER);
  return nullptr;
}

bool CQBMarketSeries::SetOpenCloseTime(const char* sessions, const char* exchange) {
  if (sessions == nullptr || exchange == nullptr) return false;
  bool ok = sessions_.SetSessions(sessions, exchange);
  if (exchange[0] != '\0') exchange_ = exchange;
  return ok;
}

// Counts the whole minutes or hours of session time up to t, leaving out breaks. The early break
// and the use of the last range's end rely on ranges in ascending order.
int CQBMarketSeries::IntradayOrdinal(int64_t t, int unit) const {
  int64_t divisor = unit == UNIT_MINUTE ? 60 : unit == UNIT_HOUR ? 3600 : 0;
  if (divisor == 0 || t <= 0 || sessions_.Empty()) return 0;
  const std::vector<QBSessionRange>& ranges = sessions_.Sessions();
  int64_t shift = sessions_.ShiftAt(t, exchange_.c_str());
  int64_t s = QBLocalTimeOfDay(t);
  // For example, 21:00 (75600) becomes -10800 and so sorts before ranges that start after
  // midnight.
  if (s > ranges.back().end + shift) s -= kQBSecondsPerDay;  // evening of the next trading day
  int64_t sum = 0;
  for (const QBSessionRange& r : ranges) {
    if (r.start + shift > s) break;
    // Sessions 9:00-10:00 and 10:30-11:30 with no shift give 3600 + 900 = 4500 seconds at 10:45:
    // ordinal 75 in minutes, 1 in hours.
    sum += std::min(s, r.end + shift) - (r.start + shift);
  }
  return ClampToInt(sum / divisor);
}

void CQBMarketSeries::DropFirstBar() {
  if (bars_.empty()) return;
  bars_.pop_front();
  // Each remaining bar moves down one position, so base_ drops too and their indexes stay the
  // same: position 1 with base 0 becomes position 0 with base -1, still index 1.
  --base_;
}

void CQBMarketSeries::Prepend(const QBUnitBar& bar) {
  bars_.push_front(bar);
  ++base_;
}

void CQBMarketSeries::Clear() {
  bars_.clear();
  base_ = 0;
}
