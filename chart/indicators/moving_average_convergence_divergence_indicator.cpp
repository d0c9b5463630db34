/*
 * Derives MACD records from two exponential averages that the indicator owns. Prepare brings both
 * averages up to date, after which CalculateAt and CalculateRun subtract their records to get dif
 * and smooth it into dea. As dea depends on the dea before it, indexes have to be worked through
 * in ascending order. QBMacdKernel does the same over plain arrays.
 */
#include "chart/indicators/moving_average_convergence_divergence_indicator.h"

#include <climits>
#include <cmath>

// Both arrays must hold count entries, and the caller has to rule out m below 1. With m = 9 the
// divisor is 10: a dif of 2.0 gives 0.4 as the first dea, or 1.2 after a previous dea of 1.0.
void QBMacdKernel(const QBExponentialMovingAverageData* shortEma, const QBExponentialMovingAverageData* longEma,
                  int64_t count, int m, const QBMovingAverageConvergenceDivergenceData* previous,
                  QBMovingAverageConvergenceDivergenceData* out) {
  for (int64_t r = 0; r < count; ++r) {
    const QBMovingAverageConvergenceDivergenceData* before = r > 0 ? &out[r - 1] : previous;
    out[r].dif = shortEma[r].value - longEma[r].value;
    out[r].dea = QBMacdSignalStep(out[r].dif, before ? &before->dea : nullptr, m);
  }
}

// The averages get no axes, since only their values enter the calculation here.
CQBMovingAverageConvergenceDivergenceIndicator::CQBMovingAverageConvergenceDivergenceIndicator(
    CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis, int shortN,
    int longN, int m, int priceType)
    : CQBCommonAccumulationIndicator(factory, bars, xAxis, yAxis, priceType),
      m_(m),
      shortEma_(factory, bars, nullptr, nullptr, shortN, priceType),
      longEma_(factory, bars, nullptr, nullptr, longN, priceType) {}

bool CQBMovingAverageConvergenceDivergenceIndicator::CalculateAt(
    int index, const QBMovingAverageConvergenceDivergenceData* previous,
    QBMovingAverageConvergenceDivergenceData& out) {
  if (m_ < 1) return false;
  const IQBChartIndicatorData* shortRecord = shortEma_.GetData(index);
  const IQBChartIndicatorData* longRecord = longEma_.GetData(index);
  // A record needs both averages and a bar at the index.
  if (!shortRecord || !longRecord || !Bar(index)) return false;
  out.dif = static_cast<const CQBExponentialMovingAverageIndicatorData*>(shortRecord)->data.value -
            static_cast<const CQBExponentialMovingAverageIndicatorData*>(longRecord)->data.value;
  out.dea = QBMacdSignalStep(out.dif, previous ? &previous->dea : nullptr, m_);
  return true;
}

int CQBMovingAverageConvergenceDivergenceIndicator::CalculateRun(int first, int count,
                                                                 const QBMovingAverageConvergenceDivergenceData* previous,
                                                                 QBMovingAverageConvergenceDivergenceData* out) {
  if (m_ < 1) return 0;
  for (int k = 0; k < count; ++k) {
    const QBExponentialMovingAverageData* s = shortEma_.DataAt(static_cast<int64_t>(first) + k);
    const QBExponentialMovingAverageData* l = longEma_.DataAt(static_cast<int64_t>(first) + k);
    // Stops at the first gap and returns how many records are complete: a gap at the third index
    // gives 2.
    if (!s || !l) return k;
    const QBMovingAverageConvergenceDivergenceData* before = k > 0 ? &out[k - 1] : previous;
    out[k].dif = s->value - l->value;
    out[k].dea = QBMacdSignalStep(out[k].dif, before ? &before->dea : nullptr, m_);
  }
  return count;
}

bool CQBMovingAverageConvergenceDivergenceIndicator::IsUnchanged(int index,
                                                                const QBMovingAverageConvergenceDivergenceData& data) {
  // Without a stored record the index counts as changed.
  const CQBMovingAverageConvergenceDivergenceIndicatorData* stored = Record(index);
  return stored && std::fabs(stored->data.dea - data.dea) < kQBIndicatorTiny;
}

bool CQBMovingAverageConvergenceDivergenceIndicator::Prepare(int begin, int end) {
  // Both averages are calculated before either count is tested, so an empty short one does not
  // leave the long one behind.
  shortEma_.Calculate(begin, end);
  longEma_.Calculate(begin, end);
  return shortEma_.GetCount() > 0 && longEma_.GetCount() > 0;
}

int CQBMovingAverageConvergenceDivergenceIndicator::GetLookback(int index) {
  // The INT_MIN test comes first to keep index - 1 from overflowing.
  return index > INT_MIN && Bar(index - 1) ? 0 : 1;
}

void CQBMovingAverageConvergenceDivergenceIndicator::Clear() {
  CQBCommonAccumulationIndicator::Clear();
  // The averages are the inputs of dif, so their records go along with those derived from them.
  shortEma_.Clear();
  longEma_.Clear();
}
