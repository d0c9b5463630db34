#pragma once
// CQBCRIndicator (CR): the rises of the highs over the previous bar's
// typical price (L + H + C) / 3, summed over n bars, in percent of the falls
// of the lows under it; 0 where the falls sum to at most 1e-10. Sums take
// what the window holds, so CR starts at the series' second bar. Lengths
// below 1 give no records.

#include <cstdint>

#include "chart/indicators/kernel_common.h"
#include "chart/indicators/series_start_records.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/sum_indicator.h"
#include "chart/indicators/window_indicator.h"

inline double QBCRTypicalPrice(double low, double high, double close) { return (low + high + close) / 3; }
inline double QBCRRise(double high, double previousTypical) {
  const double d = high - previousTypical;
  return d > 0 ? d : 0;
}
inline double QBCRFall(double previousTypical, double low) {
  const double d = previousTypical - low;
  return d > 0 ? d : 0;
}
inline double QBCRValue(double rises, double falls) { return falls > kQBIndicatorTiny ? rises / falls * 100 : 0; }

inline int64_t QBCRLookback(int n) { return n < 1 ? kQBNoValues : 1; }

// The run [0, count) from highs, lows and closes; windows reach back to
// -available at most (the series' first bar, which has no bar before it).
void QBCRKernel(const double* high, const double* low, const double* close, int64_t count, int n, int64_t available,
                QBCRData* out);

class CQBCRIndicator : public CQBWindowIndicator<CQBCRIndicatorData, QBCRData> {
 public:
  CQBCRIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis, int n,
                 int priceType);

  bool CalculateAt(int index, QBCRData& out) override;
  int CalculateRun(int first, int count, QBCRData* out) override;
  bool Prepare(int begin, int end) override;
  // 1 at the series' first bar.
  int GetLookback(int index) override;
  void Clear() override;
  // The stored value, so that a moving average can lie over it.
  bool GetSourceValue(int index, double& value) override;

  // The sources of the two sums, and their run form.
  bool GetRise(int k, double& value);
  bool GetFall(int k, double& value);
  void MovesRun(int first, int count, double* values, uint8_t* has, bool rises);

 private:
  // The bars at k and k - 1.
  bool Pair(int k, const QBCandleStickData*& now, const QBCandleStickData*& before);

  CQBSumIndicator rises_;
  CQBSumIndicator falls_;
  QBSeriesStartWatch start_;
};
