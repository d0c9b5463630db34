#pragma once
// CQBDirectionalMovementIndexIndicator (DMI): +DI and -DI are the n-bar
// sums of the directional movements in percent of the summed true range;
// ADX is the mean of the DX of the last m records, ADXR the mean of ADX now
// and m records before. A bar before a window's first one that does not
// exist counts as 0. ADX and ADXR take the lines of the indexes before from
// the stored records, and work out those not stored from the bars, so every
// record is the one a run from the first bar gives, whichever records were
// computed first. Lengths below 1 give no records.

#include <cmath>
#include <cstdint>

#include "chart/indicators/directional_movement_index_data.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/series_start_records.h"
#include "chart/indicators/window_indicator.h"

// True range and directional movements of a bar against the one before.
struct QBDirectionalMovement {
  double trueRange;
  double plus;
  double minus;
};

inline QBDirectionalMovement QBDmiMovement(double high, double low, double previousHigh, double previousLow,
                                           double previousClose) {
  QBDirectionalMovement m;
  m.trueRange = std::fabs(high - previousClose);
  if (high - low > m.trueRange) m.trueRange = high - low;
  if (std::fabs(low - previousClose) > m.trueRange) m.trueRange = std::fabs(low - previousClose);
  const double up = high - previousHigh;
  const double down = previousLow - low;
  m.plus = up > down && up > 0 ? up : 0;
  m.minus = down > up && down > 0 ? down : 0;
  return m;
}

// The DX of a pair of lines; false when their sum leaves none.
inline bool QBDmiDx(double pdi, double mdi, double& dx) {
  if (!(std::fabs(pdi + mdi) > kQBIndicatorTiny)) return false;
  dx = std::fabs(mdi - pdi) / (pdi + mdi) * 100;
  return true;
}

inline int64_t QBDmiLookback(int n, int m) { return m < 1 ? kQBNoValues : QBFullWindowLookback(n); }

// The run [0, count) from highs, lows and closes; `available` entries exist
// before the run (at least n - 1: the run's windows are whole). The lines
// of the indexes before the run that ADX and ADXR read are worked out from
// those entries too.
void QBDmiKernel(const double* high, const double* low, const double* close, int64_t count, int n, int m,
                 int64_t available, QBDirectionalMovementIndexData* out);

class CQBDirectionalMovementIndexIndicator
    : public CQBWindowIndicator<CQBDirectionalMovementIndexIndicatorData, QBDirectionalMovementIndexData> {
 public:
  // The price type is the close; the lines read high, low and close.
  CQBDirectionalMovementIndexIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                       CQBCoordinateAxis* yAxis, int n, int m);

  // Also completes the ADXR of the record m indexes later.
  bool CalculateAt(int index, QBDirectionalMovementIndexData& out) override;
  int CalculateRun(int first, int count, QBDirectionalMovementIndexData* out) override;
  // Records within reach of the first bar go when older bars arrive.
  bool Prepare(int begin, int end) override;
  int GetLookback(int index) override;

 private:
  // +DI and -DI of the window ending at i; false when a bar is missing.
  // sumTR is the window's true range.
  bool WindowLines(int64_t i, double& pdi, double& mdi, double& sumTR);
  // The DX of index q (stored, or from its window); false when q has no
  // record or its DX adds nothing.
  bool DxAt(int64_t q, double& dx);
  // ADX at i from its own lines and the DX of the m - 1 indexes before.
  double Adx(int64_t i, double pdi, double mdi, double sumTR);
  // ADX of index q (stored, or from the bars); false when q has no record.
  bool AdxAt(int64_t q, double& adx);

  int m_;
  QBSeriesStartWatch start_;
};
