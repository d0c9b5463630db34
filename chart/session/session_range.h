#pragma once
#include <cstdint>

// One trading session in seconds from 00:00 of the trading day (UTC+8);
// negative values lie on the evening before. Covers [start, end).
struct QBSessionRange {
  int64_t start;
  int64_t end;
};
