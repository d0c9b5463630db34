/*
 * Accumulates volume by the direction of the close. CalculateRun hands price and volume columns to
 * the kernel if they cover the run, and otherwise goes through the base class; CalculateAt handles
 * one index from its bar and the bar before. Either way a total with nothing to build on starts
 * from the bar's own volume.
 */
#include "chart/indicators/on_balance_volume_indicator.h"

#include <climits>

void QBOnBalanceVolumeKernel(const double* close, const double* volume, int64_t count,
                             const QBOnBalanceVolumeData* previous, QBOnBalanceVolumeData* out) {
  if (count < 1) return;
  // close[-1] is read only with a previous total, so the caller must then supply that entry. From
  // a total of 1000, a volume of 300 leads to 1300 on a rise, 700 on a fall and 1000 on an
  // unchanged close.
  out[0].value = previous ? QBOnBalanceVolumeStep(previous->value, close[0] - close[-1], volume[0]) : volume[0];
  for (int64_t r = 1; r < count; ++r) {
    out[r].value = QBOnBalanceVolumeStep(out[r - 1].value, close[r] - close[r - 1], volume[r]);
  }
}

CQBOnBalanceVolumeIndicator::CQBOnBalanceVolumeIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                         CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis)
    : CQBCommonAccumulationIndicator(factory, bars, xAxis, yAxis, PRICE_VOLUME) {}

bool CQBOnBalanceVolumeIndicator::CalculateAt(int index, const QBOnBalanceVolumeData* previous,
                                              QBOnBalanceVolumeData& out) {
  const QBCandleStickData* bar = Bar(index);
  if (!bar) return false;
  // The guard keeps index - 1 from overflowing at INT_MIN.
  const QBCandleStickData* before = index > INT_MIN ? Bar(index - 1) : nullptr;
  if (!before || !previous) {
    // The price type is the volume, so this seeds the total.
    out.value = GetPriceByType(*bar);
  } else {
    out.value = QBOnBalanceVolumeStep(previous->value, bar->close - before->close, static_cast<double>(bar->volume));
  }
  return true;
}

int CQBOnBalanceVolumeIndicator::CalculateRun(int first, int count, const QBOnBalanceVolumeData* previous,
                                             QBOnBalanceVolumeData* out) {
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  // The close before the run counts only with a bar there.
  const bool before = previous && first > BarBegin();
  // Continuing a total takes one more close on the left, for the first row's change.
  const QBBarColumn close = Column(PRICE_CLOSE, before ? first - 1 : first, last);
  const QBBarColumn volume = Column(PRICE_VOLUME, first, last);
  if (!QBCovers(close, before ? first - 1 : first, last) || !QBCovers(volume, first, last)) {
    return CQBCommonAccumulationIndicator::CalculateRun(first, count, previous, out);
  }
  // Passing null when no bar precedes the run makes the kernel seed there and keeps it off
  // close[-1].
  QBOnBalanceVolumeKernel(close.From(first), volume.From(first), count, before ? previous : nullptr, out);
  return count;
}

bool CQBOnBalanceVolumeIndicator::IsUnchanged(int index, const QBOnBalanceVolumeData& data) {
  const auto* stored = Record(index);
  return stored && stored->SameValue(data);
}
