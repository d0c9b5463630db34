/*
 * Averages four moving averages of the same price, which differ only in length. The kernel
 * computes each window mean from the array; the indicator keeps four nested blocks, calculates
 * them over the same range in Prepare and then joins their records by index. Clear empties the
 * blocks together with the indicator's own records.
 */
#include "chart/indicators/bull_and_bear_index_indicator.h"

#include <algorithm>

#include "chart/indicators/series_start_lookback.h"

int64_t QBBullAndBearIndexLookback(int firstN, int secondN, int thirdN, int fourthN) {
  // The smallest length is tested, so one length below 1 is enough to rule out all values.
  if (std::min(std::min(firstN, secondN), std::min(thirdN, fourthN)) < 1) return kQBNoValues;
  // With lengths 3, 6, 12 and 24 the lookback is that of 24, since the value needs all four means.
  return QBFullWindowLookback(std::max(std::max(firstN, secondN), std::max(thirdN, fourthN)));
}

void QBBullAndBearIndexKernel(const double* x, int64_t count, int firstN, int secondN, int thirdN, int fourthN,
                              QBBullAndBearIndexData* out) {
  for (int64_t r = 0; r < count; ++r) {
    // Means of 10, 11, 12 and 13 sum to 46 and give 46 * 0.25 = 11.5.
    out[r].value = QBBullAndBearIndexValue(QBWindowMean(x, r, firstN), QBWindowMean(x, r, secondN),
                                           QBWindowMean(x, r, thirdN), QBWindowMean(x, r, fourthN));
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
  const QBMovingAverageData* a = first_.DataAt(index);
  const QBMovingAverageData* b = second_.DataAt(index);
  const QBMovingAverageData* c = third_.DataAt(index);
  const QBMovingAverageData* d = fourth_.DataAt(index);
  // A bar gets a record only when all four averages exist there, so the shorter averages alone
  // produce nothing during the first bars.
  if (!a || !b || !c || !d) return false;
  out.value = QBBullAndBearIndexValue(a->value, b->value, c->value, d->value);
  return true;
}

bool CQBBullAndBearIndexIndicator::Prepare(int begin, int end) {
  first_.Calculate(begin, end);
  second_.Calculate(begin, end);
  third_.Calculate(begin, end);
  fourth_.Calculate(begin, end);
  // One empty average is enough to report that no record can be made.
  return first_.GetCount() > 0 && second_.GetCount() > 0 && third_.GetCount() > 0 && fourth_.GetCount() > 0;
}

int CQBBullAndBearIndexIndicator::GetLookback(int index) {
  // The lengths are read back from the blocks, which are the only place this class keeps them.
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
