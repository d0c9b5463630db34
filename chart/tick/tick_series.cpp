#include "chart/tick/tick_series.h"

#include <algorithm>
#include <vector>

#include "chart/axis/pixel_math.h"
#include "chart/series/calendar_keys.h"
#include "chart/types/trading_time.h"

namespace {

// Sessions are read for this exchange: it never moves them.
const char* const kSessionExchange = "CFFEX";

bool HasNightRange(const std::vector<QBSessionRange>& sessions) {
  for (const QBSessionRange& r : sessions)
    if (r.start < 0) return true;
  return false;
}

}  // namespace

CQBTickSeries::CQBTickSeries(const char* code) : code_(code ? code : "") {}

bool CQBTickSeries::SetSessions(const char* text) { return sessions_.SetSessions(text, kSessionExchange); }

int CQBTickSeries::MinuteIndex(int64_t t) const {
  const std::vector<QBSessionRange> sessions = sessions_.SessionsAt(t, kSessionExchange);
  if (sessions.empty()) return 0;
  int64_t s = QBLocalTimeOfDay(t);
  const int64_t lastEnd = sessions.back().end;
  if (s > lastEnd) {
    // The evening belongs to the next trading day's night session. Without
    // one, a stamp after the close counts as the close: wrapping it would
    // land on the day's first minute.
    s = HasNightRange(sessions) ? s - kQBSecondsPerDay : lastEnd;
  }
  int64_t sum = 0;
  for (const QBSessionRange& r : sessions) {
    if (r.start > s) break;
    sum += std::min(s, r.end) - r.start;
  }
  return QBClampToInt(sum / 60);
}

void CQBTickSeries::StartNewDay() {
  records_.clear();
  frontCount_ = 0;
  ++day_;
}

const QBTickMarketData* CQBTickSeries::GetAt(int64_t index) const {
  const int64_t p = index + frontCount_;
  if (p < 0 || p >= static_cast<int64_t>(records_.size())) return nullptr;
  return &records_[static_cast<size_t>(p)];
}

bool CQBTickSeries::SetAt(const QBTickMarketData& record, int index) {
  const int begin = GetBeginIndex();
  const int last = GetLastIndex();
  if (index >= begin && index <= last) {
    records_[static_cast<size_t>(index + frontCount_)] = record;
  } else if (index == begin - 1) {
    records_.push_front(record);
    ++frontCount_;
  } else if (index == last + 1) {
    records_.push_back(record);
  } else {
    return false;  // the minutes between are unknown: no gap is kept
  }
  return true;
}

void CQBTickSeries::Update(const QBTickMarketData* records, int n, int* a, int* b, bool* dayChanged) {
  if (records == nullptr || n < 1) return;
  if (!records_.empty() && !IsSameTradingDay(records_.back().time, records[0].time)) {
    StartNewDay();
    *dayChanged = true;
  }
  if (records_.empty()) {
    records_.assign(records, records + n);
    *a = GetBeginIndex();
    *b = GetLastIndex();
    baseMinute_ = MinuteIndex(records[0].time);
    return;
  }
  const int64_t m0 = static_cast<int64_t>(MinuteIndex(records[0].time)) - baseMinute_;
  const int64_t mEnd = m0 + n - 1;
  *a = QBClampToInt(m0);
  *b = QBClampToInt(mEnd);
  const int64_t begin = GetBeginIndex();
  auto at = [&](int64_t index) { return records[index - m0]; };
  // Every loop walks away from the stored run: once an index is refused,
  // the rest lie further out.
  if (m0 >= begin) {
    for (int64_t i = m0; i <= mEnd; ++i)
      if (!SetAt(at(i), static_cast<int>(i))) break;
  } else if (mEnd <= begin) {
    for (int64_t i = mEnd; i >= m0; --i)
      if (!SetAt(at(i), static_cast<int>(i))) break;
  } else {
    for (int64_t i = begin; i >= m0; --i)
      if (!SetAt(at(i), static_cast<int>(i))) break;
    for (int64_t i = GetBeginIndex(); i <= mEnd; ++i)
      if (!SetAt(at(i), static_cast<int>(i))) break;
  }
}

void CQBTickSeries::UpdateLast(const QBTickMarketData& record, int* a, int* b, bool* dayChanged) {
  if (!records_.empty() && !IsSameTradingDay(records_.back().time, record.time)) {
    StartNewDay();
    *dayChanged = true;
  }
  if (records_.empty()) return;  // a new day starts with the next batch
  const int64_t m = static_cast<int64_t>(MinuteIndex(record.time)) - baseMinute_;
  const int64_t mLast = static_cast<int64_t>(MinuteIndex(records_.back().time)) - baseMinute_;
  int stored;
  if (m > GetLastIndex()) {
    if (m - mLast != 1) return;  // skips minutes: ignored
    records_.push_back(record);
    stored = GetLastIndex();
  } else {
    if (!SetAt(record, static_cast<int>(m))) return;
    stored = static_cast<int>(m);
  }
  // The index that changed, so a late minute inside the run is shown too.
  *a = *b = stored;
}
