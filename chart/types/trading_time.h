#pragma once
// Fixed UTC+8 arithmetic of the trading day (independent of the machine's zone).

#include <cstdint>

constexpr int64_t kQBSecondsPerDay = 86400;
constexpr int64_t kQBChinaOffset = 28800;  // UTC+8

// Floor division, so stamps before 1970 still land on the right day.
inline int64_t QBFloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Calendar day number at UTC+8.
inline int64_t QBTradingDayNumber(int64_t t) { return QBFloorDiv(t + kQBChinaOffset, kQBSecondsPerDay); }

// Seconds since 00:00 at UTC+8, in [0, 86400).
inline int64_t QBChinaTimeOfDay(int64_t t) {
  return t + kQBChinaOffset - QBTradingDayNumber(t) * kQBSecondsPerDay;
}
