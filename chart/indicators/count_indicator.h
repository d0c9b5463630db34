#pragma once
// CQBCountIndicator: how many of the last n indexes satisfy a predicate;
// indexes where it cannot be evaluated neither count nor prevent the record.
// A building block: no axes, never handed to the host.

#include <cstdint>
#include <vector>

#include "chart/indicators/count_data.h"
#include "chart/indicators/series_start_records.h"
#include "chart/indicators/window_indicator.h"

class CQBCountIndicator : public CQBWindowIndicator<CQBCountIndicatorData, QBCountData> {
 public:
  CQBCountIndicator(CQBFactory* factory, IQBBarSource* bars, int n, QBPredicateFunction predicate);

  // No record without a predicate.
  bool CalculateAt(int index, QBCountData& out) override;
  int CalculateRun(int first, int count, QBCountData* out) override;
  // Records whose window reached the first bar go when older bars arrive.
  bool Prepare(int begin, int end) override;
  // Bound by the owner before its first calculation.
  void SetPredicate(QBPredicateFunction predicate) { predicate_ = std::move(predicate); }
  // Its run form (see source_function.h); used only while a predicate is set.
  void SetPredicateRun(QBPredicateRunFunction run) { predicateRun_ = std::move(run); }

 private:
  QBSeriesStartWatch start_;
  QBPredicateFunction predicate_;
  QBPredicateRunFunction predicateRun_;
  std::vector<uint8_t> answered_;
  std::vector<uint8_t> holds_;
};
