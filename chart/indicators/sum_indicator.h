#pragma once
// CQBSumIndicator: the sum of an input over the last n indexes, skipping
// missing inputs; a record needs a bar at the index and one input at least.
// A building block: no axes, never handed to the host.

#include "chart/indicators/single_value_data.h"
#include "chart/indicators/series_start_records.h"
#include "chart/indicators/window_indicator.h"

class CQBSumIndicator : public CQBWindowIndicator<CQBSumIndicatorData, QBSumData> {
 public:
  CQBSumIndicator(CQBFactory* factory, IQBBarSource* bars, int n, int priceType, QBSourceFunction source);

  bool CalculateAt(int index, QBSumData& out) override;
  int CalculateRun(int first, int count, QBSumData* out) override;
  // Records whose window reached the first bar go when older bars arrive.
  bool Prepare(int begin, int end) override;
  bool GetSourceValue(int index, double& value) override;
  // Bound by the owner before its first calculation.
  void SetSourceFunction(QBSourceFunction source) { sourceFunction_ = std::move(source); }

 private:
  QBSeriesStartWatch start_;
};
