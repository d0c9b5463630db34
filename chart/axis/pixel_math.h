#pragma once
// Saturating conversions for pixel arithmetic: an axis may be scrolled or
// zoomed to absurd places, and a double can be NaN or infinite. Results are
// the same on every target (plain truncation toward zero of SSE2 doubles).

#include <climits>
#include <cstdint>

// A 64-bit intermediate clamped into the int range.
inline int QBClampToInt(int64_t v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// Truncation toward zero, saturated to the int range; NaN gives 0.
inline int QBTruncToInt(double v) {
  if (v != v) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return static_cast<int>(v);
}
