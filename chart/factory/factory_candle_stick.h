#pragma once
// IQBFactoryCandleStick: what a factory asks of its candlestick, the first
// indicator of every factory, beyond the common indicator operations.

#include "chart/indicator/chart_indicator.h"

class CQBFactory;
class CQBMarketSeries;

class IQBFactoryCandleStick : public IQBChartIndicator {
 public:
  using IQBChartIndicator::IQBChartIndicator;

  // Points the candles at the factory's series and resets the older-history mark.
  virtual void SetSeries(CQBMarketSeries* series) = 0;
  // Regroups candles after the unit bars from external index `first` on
  // changed (`count` records); *a..*b is the range of candle indexes changed.
  virtual bool RebuildCandles(int first, int count, int* a, int* b) = 0;
  // The newest candle gets index firstIndex + points - 1; the older-history
  // mark is reset to the new first index.
  virtual void Anchor(int firstIndex, int points) = 0;
};

// Made by the candlestick's own source; null while a build has none (the
// factory then keeps bars without candles).
IQBFactoryCandleStick* QBMakeCandleStick(CQBFactory* factory, CQBMarketSeries* series);
