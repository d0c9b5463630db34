#pragma once
// Window sums in the order the window rule adds: for each row r the sum
// starts at 0.0 and adds term(r, r), term(r, r + 1), ..., term(r, r + n - 1)
// in that order, so the bits are those of a plain loop per index. Several
// rows are summed side by side: their additions do not depend on each other,
// so the processor overlaps them instead of waiting on one chain (eight
// where there are registers for them, four on 32-bit x86).

#include <cstdint>

#include "chart/indicator/double_pair.h"

// term(row, position) -> double; emit(row, sum).
template <class Term, class Emit>
void QBWindowSums(int n, int64_t rows, Term term, Emit emit) {
  int64_t r = 0;
#if defined(__x86_64__) || defined(_M_X64) || defined(__aarch64__)
  for (; r + 8 <= rows; r += 8) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0, s5 = 0.0, s6 = 0.0, s7 = 0.0;
    for (int t = 0; t < n; ++t) {
      s0 += term(r, r + t);
      s1 += term(r + 1, r + 1 + t);
      s2 += term(r + 2, r + 2 + t);
      s3 += term(r + 3, r + 3 + t);
      s4 += term(r + 4, r + 4 + t);
      s5 += term(r + 5, r + 5 + t);
      s6 += term(r + 6, r + 6 + t);
      s7 += term(r + 7, r + 7 + t);
    }
    emit(r, s0);
    emit(r + 1, s1);
    emit(r + 2, s2);
    emit(r + 3, s3);
    emit(r + 4, s4);
    emit(r + 5, s5);
    emit(r + 6, s6);
    emit(r + 7, s7);
  }
#endif
  for (; r + 4 <= rows; r += 4) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    for (int t = 0; t < n; ++t) {
      s0 += term(r, r + t);
      s1 += term(r + 1, r + 1 + t);
      s2 += term(r + 2, r + 2 + t);
      s3 += term(r + 3, r + 3 + t);
    }
    emit(r, s0);
    emit(r + 1, s1);
    emit(r + 2, s2);
    emit(r + 3, s3);
  }
  for (; r < rows; ++r) {
    double s = 0.0;
    for (int t = 0; t < n; ++t) s += term(r, r + t);
    emit(r, s);
  }
}

// The means of the windows of n values of a plain array: emit(row, mean)
// with mean = (x[row] + ... + x[row + n - 1], added in that order from 0.0)
// / n, the bits of the plain loop. Where the compiler has two-lane vectors,
// two windows go through each addition and division: every lane still adds
// its own window in order.
#if defined(QB_DOUBLE_PAIRS)
template <class Emit>
void QBWindowMeans(const double* x, int n, int64_t rows, Emit emit) {
  const double divisor = n;
  const QBDoublePair by = {divisor, divisor};
  int64_t r = 0;
  for (; r + 8 <= rows; r += 8) {
    QBDoublePair s0 = {0.0, 0.0}, s1 = {0.0, 0.0}, s2 = {0.0, 0.0}, s3 = {0.0, 0.0};
    for (int t = 0; t < n; ++t) {
      const double* p = x + r + t;
      QBDoublePair v0, v1, v2, v3;
      __builtin_memcpy(&v0, p, sizeof v0);
      __builtin_memcpy(&v1, p + 2, sizeof v1);
      __builtin_memcpy(&v2, p + 4, sizeof v2);
      __builtin_memcpy(&v3, p + 6, sizeof v3);
      s0 += v0;
      s1 += v1;
      s2 += v2;
      s3 += v3;
    }
    s0 /= by;
    s1 /= by;
    s2 /= by;
    s3 /= by;
    emit(r, s0[0]);
    emit(r + 1, s0[1]);
    emit(r + 2, s1[0]);
    emit(r + 3, s1[1]);
    emit(r + 4, s2[0]);
    emit(r + 5, s2[1]);
    emit(r + 6, s3[0]);
    emit(r + 7, s3[1]);
  }
  QBWindowSums(n, rows - r, [x, r](int64_t, int64_t p) { return x[r + p]; },
               [&emit, r, divisor](int64_t row, double sum) { emit(r + row, sum / divisor); });
}
#else
template <class Emit>
void QBWindowMeans(const double* x, int n, int64_t rows, Emit emit) {
  const double divisor = n;
  QBWindowSums(n, rows, [x](int64_t, int64_t p) { return x[p]; },
               [&emit, divisor](int64_t row, double sum) { emit(row, sum / divisor); });
}
#endif
