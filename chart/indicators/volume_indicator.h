#pragma once
// CQBVolumeIndicator: one bar per index from zero up to a bar value
// (normally the volume, truncated toward zero). Its value range always
// starts at 0.

#include "chart/indicator/common_increment_indicator.h"
#include "chart/indicators/volume_data.h"

class CQBVolumeIndicator : public CQBCommonIncrementIndicator<CQBVolumeIndicatorData, QBVolumeData> {
 public:
  CQBVolumeIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                     CQBCoordinateAxis* yAxis, int priceType);

  bool CalculateAt(int index, QBVolumeData& out) override;
  int CalculateRun(int first, int count, QBVolumeData* out) override;
  QBAxisAlignment GetAxisAlignment() override { return ALIGN_NONE; }
};
