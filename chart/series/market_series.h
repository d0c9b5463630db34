#pragma once
// CQBMarketSeries: the bars of one (instrument code, unit), shared by every
// factory of that code and unit. Bars are addressed by external index: the
// bar at position p has index p - base, so bars put in front keep the
// indexes of the held ones. Host thread only.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "chart/series/unit_bar.h"
#include "chart/session/trading_session.h"
#include "chart/types/market_data.h"

class IQBSeriesOwner;

class CQBMarketSeries {
 public:
  // Record stamps outside these (1980-01-01 to 2050-01-01 at UTC+8) are dropped.
  static const int64_t kFirstTime = 315504000;
  static const int64_t kLastTime = 2524579200LL;

  CQBMarketSeries(const char* code, int unit, IQBSeriesOwner* owner);

  // Checks and merges a batch; `first` gets the first changed external index
  // (left alone when nothing reports one). False only for a minute or hour
  // series without sessions.
  bool MergeMarketData(const QBMarketData* records, int count, int* first);
  // The bar at an external index, or null; reading past the newest bar may
  // ask the host for newer bars. Valid until the series next changes.
  const QBUnitBar* GetBar(int index);
  bool SetOpenCloseTime(const char* sessions, const char* exchange);
  int IntradayOrdinal(int64_t t, int unit) const;
  void DropFirstBar();
  // Base 0, no bars; everything else is kept.
  void Clear();

  int GetUnit() const { return unit_; }
  const std::string& GetCode() const { return code_; }
  const std::string& GetExchange() const { return exchange_; }
  int GetBase() const { return base_; }
  int Size() const { return static_cast<int>(bars_.size()); }
  // External indexes of the oldest and one past the newest bar.
  int BeginIndex() const { return -base_; }
  int EndIndex() const { return Size() - base_; }
  IQBSeriesOwner* GetOwner() const { return owner_; }
  void SetOwner(IQBSeriesOwner* owner) { owner_ = owner; }
  int GetLastRequestedIndex() const { return lastRequested_; }
  int32_t LastCumulativeVolume() const { return lastVolume_; }
  int32_t LastCumulativePosition() const { return lastPosition_; }
  const CQBTradingSession& Sessions() const { return sessions_; }

 private:
  using Batch = std::vector<QBMarketData>;

  bool IsIntraday() const;
  void MergeMinute(const Batch& batch, int* first);
  void MergeHour(const Batch& batch, int* first);
  void MergeDay(const Batch& batch, int* first);
  void MergeWeek(const Batch& batch, int* first);
  void MergeMonth(const Batch& batch, int* first);
  void MergeYear(const Batch& batch, int* first);

  // Shared steps of the rules.
  bool LeavesHole(const Batch& batch) const;
  int AfterLast() const { return Size() - base_; }
  int FirstIndex() const { return -base_; }
  void Append(const QBUnitBar& bar) { bars_.push_back(bar); }
  void Prepend(const QBUnitBar& bar);
  void RemoveLast() { bars_.pop_back(); }
  QBUnitBar IntradayBar(const QBMarketData& r) const { return QBMakeBar(r, IntradayOrdinal(r.time, unit_)); }
  // Week, month and year: one rule with the unit's period key and ordinal.
  enum class Period { Week, Month, Year };
  void MergePeriod(const Batch& batch, int* first, Period period);
  bool SamePeriod(Period period, int64_t barDay, int64_t recordDay) const;
  int32_t PeriodOrdinal(Period period, const QBUnitBar* before, int64_t tradingDay) const;
  void MergeIntoPeriodBar(QBUnitBar& bar, const QBMarketData& r);
  void KeepCumulative(const QBMarketData& r);
  int32_t DayOrdinal(const QBUnitBar* before, int64_t tradingDay) const;
  void RenumberDaysFromFront(size_t prepended, int oldFirstYear);

  int unit_;
  std::string code_;
  std::string exchange_;
  int base_ = 0;
  std::deque<QBUnitBar> bars_;
  IQBSeriesOwner* owner_;
  int lastRequested_ = 0;
  int32_t lastVolume_ = 0;
  int32_t lastPosition_ = 0;
  // Trading day of the record behind the last cumulative counts; the day's
  // volume counts from zero again on the next one.
  int64_t lastCumulativeDay_ = INT64_MIN;
  CQBTradingSession sessions_;
};
