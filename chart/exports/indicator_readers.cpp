// Readers of indicator records. Each checks the record's shape: a reader of
// single-value records takes any of them (hosts read every single-line kind
// with one reader); the others take only their own kind; anything else is
// null, never a read past a smaller record.

#include "chart/candlestick/candle_stick_indicator_data.h"
#include "chart/exports/indicator_exports.h"
#include "chart/exports/indicator_registry.h"
#include "chart/indicators/bollinger_bands_data.h"
#include "chart/indicators/different_of_moving_average_data.h"
#include "chart/indicators/directional_movement_index_data.h"
#include "chart/indicators/kdj_data.h"
#include "chart/indicators/moving_average_convergence_divergence_data.h"
#include "chart/factory/factory_list.h"

namespace {

// RecordClass is the class the stored record must have, and Data is the struct the host sees. The
// return compiles only if the address of the record's data member converts to const Data*, so a
// Data type that does not fit the record class is caught at build time.
template <class RecordClass, class Data>
const Data* Read(IQBChartIndicator* indicator, int index) {
  try {
    // QBReadRecord finds the owning factory before it calls GetData, because a virtual call on a
    // destroyed indicator is undefined. A record of another class, or no record, comes back from
    // its dynamic_cast as null.
    const RecordClass* record = QBReadRecord<RecordClass>(indicator, index);
    // The result points into the stored record and nothing is copied, which is why it lives only
    // as long as that record. The null test comes first because taking a member's address through
    // a null record is undefined.
    return record ? &record->data : nullptr;
  } catch (...) {
    // An exception must not unwind into a C caller, so a failed read ends as null, the same as a
    // missing record.
    return nullptr;
  }
}

}  // namespace

extern "C" {

IQBChartIndicator* QBIndicatorGetCandlestick(CQBFactory* factory) {
  try {
    // The liveness test runs first, because QBFactoryCandleStick checks only for null and would
    // call into a destroyed factory.
    return QBIsLiveFactory(factory) ? QBFactoryCandleStick(factory) : nullptr;
  } catch (...) {
    return nullptr;
  }
}

int QBIndicatorGetBeginIndex(IQBChartIndicator* indicator) {
  try {
    // The owner lookup guards the virtual call; GetBeginIndex is reached only for an indicator
    // that a live factory lists.
    return QBFindIndicatorFactory(indicator) ? indicator->GetBeginIndex() : 0;
  } catch (...) {
    return 0;
  }
}

int QBIndicatorGetLastIndex(IQBChartIndicator* indicator) {
  try {
    // GetEndIndex is one past the last record, hence the minus one: an end of 120 gives 119. With
    // begin and end both 40 the result is 39, below the begin index, so an inclusive loop runs
    // zero times. A dead handle gives 0, not -1.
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

// Accepts any single-value record, so a relative strength index handle can be read here as well.
const QBMovingAverageData* QBIndicatorGetMovingAverage(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBMovingAverageData>(indicator, index);
}

// Uses the same template arguments as QBIndicatorGetMovingAverage, so for the same handle and
// index both return the same pointer.
const QBMovingAverageData* QBIndicatorGetCRMovingAverage(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBMovingAverageData>(indicator, index);
}

const QBExponentialMovingAverageData* QBIndicatorGetExponentialMovingAverage(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBExponentialMovingAverageData>(indicator, index);
}

const QBMovingAverageConvergenceDivergenceData* QBIndicatorGetMovingAverageConvergenceDivergence(
    IQBChartIndicator* indicator, int index) {
  return Read<CQBMovingAverageConvergenceDivergenceIndicatorData, QBMovingAverageConvergenceDivergenceData>(indicator,
                                                                                                           index);
}

const QBKDJData* QBIndicatorGetKDJ(IQBChartIndicator* indicator, int index) {
  return Read<CQBKDJIndicatorData, QBKDJData>(indicator, index);
}

// On-balance volume is kept as a single value, not as a volume record, so QBIndicatorGetVolume
// returns null for it.
const QBOnBalanceVolumeData* QBIndicatorGetOnBalanceVolume(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBOnBalanceVolumeData>(indicator, index);
}

const QBBollingerBandsData* QBIndicatorGetBollingerBands(IQBChartIndicator* indicator, int index) {
  return Read<CQBBollingerBandsIndicatorData, QBBollingerBandsData>(indicator, index);
}

const QBRelativeStrengthIndexData* QBIndicatorGetRelativeStrengthIndex(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBRelativeStrengthIndexData>(indicator, index);
}

const QBBiasData* QBIndicatorGetBias(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBBiasData>(indicator, index);
}

const QBDirectionalMovementIndexData* QBIndicatorGetDirectionalMovementIndex(IQBChartIndicator* indicator, int index) {
  return Read<CQBDirectionalMovementIndexIndicatorData, QBDirectionalMovementIndexData>(indicator, index);
}

// The creator takes four lengths, but there is one value per index, so the single-value class
// applies.
const QBBullAndBearIndexData* QBIndicatorGetBullAndBearIndex(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBBullAndBearIndexData>(indicator, index);
}

const QBWilliamsRateData* QBIndicatorGetWilliamsRate(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBWilliamsRateData>(indicator, index);
}

// The creator takes the same argument list as the convergence divergence one, but the record class
// differs, so the two readers cannot stand in for each other.
const QBDifferentOfMovingAverageData* QBIndicatorGetDifferentOfMovingAverage(IQBChartIndicator* indicator, int index) {
  return Read<CQBDifferentOfMovingAverageIndicatorData, QBDifferentOfMovingAverageData>(indicator, index);
}

const QBCommodityChannelIndexData* QBIndicatorGetCommodityChannelIndex(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBCommodityChannelIndexData>(indicator, index);
}

const QBCRData* QBIndicatorGetCR(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBCRData>(indicator, index);
}

// Data names the struct for the host only; the type check rests on RecordClass and cannot tell a
// psychological line from another single-value kind.
const QBPsychologicalLineData* QBIndicatorGetPsychologicalLine(IQBChartIndicator* indicator, int index) {
  return Read<CQBSingleValueIndicatorData, QBPsychologicalLineData>(indicator, index);
}

}  // extern "C"
