#pragma once
// What the indicator kernels share. A kernel is a pure function over plain
// arrays, one loop: its arrays point at the first index of a run of `count`
// consecutive indexes (out[r] is index first + r), and a window reads the
// entries before that pointer, as many as it reaches. `available` tells how
// many entries before the pointer exist (the distance to the series' first
// bar) where windows are cut there. Recursive kernels take the record of the
// index before the run (null: the run starts the series' recursion), so a
// live update computes the newest index alone. The lookback (the first index
// with a value, counted from the series' first bar) is a function of the
// parameters alone. An indicator's CalculateRun and a plain benchmark loop
// call the same kernel.

#include <cstdint>

// The zero guard, equality test and dead band of every indicator.
constexpr double kQBIndicatorTiny = 1e-10;

// Lookback of parameters that give no values at all (lengths below 1, or a
// divisor they make zero).
constexpr int64_t kQBNoValues = -1;

// The lookback of a window of n positions that needs all of them.
inline int64_t QBFullWindowLookback(int n) { return n < 1 ? kQBNoValues : static_cast<int64_t>(n) - 1; }

// The first position of the window of n positions ending at p, cut at `floor`.
inline int64_t QBWindowFirst(int64_t p, int n, int64_t floor) {
  const int64_t first = p - n + 1;
  return first < floor ? floor : first;
}

// The sum of x over [first, last], added in ascending order from 0.0 as
// every window is.
inline double QBWindowSum(const double* x, int64_t first, int64_t last) {
  double sum = 0.0;
  for (int64_t k = first; k <= last; ++k) sum += x[k];
  return sum;
}

// The mean of the n positions ending at p (all of them exist).
inline double QBWindowMean(const double* x, int64_t p, int n) { return QBWindowSum(x, p - n + 1, p) / n; }
