/*
 * Counts the indexes of a sliding window at which a predicate holds. CalculateAt asks the
 * predicate again for the whole window, while CalculateRun collects all answers once and then adds
 * the entering index and removes the leaving one. Both keep apart whether an index was answered
 * and whether the predicate held there, because a window without answers gets no record.
 */
#include "chart/indicators/count_indicator.h"

#include <algorithm>

CQBCountIndicator::CQBCountIndicator(CQBFactory* factory, IQBBarSource* bars, int n,
                                     QBPredicateFunction predicate)
    : CQBWindowIndicator(factory, bars, nullptr, nullptr, n, PRICE_CLOSE, nullptr),
      predicate_(std::move(predicate)) {}

bool CQBCountIndicator::CalculateAt(int index, QBCountData& out) {
  if (n_ < 1 || !predicate_ || !Bar(index)) return false;
  out.count = 0;
  bool any = false;
  for (int64_t k = ReadableWindowStart(index); k <= index; ++k) {
    bool holds = false;
    // Unanswered indexes are skipped: for no answer, true, false the count is 1.
    if (!predicate_(static_cast<int>(k), holds)) continue;
    any = true;
    if (holds) ++out.count;
  }
  // Answers that are all false still make a record, with count 0.
  return any;
}

int CQBCountIndicator::CalculateRun(int first, int count, QBCountData* out) {
  if (n_ < 1 || !predicate_) return 0;
  const int64_t barBegin = BarBegin();
  if (first < barBegin) return 0;
  // Rows past the last bar are cut off, as CalculateAt gives no record without a bar.
  const int64_t rows = std::min<int64_t>(count, static_cast<int64_t>(BarEnd()) - first);
  if (rows < 1) return 0;
  // The answers of [lo, hi]; counts are integers, so the window slides.
  const int64_t lo = std::max(WindowStart(first), barBegin - 1);
  const int64_t hi = static_cast<int64_t>(first) + rows - 1;
  const size_t size = static_cast<size_t>(hi - lo + 1);
  // Zeroing both buffers clears the answers of an earlier run.
  answered_.assign(size, 0);
  holds_.assign(size, 0);
  if (predicateRun_) {
    predicateRun_(static_cast<int>(lo), static_cast<int>(size), answered_.data(), holds_.data());
  } else {
    for (int64_t k = lo; k <= hi; ++k) {
      bool holds = false;
      const size_t at = static_cast<size_t>(k - lo);
      answered_[at] = predicate_(static_cast<int>(k), holds) ? 1 : 0;
      holds_[at] = holds ? 1 : 0;
    }
  }
  // The lower bound matters when the window is cut at the start: an index leaving it may lie
  // before lo and was never added, so it must not be subtracted.
  auto answered = [&](int64_t k) { return k >= lo && answered_[static_cast<size_t>(k - lo)] != 0; };
  auto held = [&](int64_t k) { return answered(k) && holds_[static_cast<size_t>(k - lo)] != 0; };
  int64_t answers = 0;
  int32_t ups = 0;
  // Preloads the part of the first window before first; the loop below adds first itself.
  for (int64_t k = lo; k < first; ++k) {
    answers += answered(k) ? 1 : 0;
    ups += held(k) ? 1 : 0;
  }
  for (int64_t r = 0; r < rows; ++r) {
    const int64_t i = first + r;
    answers += answered(i) ? 1 : 0;
    ups += held(i) ? 1 : 0;
    if (answers == 0) return static_cast<int>(r);
    out[r].count = ups;
    // With n = 3, index 8 leaves once the record of 10 is stored, and the next window is 9 to 11.
    const int64_t leaving = i - n_ + 1;
    answers -= answered(leaving) ? 1 : 0;
    ups -= held(leaving) ? 1 : 0;
  }
  return static_cast<int>(rows);
}

bool CQBCountIndicator::Prepare(int, int) {
  // The inputs read the bar before k, so one index more depends on the start.
  if (start_.DropStale(records_, offset_, BarBegin(), static_cast<int64_t>(n_) + 1)) RecordsChanged();
  return true;
}
