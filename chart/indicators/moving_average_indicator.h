#pragma once
// CQBMovingAverageIndicator: the mean of the last n inputs. The input is a
// source indicator's value, a bound source function, both chained, or the
// bar value. The source indicator is not owned; when it is destroyed the
// average goes on from the bar values (OnIndicatorRemoved).

#include "chart/indicators/single_value_data.h"
#include "chart/indicators/window_indicator.h"

class CQBMovingAverageIndicator
    : public CQBWindowIndicator<CQBMovingAverageIndicatorData, QBMovingAverageData> {
 public:
  CQBMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                            CQBCoordinateAxis* yAxis, int n, int priceType,
                            IQBChartIndicator* source, QBSourceFunction sourceFunction);

  bool CalculateAt(int index, QBMovingAverageData& out) override;
  int CalculateRun(int first, int count, QBMovingAverageData* out) override;
  // Updates the source indicator first; false when it then holds no records.
  bool Prepare(int begin, int end) override;
  // (n - 1) minus the bars among the n - 1 indexes before.
  int GetLookback(int index) override;
  void OnIndicatorRemoved(IQBChartIndicator* indicator) override;

  // The input at an index.
  bool GetInputValue(int index, double& value);
  void SetSourceFunction(QBSourceFunction source) { sourceFunction_ = std::move(source); }
  IQBChartIndicator* GetSource() const { return source_; }

 private:
  IQBChartIndicator* source_;
};
