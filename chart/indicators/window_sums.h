#pragma once
// Window sums in the order the window rule adds: for each row r the sum
// starts at 0.0 and adds term(r, r), term(r, r + 1), ..., term(r, r + n - 1)
// in that order, so the bits are those of a plain loop per index. Four rows
// are summed side by side: their additions do not depend on each other, so
// the processor overlaps them instead of waiting on one chain.

#include <cstdint>

// term(row, position) -> double; emit(row, sum).
template <class Term, class Emit>
void QBWindowSums(int n, int64_t rows, Term term, Emit emit) {
  int64_t r = 0;
  for (; r + 4 <= rows; r += 4) {
    double s0 = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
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
