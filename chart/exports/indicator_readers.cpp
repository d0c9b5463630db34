// Readers of indicator records. Each checks the record's shape: a reader of
// single-value records takes any of them (hosts read every single-line kind
// with one reader); the others take only their own kind; anything else is
// null, never a read past a smaller record.

#include "chart/candlestick/candle_stick_indicator_data.h"
#include "chart/exports/indicator_exports.h"
#include "chart/exports/indicator_registry.h"
#include "chart/factory/factory_list.h"

namespace {

template <class RecordClass, class Data>
const Data* Read(IQBChartIndicator* indicator, int index) {
  try {
    const RecordClass* record = QBReadRecord<RecordClass>(indicator, index);
    return record ? &record->data : nullptr;
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

extern "C" {

IQBChartIndicator* QBIndicatorGetCandlestick(CQBFactory* factory) {
  try {
    return QBIsLiveFactory(factory) ? QBFactoryCandleStick(factory) : nullptr;
  } catch (...) {
    return nullptr;
  }
}

int QBIndicatorGetBeginIndex(IQBChartIndicator* indicator) {
  try {
    return QBFindIndicatorFactory(indicator) ? indicator->GetBeginIndex() : 0;
  } catch (...) {
    return 0;
  }
}

int QBIndicatorGetLastIndex(IQBChartIndicator* indicator) {
  try {
    return QBFindIndicatorFactory(indicator) ? indicator->GetEndIndex() - 1 : 0;
  } catch (...) {
    return 0;
  }
}

const QBCandleStickData* QBIndicatorGetCandlestickData(IQBChartIndicator* indicator, int index) {
  return Read<CQBCandleStickIndicatorData, QBCandleStickData>(indicator, index);
}

const QBVolumeData* QBIndicatorGetVolume(IQBChartIndicator* indicator, int index) {
  return Read<CQBVolumeIndicatorData, QBVolumeData>(indicator, index);
}

const QBMovingAverageData* QBIndicatorGetMovingAverage(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBMovingAverageData>(indicator, index);
}

const QBMovingAverageData* QBIndicatorGetCRMovingAverage(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBMovingAverageData>(indicator, index);
}

}  // extern "C"
