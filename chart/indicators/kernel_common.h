#pragma once
// What the indicator kernels share. A kernel is a pure function over plain
// arrays: position 0 is the oldest bar of a contiguous run, and a kernel
// fills out[from, to) for positions at or after its lookback (the first
// position with a value, a function of the parameters alone). Recursive
// kernels read out[from - 1] when `from` lies after their lookback, so a
// live update recomputes only the newest position.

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
