#pragma once
// CQBPsychologicalLineIndicator (PSY): the share of rises among the last n
// bars, count / n * 100; a rise is a price strictly above the one before.
// The divisor stays n while fewer comparisons exist near the series' start.
// Lengths below 1 give no records.

#include <cstdint>

#include "chart/indicators/count_indicator.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/series_start_records.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/window_indicator.h"

inline double QBPsychologicalLineValue(int count, int n) { return static_cast<double>(count) / n * 100; }

inline int64_t QBPsychologicalLineLookback(int n) { return n < 1 ? kQBNoValues : 1; }

// The run [0, count) from the prices x; windows reach back to -available at
// most (the series' first bar), whose price has none before it.
void QBPsychologicalLineKernel(const double* x, int64_t count, int n, int64_t available,
                               QBPsychologicalLineData* out);

class CQBPsychologicalLineIndicator
    : public CQBWindowIndicator<CQBPsychologicalLineIndicatorData, QBPsychologicalLineData> {
 public:
  CQBPsychologicalLineIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                CQBCoordinateAxis* yAxis, int n, int priceType);

  bool CalculateAt(int index, QBPsychologicalLineData& out) override;
  int CalculateRun(int first, int count, QBPsychologicalLineData* out) override;
  bool Prepare(int begin, int end) override;
  int GetLookback(int index) override;
  void Clear() override;
  // The stored value, so that a moving average can lie over it.
  bool GetSourceValue(int index, double& value) override;

  // The counter's predicate: whether the price at k rose from k - 1; and its
  // run form.
  bool IsUp(int k, bool& up);
  void IsUpRun(int first, int count, uint8_t* answered, uint8_t* holds);

 private:
  CQBCountIndicator counter_;
  QBSeriesStartWatch start_;
};
