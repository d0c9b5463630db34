#include "chart/indicators/bull_and_bear_index_indicator.h"

#include <algorithm>

#include "chart/indicators/series_start_lookback.h"

int64_t QBBullAndBearIndexLookback(int firstN, int secondN, int thirdN, int fourthN) {
  if (std::min(std::min(firstN, secondN), std::min(thirdN, fourthN)) < 1) return kQBNoValues;
  return QBFullWindowLookback(std::max(std::max(firstN, secondN), std::max(thirdN, fourthN)));
}

void QBBullAndBearIndexKernel(const double* x, int64_t from, int64_t to, int firstN, int secondN, int thirdN,
                              int fourthN, double* out) {
  for (int64_t p = from; p < to; ++p) {
    out[p] = QBBullAndBearIndexValue(QBWindowMean(x, p, firstN), QBWindowMean(x, p, secondN),
                                     QBWindowMean(x, p, thirdN), QBWindowMean(x, p, fourthN));
  }
}

CQBBullAndBearIndexIndicator::CQBBullAndBearIndexIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                           CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                                           int firstN, int secondN, int thirdN, int fourthN,
                                                           int priceType)
    : CQBCommonIncrementIndicator(factory, bars, xAxis, yAxis, priceType),
      first_(factory, bars, nullptr, nullptr, firstN, priceType, nullptr, nullptr),
      second_(factory, bars, nullptr, nullptr, secondN, priceType, nullptr, nullptr),
      third_(factory, bars, nullptr, nullptr, thirdN, priceType, nullptr, nullptr),
      fourth_(factory, bars, nullptr, nullptr, fourthN, priceType, nullptr, nullptr) {}

bool CQBBullAndBearIndexIndicator::CalculateAt(int index, QBBullAndBearIndexData& out) {
  double values[4];
  CQBMovingAverageIndicator* averages[] = {&first_, &second_, &third_, &fourth_};
  for (int a = 0; a < 4; ++a) {
    const auto* record = static_cast<const CQBMovingAverageIndicatorData*>(averages[a]->GetData(index));
    if (!record) return false;
    values[a] = record->data.value;
  }
  out.value = QBBullAndBearIndexValue(values[0], values[1], values[2], values[3]);
  return true;
}

bool CQBBullAndBearIndexIndicator::Prepare(int begin, int end) {
  first_.Calculate(begin, end);
  second_.Calculate(begin, end);
  third_.Calculate(begin, end);
  fourth_.Calculate(begin, end);
  return first_.GetCount() > 0 && second_.GetCount() > 0 && third_.GetCount() > 0 && fourth_.GetCount() > 0;
}

int CQBBullAndBearIndexIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index,
                               QBBullAndBearIndexLookback(first_.GetLength(), second_.GetLength(),
                                                          third_.GetLength(), fourth_.GetLength()));
}

void CQBBullAndBearIndexIndicator::Clear() {
  first_.Clear();
  second_.Clear();
  third_.Clear();
  fourth_.Clear();
  CQBCommonIncrementIndicator::Clear();
}

void CQBBullAndBearIndexIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBBullAndBearIndexIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
