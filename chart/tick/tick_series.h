#pragma once
// CQBTickSeries: one instrument's minutes of the current UTC+8 calendar day,
// indexed by trading minute and shared by every tick chart of the code.
//
// The record at position p has index p - front count; index 0 is the minute
// of the day's first batch (the base minute). The run has no gaps: a record
// that would leave one is ignored. The first record of another calendar day
// empties the series.

#include <cstdint>
#include <deque>
#include <string>

#include "chart/session/trading_session.h"
#include "chart/tick/tick_market_data.h"

class CQBTickSeries {
 public:
  explicit CQBTickSeries(const char* code);

  // The sessions of the instrument; the exchange is fixed (no daylight-saving
  // shift applies to it). The outcome of the parse is returned unchecked.
  bool SetSessions(const char* text);
  // Trading minutes elapsed in the day at t (0 without sessions).
  int MinuteIndex(int64_t t) const;

  // Stores a batch of consecutive minutes, oldest first; *a and *b receive
  // the first and last index concerned, *dayChanged is set when the series
  // was emptied for a new day.
  void Update(const QBTickMarketData* records, int n, int* a, int* b, bool* dayChanged);
  // Stores the latest minute; *a = *b = its index when it was taken.
  void UpdateLast(const QBTickMarketData& record, int* a, int* b, bool* dayChanged);
  // Replaces, prepends or appends; false (nothing stored) for an index that
  // would leave a gap.
  bool SetAt(const QBTickMarketData& record, int index);

  // Null outside [begin, last].
  const QBTickMarketData* GetAt(int64_t index) const;
  int GetBeginIndex() const { return -frontCount_; }
  int GetLastIndex() const { return static_cast<int>(records_.size()) - frontCount_ - 1; }
  bool Empty() const { return records_.empty(); }
  int GetBaseMinute() const { return baseMinute_; }
  const std::string& GetCode() const { return code_; }
  // Counts the times the series was emptied for a new day, so that every
  // chart of the code notices the change, not only the one that caused it.
  uint64_t GetDay() const { return day_; }

 private:
  void StartNewDay();

  std::string code_;
  int frontCount_ = 0;
  std::deque<QBTickMarketData> records_;
  CQBTradingSession sessions_;
  int baseMinute_ = 0;
  uint64_t day_ = 0;
};
