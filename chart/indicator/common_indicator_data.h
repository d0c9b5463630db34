#pragma once
// Record base of the two indicator templates: holds the public data struct.
// A record class (named after its indicator, as CQBKDJIndicatorData) derives
// from it, is constructible from its Data, overrides the placement and says
// in SetData which fields are values (pixel fields stay as they are).

#include "chart/indicator/chart_indicator_data.h"

template <class Data>
class CQBCommonIndicatorData : public IQBChartIndicatorData {
 public:
  CQBCommonIndicatorData() : data() {}
  explicit CQBCommonIndicatorData(const Data& d) : data(d) {}

  void UpdateCoordinates(const CQBCoordinateAxis*, const CQBCoordinateAxis*, int) override {}
  const void* GetPublicData() const override { return &data; }
  // Copies the value fields of a freshly computed struct into the record.
  virtual void SetData(const Data& computed) = 0;

  Data data;
};

template <class Data>
using CQBCommonIncrementIndicatorData = CQBCommonIndicatorData<Data>;
template <class Data>
using CQBCommonAccumulationIndicatorData = CQBCommonIndicatorData<Data>;
