#pragma once
// CQBOnBalanceVolumeIndicator (OBV): the running total of volumes, added on
// a rising close and taken away on a falling one (changes within 1e-10 are
// none); seeded with the volume of the first bar.

#include <cstdint>

#include "chart/indicator/common_accumulation_indicator.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/run_columns.h"
#include "chart/indicators/single_value_data.h"

// One step from the previous total, the close change and the bar's volume.
inline double QBOnBalanceVolumeStep(double previous, double closeChange, double volume) {
  if (closeChange > kQBIndicatorTiny) return previous + volume;
  if (closeChange < -kQBIndicatorTiny) return previous - volume;
  return previous;
}

inline int64_t QBOnBalanceVolumeLookback() { return 0; }

// The run of closes and volumes [0, count); previous null: volume[0] seeds
// it, else close[-1] is the close before the run.
void QBOnBalanceVolumeKernel(const double* close, const double* volume, int64_t count,
                             const QBOnBalanceVolumeData* previous, QBOnBalanceVolumeData* out);

class CQBOnBalanceVolumeIndicator
    : public CQBCommonAccumulationIndicator<CQBOnBalanceVolumeIndicatorData, QBOnBalanceVolumeData> {
 public:
  // The price type is the volume.
  CQBOnBalanceVolumeIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                              CQBCoordinateAxis* yAxis);

  bool CalculateAt(int index, const QBOnBalanceVolumeData* previous, QBOnBalanceVolumeData& out) override;
  int CalculateRun(int first, int count, const QBOnBalanceVolumeData* previous, QBOnBalanceVolumeData* out) override;
  bool IsUnchanged(int index, const QBOnBalanceVolumeData& data) override;
};
