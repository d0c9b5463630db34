#pragma once
// Where auto zoom puts the pixels left over after fitting a value range.

enum QBAxisAlignment : int {
  ALIGN_NONE = 0,  // range starts at the axis origin (volume)
  ALIGN_HALF = 1,  // range centred (candlestick and most indicators)
  ALIGN_ALL = 2,   // every leftover pixel below the range
};
