#pragma once
// A factory fed through the exports, with the host's data requests recorded.
// Every test gets its own instrument code: series outlive factories.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../chart_factory/chart_time.h"
#include "chart/axis/coordinate_axis_exports.h"
#include "chart/exports/indicator_exports.h"
#include "chart/factory/factory_exports.h"
#include "chart/indicator/chart_indicator.h"
#include "chart/types/period_unit.h"

namespace indtest {

using charttest::Cst;
using charttest::Rec;

struct Request {
  std::string code;
  int unit;
  int64_t time;
  int count;
  int direction;
};

std::vector<Request>& Requests();
void RecordRequest(const char* code, int unit, int64_t time, int count, int direction);

const char* const kDaySessions = "09:00-11:30,13:30-15:00";

// Records on 2017-03-<day> at the given minutes after 09:00, with those
// closes and cumulative volumes.
inline std::vector<QBMarketData> Minutes(const std::vector<int>& minutes, const std::vector<double>& closes,
                                         const std::vector<int>& volumes, int day = 10) {
  std::vector<QBMarketData> out;
  for (size_t i = 0; i < minutes.size(); ++i) out.push_back(Rec(Cst(2017, 3, day, 9, minutes[i]), closes[i], volumes[i]));
  return out;
}

class ChartFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    for (CQBFactory* f : factories_) QBFactoryDestory(f);
  }

  std::string Code(const char* suffix = "") const {
    return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + suffix;
  }

  // A factory with day sessions that reports its requests.
  CQBFactory* Make(int period, int unit, const char* suffix = "") {
    CQBFactory* f = QBFactoryCreate(Code(suffix).c_str(), period, unit);
    QBFactorySetOpenCloseTime(f, kDaySessions, "SHFE");
    static QBDataRequestCallback callback = &RecordRequest;
    QBFactorySetCallback(f, &callback);
    Requests().clear();
    factories_.push_back(f);
    return f;
  }

  void Feed(CQBFactory* f, const std::vector<QBMarketData>& records, int unit) {
    QBFactoryUpdateMarketData(f, records.data(), static_cast<int>(records.size()), unit);
  }

  static IQBChartIndicator* Candles(CQBFactory* f) { return QBIndicatorGetCandlestick(f); }

  std::vector<CQBFactory*> factories_;
};

}  // namespace indtest
