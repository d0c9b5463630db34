#pragma once
// QBBarColumn: one value of every candle as a plain array, so that an
// indicator's computation over many indexes is a loop over doubles instead of
// a call per bar. Candle i (begin <= i < end) has the value values[i - begin];
// the value is the one QBGetPriceByType reads (the volume as a double).

#include <cstdint>

struct QBBarColumn {
  const double* values = nullptr;
  int begin = 0;
  int end = 0;

  bool Holds(int64_t index) const { return index >= begin && index < end; }
  // Only for indexes the column holds.
  double At(int64_t index) const { return values[index - begin]; }
  // The address of index's value: the run from there on is contiguous.
  const double* From(int64_t index) const { return values + (index - begin); }
};

// The five columns a candle has: QBPriceType's values, every other type
// reading the close.
inline int QBColumnOfPriceType(int priceType) { return priceType >= 0 && priceType <= 4 ? priceType : 1; }
const int kQBColumnCount = 5;
