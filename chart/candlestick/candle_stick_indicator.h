#pragma once
// CQBCandleStickIndicator: entry 0 of every factory's indicator list. It
// groups the unit bars of the factory's series into candles of `period`
// units and is the bar source of every other indicator of the factory.
//
// Candles cover the indexes [begin, end): candle i is element offset + i.
// Built from nothing, candle 0 is the candle of unit bar 0; later candles
// extend the numbering at either end, and anchoring moves the origin so that
// the newest candle sits on the last point of an X axis.
//
// Reading an index just before the first candle asks the host for older
// history (one request outstanding at a time: the older-history mark stays
// below begin until older candles arrive or the origin moves).
//
// The factory owns it, sets its series and its period and unit, and calls
// RebuildCandles after new bars. Host thread only.

#include <cstdint>
#include <deque>

#include "chart/candlestick/candle_columns.h"
#include "chart/candlestick/candle_stick_indicator_data.h"
#include "chart/factory/factory_candle_stick.h"
#include "chart/indicator/bar_source.h"

class CQBMarketSeries;
struct QBUnitBar;

class CQBCandleStickIndicator : public IQBFactoryCandleStick, public IQBBarSource {
 public:
  CQBCandleStickIndicator(CQBFactory* factory, CQBMarketSeries* series);
  ~CQBCandleStickIndicator() override;

  // Also re-anchors the newest candle on the last point of the X axis.
  void SetAxis(CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis) override;
  IQBChartIndicatorData* GetData(int index) override;
  int GetBeginIndex() override;
  int GetEndIndex() override;
  void Clear() override;
  QBAxisAlignment GetAxisAlignment() override { return ALIGN_HALF; }
  int GetCount() override { return static_cast<int>(candles_.size()); }
  // Candles are built by RebuildCandles only.
  void Calculate(int, int) override {}
  // Both read the index the range starts at first, as reading each index
  // would: before the first candle that read may ask for older history.
  bool GetMinMax(int begin, int end, double* max, double* min) override;
  void UpdateCoordinates(int begin, int end) override;
  void MergeMinMax(double* max, double* min, int index, bool first) override;

  // IQBBarSource: the candles as the bars of the factory's indicators.
  const QBCandleStickData* GetBar(int index) override;
  int GetBarBeginIndex() override { return GetBeginIndex(); }
  int GetBarEndIndex() override { return GetEndIndex(); }
  bool GetBarColumn(int priceType, int from, int to, QBBarColumn& column) override;

  // Set by the factory at creation and on every period or unit change; the
  // older-history mark is reset.
  void SetSeries(CQBMarketSeries* series) override;
  CQBMarketSeries* GetSeries() const { return series_; }
  // Period and unit are the factory's; without a factory, these.
  void SetPeriodUnit(int period, int unit);
  int GetPeriod() const;
  int GetUnit() const;

  // Regroups candles after the unit bars from external index `first` on
  // changed; `count` is the batch's record count. *a and *b get the changed
  // candle range. False when the newest or oldest candle cannot be rebuilt.
  bool RebuildCandles(int first, int count, int* a, int* b) override;
  // The unit bars [s, e) of the candle that holds unit bar u, which always
  // belongs to it. False when bar u does not exist or the unit makes no
  // candles (none, uncharted months, unknown units) or the period is below 1.
  bool FindCandleRange(int u, int* s, int* e);
  // Fills the value fields of a record from the bars [s, e) as the candle
  // at `index` (volumes of minute and hour candles are differenced against
  // the neighbouring candles of the same trading day). Pixels stay as they are.
  bool AggregateCandle(int s, int e, CQBCandleStickIndicatorData& record, int index);

  // The newest candle lands on the X axis's last point; nothing when the
  // axis is null or has no points or there are no candles. Resets the mark.
  void AnchorTo(const CQBCoordinateAxis* xAxis);
  // The same with the axis's first index and number of points.
  void Anchor(int firstIndex, int points) override;
  // A request for older history is allowed again.
  void ResetOlderMark() { olderMark_ = GetBeginIndex(); }
  int GetOlderMark() const { return olderMark_; }

 private:
  enum class Belongs { Intraday, Calendar, Week, Year };
  bool FindRange(int u, Belongs rule, int* s, int* e);
  bool SameCandle(Belongs rule, const QBUnitBar& bar, const QBUnitBar& own) const;
  // Where the candle window of a bar starts: that many bars before it, mod period.
  int64_t PlaceInCandle(Belongs rule, const QBUnitBar& own) const;
  bool RebuildInPlace(int64_t index);
  CQBCandleStickIndicatorData* Candle(int64_t index);
  // Every change of the candles' values or indexes is reported here, to the
  // placement and range bookkeeping and to the columns.
  void CandlesChanged(int64_t from, int64_t to);
  void AllCandlesChanged();
  // The stored positions of the candle indexes [from, to]: [*p, *q).
  void Positions(int64_t from, int64_t to, size_t* p, size_t* q) const;
  void SetOffset(int64_t offset);
  void RequestOlder(int index);

  CQBFactory* factory_;
  CQBMarketSeries* series_;
  int period_ = 1;
  int unit_ = 1;
  int offset_ = 0;
  std::deque<CQBCandleStickIndicatorData> candles_;
  CQBCandleColumns columns_;
  int olderMark_ = 0;
};
