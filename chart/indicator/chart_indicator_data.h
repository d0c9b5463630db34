#pragma once
// IQBChartIndicatorData: one record of an indicator, holding the public data
// struct that the host reads (GetPublicData) plus its pixel placement.

class CQBCoordinateAxis;

class IQBChartIndicatorData {
 public:
  virtual ~IQBChartIndicatorData() = default;
  // Writes the record's pixel fields for its index; see placement.h.
  virtual void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis,
                                 int index) = 0;
  // Address of the public data struct handed to the host.
  virtual const void* GetPublicData() const = 0;
};
