#pragma once
// Widening a value range by one record. Values that are not finite (a 0/0
// deviation, an overflowing sum) are left out: they must not reach auto zoom,
// its step choice or the pixel conversion. A first record without a finite
// value leaves the empty range (max -inf, min +inf), which any later finite
// value replaces.

#include <cmath>
#include <limits>

inline void QBMergeRange(double* max, double* min, double high, double low, bool first) {
  if (!max || !min) return;
  if (first) {
    *max = -std::numeric_limits<double>::infinity();
    *min = std::numeric_limits<double>::infinity();
  }
  if (std::isfinite(high) && high > *max) *max = high;
  if (std::isfinite(low) && low < *min) *min = low;
}
