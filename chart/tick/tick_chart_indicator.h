#pragma once
// CQBTickChartIndicator: one tick chart's mirror of its series, records that
// carry their index, and the value ranges for the chart's axes.
//
// Indicator index i mirrors series index shift + i; the shift is the series'
// begin at the first update. Record i is element offset + i. The records form
// one run like the series: a minute beyond either end pulls in the minutes
// between, so a chart opened on a filled series shows every minute in its place.
//
// The virtual operations are declared in slot order; keep it.

#include <cstdint>
#include <deque>

#include "chart/tick/tick_chart_data.h"

class CQBTickChart;
class CQBTickSeries;

class CQBTickChartIndicator {
 public:
  CQBTickChartIndicator(CQBTickChart* chart, CQBTickSeries* series);
  CQBTickChartIndicator(const CQBTickChartIndicator&) = delete;
  CQBTickChartIndicator& operator=(const CQBTickChartIndicator&) = delete;

  // Mirrors the series over a range of series indexes.
  virtual void Update(int from, int to);                                             // 0
  // Null when there is no record at the index.
  virtual const QBTickChartData* GetData(int index) const;                           // 1
  virtual int GetBeginIndex() const;                                                 // 2
  virtual int GetLastIndex() const;                                                  // 3
  // False when there is no record at from.
  virtual bool GetMinMax(int from, int to, double* priceMax, double* priceMin, int* volumeMax,
                         int* volumeMin, int* positionMax, int* positionMin) const;  // 4
  // No records, offset 0; the shift stays.
  virtual void Clear();                                                              // 5
  virtual ~CQBTickChartIndicator() = default;

  // The next update takes the series' begin as the shift again: after a new
  // day the series starts over, and so does the mirror.
  void ReleaseShift() { shiftFixed_ = false; }
  int GetShift() const { return shift_; }
  CQBTickChart* GetChart() const { return chart_; }

 private:
  // Mirrors indicator index i (series index shift + i).
  void Fill(int64_t i);
  static QBTickChartData Record(const QBTickMarketData& source, int64_t i);

  CQBTickChart* chart_;
  CQBTickSeries* series_;
  int offset_ = 0;
  std::deque<QBTickChartData> records_;
  int shift_ = 0;
  bool shiftFixed_ = false;
};
