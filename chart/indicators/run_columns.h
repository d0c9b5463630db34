#pragma once
// Columns of the candles for an indicator's runs: whether a column holds a
// whole index range, and the inputs of a bound source as arrays.

#include <cstdint>
#include <vector>

#include "chart/indicator/bar_column.h"
#include "chart/indicators/source_function.h"

inline bool QBCovers(const QBBarColumn& column, int64_t from, int64_t to) {
  return column.values && column.Holds(from) && column.Holds(to);
}

// The answers of a source for first .. first + count - 1: by its run form
// when it has one, else index by index. Returns how many leading indexes
// answered.
inline int64_t QBSourceInputs(const QBSourceFunction& source, const QBSourceRunFunction& run, int first, int count,
                              std::vector<double>& values, std::vector<uint8_t>& has) {
  values.assign(static_cast<size_t>(count), 0.0);
  has.assign(static_cast<size_t>(count), 0);
  if (run) {
    run(first, count, values.data(), has.data());
  } else {
    for (int k = 0; k < count; ++k) has[static_cast<size_t>(k)] = source(first + k, values[static_cast<size_t>(k)]) ? 1 : 0;
  }
  int64_t answered = 0;
  while (answered < count && has[static_cast<size_t>(answered)]) ++answered;
  return answered;
}
