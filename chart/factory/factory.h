#pragma once
// CQBFactory: one chart of one instrument. It binds a code, a unit and a
// period (units per candle) to the shared series of that code and unit, and
// owns the chart's axes and indicators; indicator 0 is the candlestick.
// Host thread only.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chart/series/series_owner.h"
#include "chart/types/data_request.h"
#include "chart/types/market_data.h"

class CQBCoordinateAxis;
class CQBMarketSeries;
class IQBChartIndicator;
class IQBFactoryCandleStick;

class CQBFactory : public IQBSeriesOwner {
 public:
  // Null for a null or empty code or a period below 1; the unit is not checked.
  static CQBFactory* Create(const char* code, int period, int unit);
  ~CQBFactory() override;
  CQBFactory(const CQBFactory&) = delete;
  CQBFactory& operator=(const CQBFactory&) = delete;

  // A period below 1 is ignored (candles divide by it).
  void SetPeriodUnit(int period, int unit);
  void UpdateMarketData(const QBMarketData* records, int count, int unit);
  void SetOpenCloseTime(const char* sessions, const char* exchange);
  void SetCallback(QBDataRequestCallback* callback);
  // Empties every indicator, the candlestick included.
  void ClearIndicators();

  // Axes: owned by the factory that created them.
  CQBCoordinateAxis* CreateCoordinateAxis(int length);
  // False when the axis is not one of this factory's.
  bool DestroyCoordinateAxis(CQBCoordinateAxis* axis);
  bool OwnsAxis(const CQBCoordinateAxis* axis) const;
  // Marks axes as used by this factory's indicators as X or Y axes (null skipped).
  void UseAxes(CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis);
  // Takes the axis off the X- and Y-axis sets (it is being deleted).
  void ForgetAxis(const CQBCoordinateAxis* axis);

  // Indicators: the factory owns them from here on.
  void AddIndicator(std::unique_ptr<IQBChartIndicator> indicator);
  // Deletes an indicator of the list (not the candlestick); false when not listed.
  bool DestroyIndicator(IQBChartIndicator* indicator);

  // IQBSeriesOwner
  bool HasCallback() const override { return callback_ != nullptr; }
  int GetPeriod() const override { return period_; }

  int GetUnit() const { return unit_; }
  const std::string& GetCode() const { return code_; }
  CQBMarketSeries* GetSeries() const { return series_; }
  IQBFactoryCandleStick* GetCandleStick() const { return candleStick_; }
  QBDataRequestCallback* GetCallback() const { return callback_; }
  const std::vector<std::unique_ptr<IQBChartIndicator>>& Indicators() const { return indicators_; }
  const std::set<CQBCoordinateAxis*>& XAxes() const { return xAxes_; }
  const std::set<CQBCoordinateAxis*>& YAxes() const { return yAxes_; }
  // The first X axis by the set's order, or null.
  CQBCoordinateAxis* FirstXAxis() const;

 private:
  explicit CQBFactory(const char* code);
  void CreateCandleStick();
  void AnchorCandleStick();
  // Deletes an owned axis after taking it off every factory's sets.
  void DeleteAxis(CQBCoordinateAxis* axis);

  std::set<CQBCoordinateAxis*> xAxes_;
  std::set<CQBCoordinateAxis*> yAxes_;
  std::map<CQBCoordinateAxis*, std::unique_ptr<CQBCoordinateAxis>> axes_;
  std::vector<std::unique_ptr<IQBChartIndicator>> indicators_;
  CQBMarketSeries* series_ = nullptr;
  IQBFactoryCandleStick* candleStick_ = nullptr;
  int period_ = 1;
  int unit_ = 1;
  std::string code_;
  QBDataRequestCallback* callback_ = nullptr;
  std::string sessions_;
  std::string exchange_;
  // Only texts this factory was given reach a shared series.
  bool hasSessions_ = false;
};
