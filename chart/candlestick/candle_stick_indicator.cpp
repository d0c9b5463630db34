/*
 * Groups unit bars of a series into candles held in a deque, where candle i sits at position
 * offset_ + i. RebuildCandles drives the work: FindCandleRange finds the bars of a candle,
 * AggregateCandle turns them into values, and new candles are added at either end. Readers go
 * through Candle or Positions, and a read before the first candle may end in RequestOlder, which
 * olderMark_ holds to one request until the mark is reset. A change of values or numbering has to
 * pass through CandlesChanged or AllCandlesChanged, otherwise the value columns and the placement
 * and range bookkeeping go stale.
 */
#include "chart/candlestick/candle_stick_indicator.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "chart/axis/coordinate_axis.h"
#include "chart/factory/factory.h"
#include "chart/indicators/value_range.h"
#include "chart/series/calendar_keys.h"
#include "chart/series/market_series.h"
#include "chart/series/series_store.h"
#include "chart/types/data_request.h"
#include "chart/types/period_unit.h"
#include "chart/types/trading_time.h"
#include "platform/local_time.h"

namespace {

int ClampInt(int64_t v) { return static_cast<int>(std::min<int64_t>(std::max<int64_t>(v, INT_MIN), INT_MAX)); }

bool IsIntradayUnit(int unit) { return unit == UNIT_MINUTE || unit == UNIT_HOUR; }

int32_t Saturate32(int64_t v) { return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX)); }

// The same local date and time one calendar year earlier.
int64_t OneYearBack(int64_t t) {
  platform::CivilTime c;
  if (platform::toLocalTime(t, c)) {
    c.year -= 1;
    // The copied flag belongs to the original date; -1 leaves it to the conversion to find out
    // whether daylight saving time holds a year earlier.
    c.isDst = -1;
    const int64_t back = platform::fromLocalTime(c);
    if (back != -1) return back;
  }
  // Reached when either conversion fails, with -1 taken as the failure value; the result is then
  // exactly 365 days back.
  return t - 365 * kQBSecondsPerDay;
}

// Weeks counted from the Monday 1970-01-05 (day 4), each starting where
// IsSameWeek starts the week of the stamp.
int64_t WeekNumber(int64_t t) { return QBFloorDiv(QBTradingDayNumber(QBWeekStart(t)) - 4, 7); }

}  // namespace

CQBCandleStickIndicator::CQBCandleStickIndicator(CQBFactory* factory, CQBMarketSeries* series)
    : IQBFactoryCandleStick(factory, nullptr, nullptr), factory_(factory), series_(series) {
  ReportsRecordChanges();  // rebuilds, clearing and anchoring do
}

IQBFactoryCandleStick* QBMakeCandleStick(CQBFactory* factory, CQBMarketSeries* series) {
  return new CQBCandleStickIndicator(factory, series);
}

// Only the pointer and the mark change here. Candles grouped from the former series stay until
// Clear or a rebuild replaces them.
void CQBCandleStickIndicator::SetSeries(CQBMarketSeries* series) {
  series_ = series;
  ResetOlderMark();
}

int CQBCandleStickIndicator::GetPeriod() const { return factory_ ? factory_->GetPeriod() : period_; }

int CQBCandleStickIndicator::GetUnit() const { return factory_ ? factory_->GetUnit() : unit_; }

CQBCandleStickIndicator::~CQBCandleStickIndicator() { candles_.clear(); }

void CQBCandleStickIndicator::SetAxis(CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis) {
  IQBChartIndicator::SetAxis(xAxis, yAxis);
  AnchorTo(xAxis);
}

// Position 0 is index -offset_. With 100 candles and an offset of 20 the valid indexes run from
// -20 to 79, and GetEndIndex gives 80.
int CQBCandleStickIndicator::GetBeginIndex() { return -offset_; }

int CQBCandleStickIndicator::GetEndIndex() { return static_cast<int>(candles_.size()) - offset_; }

// The sum is taken in 64 bits, so an index near either int limit cannot wrap into a valid
// position. Indexes outside the candles give null.
CQBCandleStickIndicatorData* CQBCandleStickIndicator::Candle(int64_t index) {
  const int64_t position = offset_ + index;
  if (position < 0 || position >= static_cast<int64_t>(candles_.size())) return nullptr;
  return &candles_[static_cast<size_t>(position)];
}

void CQBCandleStickIndicator::SetOffset(int64_t offset) {
  // begin and end must both fit an int.
  const int64_t low = std::max<int64_t>(-INT_MAX, static_cast<int64_t>(candles_.size()) - INT_MAX);
  // The offset is held between size - INT_MAX, which keeps the end index in range, and INT_MAX,
  // which keeps the begin index in range.
  const int moved = static_cast<int>(std::min<int64_t>(std::max(offset, low), INT_MAX));
  if (moved == offset_) return;
  offset_ = moved;
  // Moving the origin gives every candle another index, so nothing cached by index can be kept.
  AllCandlesChanged();
}

void CQBCandleStickIndicator::CandlesChanged(int64_t from, int64_t to) {
  RecordsChanged(from, to);
  columns_.Changed(from, to);
}

void CQBCandleStickIndicator::AllCandlesChanged() {
  RecordsChanged();
  columns_.Reset();
}

// Clips the range to the stored candles. With 10 candles and offset_ 4, indexes -6 to 2 become
// positions -2 to 7 and then [0, 7). A range that misses the candles gives *p == *q; *p may then
// lie past the last element, so callers must compare the two before they touch candles_.
void CQBCandleStickIndicator::Positions(int64_t from, int64_t to, size_t* p, size_t* q) const {
  const int64_t size = static_cast<int64_t>(candles_.size());
  int64_t a = offset_ + from;
  int64_t b = offset_ + to + 1;
  if (a < 0) a = 0;
  if (b > size) b = size;
  if (b < a) b = a;
  *p = static_cast<size_t>(a);
  *q = static_cast<size_t>(b);
}

bool CQBCandleStickIndicator::GetBarColumn(int priceType, int from, int to, QBBarColumn& column) {
  // The column is limited to the existing candles, so a range without any yields an empty column
  // while the result is still true.
  column = columns_.Get(priceType, from, to, GetBeginIndex(), GetEndIndex(),
                        [this](int64_t i) -> const QBCandleStickData& { return candles_[static_cast<size_t>(offset_ + i)].data; });
  return true;
}

bool CQBCandleStickIndicator::GetMinMax(int begin, int end, double* max, double* min) {
  if (begin <= end && max && min && begin < GetBeginIndex()) RequestOlder(begin);
  return MergeRange(begin, end, max, min, [this](int64_t from, int64_t to, double& high, double& low, bool& first) {
    size_t p = 0;
    size_t q = 0;
    Positions(from, to, &p, &q);
    // The first candle found seeds the pair instead of being merged into whatever max and min
    // held. Clearing first makes later ranges add to that seed. p is not advanced, so the loop
    // takes the same candle once more.
    if (p < q && first) {
      QBMergeRange(&high, &low, candles_[p].data.high, candles_[p].data.low, true);
      first = false;
    }
    for (; p < q; ++p) QBMergeRange(&high, &low, candles_[p].data.high, candles_[p].data.low, false);
  });
}

void CQBCandleStickIndicator::UpdateCoordinates(int begin, int end) {
  // The request needs both axes and comes before the placing, since it concerns candles that do
  // not exist yet and have nothing to place.
  if (xAxis_ && yAxis_ && begin <= end && begin < GetBeginIndex()) RequestOlder(begin);
  PlaceRecords(begin, end, [this](int from, int to) {
    size_t p = 0;
    size_t q = 0;
    Positions(from, to, &p, &q);
    const QBPlacement axes(xAxis_, yAxis_);
    // The position is turned back into an index by taking offset_ off, the reverse of what
    // Positions did.
    for (; p < q; ++p) candles_[p].Place(axes, static_cast<int>(static_cast<int64_t>(p) - offset_));
  });
}

IQBChartIndicatorData* CQBCandleStickIndicator::GetData(int index) {
  if (CQBCandleStickIndicatorData* candle = Candle(index)) return candle;
  // An index past the newest candle gets here too, but RequestOlder ignores whatever is not before
  // the first candle.
  RequestOlder(index);
  return nullptr;
}

const QBCandleStickData* CQBCandleStickIndicator::GetBar(int index) {
  IQBChartIndicatorData* candle = GetData(index);
  return candle ? &static_cast<CQBCandleStickIndicatorData*>(candle)->data : nullptr;
}

void CQBCandleStickIndicator::RequestOlder(int index) {
  const int64_t begin = GetBeginIndex();
  // The empty check also protects candles_.front() below, whose time is the starting point of the
  // request.
  if (!series_ || series_->Size() == 0 || candles_.empty()) return;
  // A mark below begin means a request is still outstanding. ResetOlderMark sets the two equal,
  // which opens the way for the next one.
  if (index >= begin || index >= olderMark_ || olderMark_ < begin) return;
  CQBSeriesStore& store = GetSeriesStore();
  if (!store.CanRequest()) return;

  // Without an X axis, only the missing candles are asked for.
  const int64_t points = xAxis_ ? xAxis_->Size() : 0;
  const int64_t period = std::max(GetPeriod(), 1);
  const int64_t candles = std::max<int64_t>(points + 1, begin - index);
  // The store counts unit bars, not candles. With 100 axis points, begin -20, index -25 and period
  // 5, max(101, 5) gives 101 candles and so 505 bars, and the mark below moves to -20 - 101 =
  // -121.
  const int count = static_cast<int>(std::min<int64_t>(candles * period, INT_MAX));
  const QBCandleStickData& oldest = candles_.front().data;
  // Minute and hour requests start 30 seconds before the oldest candle's time, the other units a
  // calendar year before it.
  const int64_t time = IsIntradayUnit(GetUnit()) ? oldest.time - 30 : OneYearBack(oldest.time);
  // Marked before the call: nothing more is asked until older candles come.
  olderMark_ = ClampInt(begin - count / period);
  store.Request(series_->GetCode(), GetUnit(), time, count, REQUEST_OLDER);
}

// With the origin back at 0 the next RebuildCandles numbers from scratch. The older mark is left
// alone here; that rebuild resets it once it succeeds.
void CQBCandleStickIndicator::Clear() {
  candles_.clear();
  offset_ = 0;
  AllCandlesChanged();
}

// Without a candle at the index, max and min keep their values, even when first is set.
void CQBCandleStickIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBCandleStickIndicatorData* candle = Candle(index)) {
    QBMergeRange(max, min, candle->data.high, candle->data.low, first);
  }
}

void CQBCandleStickIndicator::SetPeriodUnit(int period, int unit) {
  period_ = period;
  unit_ = unit;
}

void CQBCandleStickIndicator::AnchorTo(const CQBCoordinateAxis* xAxis) {
  if (!xAxis || xAxis->Size() == 0) return;
  Anchor(xAxis->CoordinateAt(0)->index, xAxis->Size());
}

void CQBCandleStickIndicator::Anchor(int firstIndex, int points) {
  if (points < 1 || candles_.empty()) return;
  // The end index becomes size - offset = firstIndex + points, one past the axis's last point. For
  // 300 candles and an axis of 100 points from index 0 the offset is 200, and the candles run from
  // -200 to 99.
  SetOffset(static_cast<int64_t>(candles_.size()) - points - firstIndex);
  ResetOlderMark();
}

// Tells whether two bars share a candle. It relies on FindRange having limited the candidates to
// one window of period bars: the Calendar rule compares the year alone, so on its own it would
// join a whole year of days.
bool CQBCandleStickIndicator::SameCandle(Belongs rule, const QBUnitBar& bar, const QBUnitBar& own) const {
  switch (rule) {
    case Belongs::Intraday:
      // The division makes buckets of ordinals. With period 5, ordinals 5 to 9 fall into bucket 1,
      // and the trading day keeps equal buckets of different days apart.
      return QBTradingDayNumber(bar.tradingDay) == QBTradingDayNumber(own.tradingDay) &&
             bar.ordinal / GetPeriod() == own.ordinal / GetPeriod();
    case Belongs::Calendar:
      return QBLocalYear(bar.tradingDay) == QBLocalYear(own.tradingDay);
    case Belongs::Week:
      if (GetPeriod() == 1) return IsSameWeek(bar.tradingDay, own.tradingDay);
      return QBFloorDiv(WeekNumber(bar.tradingDay), GetPeriod()) == QBFloorDiv(WeekNumber(own.tradingDay), GetPeriod());
    case Belongs::Year:
      // Candles of several years sit on fixed multiples of the period: with period 5, the years
      // 2020 to 2024 all give 404 and 2025 starts the next candle.
      return QBFloorDiv(QBLocalYear(bar.tradingDay), GetPeriod()) == QBFloorDiv(QBLocalYear(own.tradingDay), GetPeriod());
  }
  return false;
}

int64_t CQBCandleStickIndicator::PlaceInCandle(Belongs rule, const QBUnitBar& own) const {
  // Every week and every year bar has ordinal 0 (one bar per week or year),
  // so candles of several weeks or years count calendar weeks and years.
  if (rule == Belongs::Week && GetPeriod() > 1) return WeekNumber(own.tradingDay);
  if (rule == Belongs::Year) return QBLocalYear(own.tradingDay);
  return own.ordinal;
}

// Picks the grouping rule for the unit. A unit without a rule gives false, and then no candle can
// be built or rebuilt.
bool CQBCandleStickIndicator::FindCandleRange(int u, int* s, int* e) {
  switch (GetUnit()) {
    case UNIT_MINUTE:
    case UNIT_HOUR: return FindRange(u, Belongs::Intraday, s, e);
    case UNIT_DAY:
    case UNIT_MONTH: return FindRange(u, Belongs::Calendar, s, e);
    case UNIT_YEAR: return FindRange(u, Belongs::Year, s, e);
    case UNIT_WEEK: return FindRange(u, Belongs::Week, s, e);
    default: return false;
  }
}

bool CQBCandleStickIndicator::FindRange(int u, Belongs rule, int* s, int* e) {
  if (!series_ || !s || !e || GetPeriod() < 1) return false;
  const QBUnitBar* ownBar = series_->GetBar(u);
  if (!ownBar) return false;
  // A copy is kept because the scans below compare against it after further GetBar calls, which
  // can make the host supply bars.
  const QBUnitBar own = *ownBar;

  const int64_t period = GetPeriod();
  // within is how many bars before u the window opens. For u = 17 with ordinal 12 and period 5 it
  // is 12 - 2 * 5 = 2, so the window is bars 15 to 19. Floor division keeps it in 0 to period - 1
  // for negative places as well.
  const int64_t within = PlaceInCandle(rule, own) - QBFloorDiv(PlaceInCandle(rule, own), period) * period;
  int64_t first = static_cast<int64_t>(u) - within;
  int64_t last = first + period - 1;
  // The window's far end is read once even past the newest bar (that read is
  // what asks the host for newer bars); beyond the series no bar belongs, so
  // both scans start at the bars that exist.
  const int64_t seriesEnd = series_->EndIndex();
  if (last >= seriesEnd) series_->GetBar(ClampInt(last));
  // Both ends are clipped before the scans. Gaps in the series can leave bars of a neighbouring
  // candle in the window, and the scans then trim those off.
  first = std::max<int64_t>(first, series_->BeginIndex());
  last = std::min<int64_t>(last, seriesEnd - 1);

  // Bar u belongs to its own candle whatever the rule says of it (a week bar
  // stamped on a Sunday is not in "its" week), so the scans stop at u.
  auto belongs = [&](int64_t i) {
    const QBUnitBar* bar = series_->GetBar(static_cast<int>(i));
    return bar && SameCandle(rule, *bar, own);
  };
  while (first < u && !belongs(first)) ++first;
  while (last > u && !belongs(last)) --last;
  *s = static_cast<int>(first);
  *e = ClampInt(last + 1);
  return true;
}

// Folds the bars that exist in [s, e) into the record; missing bars inside are skipped. When there
// is none at all it returns false before writing anything. index need not exist yet: callers pass
// the place a new candle is about to take, so that its neighbours are found.
bool CQBCandleStickIndicator::AggregateCandle(int s, int e, CQBCandleStickIndicatorData& record, int index) {
  if (!series_ || s >= e) return false;
  const int64_t from = std::max<int64_t>(s, series_->BeginIndex());
  const int64_t to = std::min<int64_t>(e, series_->EndIndex());
  int64_t f = from;
  while (f < to && !series_->GetBar(static_cast<int>(f))) ++f;
  if (f >= to) return false;

  const QBUnitBar& head = *series_->GetBar(static_cast<int>(f));
  const int unit = GetUnit();
  // Volumes of these units add up over the candle's bars. For the others the last bar's volume is
  // taken as it stands.
  const bool summed = unit >= UNIT_DAY && unit <= UNIT_YEAR;
  const bool cumulative = IsIntradayUnit(unit);
  QBCandleStickData& d = record.data;
  d.high = head.high;
  d.low = head.low;
  d.open = head.open;
  d.close = head.close;
  d.position = head.position;
  d.time = head.time;
  d.tradingDay = head.tradingDay;
  // The first bar that exists, not s. Later rebuilds look the candle up again through this bar, so
  // it has to be one that GetBar can return.
  d.firstUnitIndex = static_cast<int32_t>(f);
  int64_t volume = summed ? 0 : head.volume;
  for (int64_t i = f; i < to; ++i) {
    const QBUnitBar* bar = series_->GetBar(static_cast<int>(i));
    if (!bar) continue;
    if (bar->high > d.high) d.high = bar->high;
    if (bar->low < d.low) d.low = bar->low;
    d.close = bar->close;
    d.lastVolume = bar->volume;
    if (summed) {
      volume += bar->volume;
    } else {
      volume = bar->volume;
    }
  }
  // The sum is kept in 64 bits and limited only here, so many large bars end at the 32-bit maximum
  // instead of wrapping.
  d.volume = Saturate32(volume);

  if (cumulative) {
    // Cumulative day counts become per-candle volumes, but only against a
    // neighbour of the same trading day: the count restarts on each day.
    const CQBCandleStickIndicatorData* before = Candle(static_cast<int64_t>(index) - 1);
    // With last counts of 1000 in the candle before and 1300 here, the volume becomes 300. On
    // another trading day, or when the count went down, the volume stays the full count.
    if (before && before != &record && IsSameTradingDay(before->data.tradingDay, d.tradingDay)) {
      const int64_t diff = static_cast<int64_t>(d.lastVolume) - before->data.lastVolume;
      if (diff >= 0) d.volume = static_cast<int32_t>(diff);
    }
    // The next candle's volume is a difference against this one's last count, so it has to follow
    // when this candle changes. This also corrects the former oldest candle when one is put in
    // front of it.
    CQBCandleStickIndicatorData* after = Candle(static_cast<int64_t>(index) + 1);
    if (after && after != &record && IsSameTradingDay(after->data.tradingDay, d.tradingDay)) {
      const int64_t diff = static_cast<int64_t>(after->data.lastVolume) - d.lastVolume;
      if (diff >= 0 && after->data.volume != static_cast<int32_t>(diff)) {
        after->data.volume = static_cast<int32_t>(diff);
        // The neighbour is changed behind the caller's back, and callers report only their own
        // candle, so this one is reported here.
        CandlesChanged(static_cast<int64_t>(index) + 1, static_cast<int64_t>(index) + 1);
      }
    }
  }
  return true;
}

bool CQBCandleStickIndicator::RebuildInPlace(int64_t index) {
  CQBCandleStickIndicatorData* candle = Candle(index);
  if (!candle) return false;
  const QBCandleStickData before = candle->data;
  int s = 0;
  int e = 0;
  const bool rebuilt = FindCandleRange(candle->data.firstUnitIndex, &s, &e) &&
                       AggregateCandle(s, e, *candle, static_cast<int>(index));
  // The bytes are compared so that a rebuild that changes nothing leaves the caches valid. This
  // runs even when the rebuild failed.
  if (std::memcmp(&before, &candle->data, sizeof before) != 0) CandlesChanged(index, index);
  return rebuilt;
}

// Takes in new bars in a fixed order: newest candle, appended ones, oldest candle, prepended ones.
// *a starts at the end index and *b at the begin index; appending then moves *b and prepending
// moves *a. On false, candles added before the failure stay.
bool CQBCandleStickIndicator::RebuildCandles(int first, int count, int* a, int* b) {
  int ignoredA = 0;
  int ignoredB = 0;
  if (!a) a = &ignoredA;
  if (!b) b = &ignoredB;
  *a = GetEndIndex();
  *b = GetBeginIndex();
  if (!series_) return false;

  const bool had = !candles_.empty();
  int s = 0;
  int e = 0;
  if (had) {
    // New bars may belong to the newest candle, so it is brought up to date before anything is
    // appended behind it.
    if (!RebuildInPlace(GetEndIndex() - 1)) return false;
  } else {
    // Candle 0 holds unit bar 0 (or the nearest bar when 0 lies outside).
    const int64_t lowest = series_->BeginIndex();
    const int64_t highest = static_cast<int64_t>(series_->EndIndex()) - 1;
    if (highest < lowest) return false;
    const int u = static_cast<int>(std::min(std::max<int64_t>(0, lowest), highest));
    CQBCandleStickIndicatorData candle;
    if (!FindCandleRange(u, &s, &e) || !AggregateCandle(s, e, candle, 0)) return false;
    offset_ = 0;
    candles_.push_back(candle);
    AllCandlesChanged();
  }

  // Append. Each range holds its own bar u, so u advances every round; ranges
  // start no earlier than the end of the candle before them.
  // Up to the batch's end, and at least to the newest bar: a batch that
  // covers the series may append more bars than it brought records for.
  const int64_t limit = std::max(static_cast<int64_t>(first) + count, static_cast<int64_t>(series_->EndIndex()));
  int64_t u = 0;
  {
    const CQBCandleStickIndicatorData& newest = candles_.back();
    // Only the end of the newest candle is wanted here: the first bar that no candle holds yet.
    if (!FindCandleRange(newest.data.firstUnitIndex, &s, &e)) return false;
    u = e;
  }
  while (u <= limit && u <= INT_MAX && GetEndIndex() < INT_MAX) {
    // The first bar that does not exist ends the loop through a false result. The test on e
    // guarantees that u moves forward.
    if (!FindCandleRange(static_cast<int>(u), &s, &e) || e <= u) break;
    CQBCandleStickIndicatorData candle;
    // The bars are taken from u, not from s, so a bar already counted in the candle before is not
    // counted again.
    if (!AggregateCandle(static_cast<int>(u), e, candle, GetEndIndex())) break;
    candles_.push_back(candle);
    *b = GetEndIndex();
    CandlesChanged(*b - 1, *b - 1);
    u = e;
  }

  // Must come before prepending: older bars can belong to the oldest candle, and the rebuild moves
  // its firstUnitIndex back to them. The loop below starts from that bar.
  if (!RebuildInPlace(GetBeginIndex())) return false;

  // Prepend, each candle ending where the one after it begins.
  bool prepended = false;
  while (offset_ < INT_MAX) {
    const int oldestBar = candles_.front().data.firstUnitIndex;
    if (first >= oldestBar) break;
    if (!FindCandleRange(oldestBar - 1, &s, &e)) break;
    CQBCandleStickIndicatorData candle;
    if (!AggregateCandle(s, std::min(e, oldestBar), candle, GetBeginIndex() - 1)) break;
    if (candle.data.firstUnitIndex >= oldestBar) break;
    candles_.push_front(candle);
    // The new front element shifts every position by one, and the larger offset cancels that, so
    // existing candles keep their indexes.
    ++offset_;
    *a = GetBeginIndex();
    CandlesChanged(*a, *a);
    prepended = true;
  }

  // If no older candle came, the mark stays where it is, so a batch of newer bars does not trigger
  // a second request for history.
  if (prepended || !had) ResetOlderMark();
  return true;
}
