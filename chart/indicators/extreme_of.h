#pragma once
// MaxOf and MinOf: the first value, replaced by each following one that is
// strictly greater (smaller). Multi-line records widen their value range
// with them.

#include <initializer_list>

inline double MaxOf(std::initializer_list<double> values) {
  const double* it = values.begin();
  double result = *it;
  for (++it; it != values.end(); ++it) {
    if (*it > result) result = *it;
  }
  return result;
}

inline double MinOf(std::initializer_list<double> values) {
  const double* it = values.begin();
  double result = *it;
  for (++it; it != values.end(); ++it) {
    if (*it < result) result = *it;
  }
  return result;
}
