#pragma once
// QBCandleStickData: the public part of a candle record, read by the host and
// by every indicator as its bar input.

#include <cstddef>
#include <cstdint>

struct QBCandleStickData {
  double high;
  double low;
  double open;
  double close;
  int32_t volume;
  int32_t position;
  int64_t time;
  int64_t tradingDay;
  int32_t highX;
  int32_t highY;
  int32_t lowX;
  int32_t lowY;
  int32_t left;
  int32_t top;
  int32_t width;
  int32_t height;
  int32_t lastVolume;
  int32_t firstUnitIndex;
};

static_assert(sizeof(QBCandleStickData) == 96, "QBCandleStickData is a 96-byte host record");
static_assert(offsetof(QBCandleStickData, time) == 40, "QBCandleStickData layout");
static_assert(offsetof(QBCandleStickData, highX) == 56, "QBCandleStickData layout");
static_assert(offsetof(QBCandleStickData, firstUnitIndex) == 92, "QBCandleStickData layout");
