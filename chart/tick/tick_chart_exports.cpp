/*
 * Plain C entry points through which the host creates, feeds, sizes, reads and destroys tick
 * charts. Calls on an existing chart go through OnLiveChart or ReadLiveChart, which look the
 * handle up among the live charts, run a short lambda and swallow exceptions. The host therefore
 * sees no effect or a default value instead of a C++ exception.
 */
#include "chart/tick/tick_chart_exports.h"

#include "chart/axis/pixel_math.h"
#include "chart/tick/tick_chart.h"
#include "chart/tick/time_axis.h"
#include "chart/tick/value_axis.h"

namespace {

// Runs a change on a live chart; nothing escapes to the host (a failed
// allocation leaves the chart as far as it got).
template <typename Body>
void OnLiveChart(CQBTickChart* chart, Body body) {
  try {
    // The handle is looked up as a bare address and dereferenced only when found, so a null one
    // does nothing.
    if (CQBTickChart::IsLive(chart)) body(*chart);
  } catch (...) {
  }
}

// Reads from a live chart, else the fallback.
template <typename Result, typename Body>
Result ReadLiveChart(CQBTickChart* chart, Result fallback, Body body) {
  try {
    if (CQBTickChart::IsLive(chart)) return body(*chart);
  } catch (...) {
  }
  // A handle that is not live and an exception both end here, so a returned 0 may be a real
  // reading or a failure.
  return fallback;
}

}  // namespace

extern "C" {

CQBTickChart* QBCreateTickChart(const char* code, const char* sessions, const char* shortText, double priceStep,
                                int priceAxisMode, int volumeAxisMode, int positionAxisMode) {
  try {
    return CQBTickChart::Create(code, sessions, shortText, priceStep, priceAxisMode, volumeAxisMode,
                                positionAxisMode);
  } catch (...) {
    // A failed allocation looks the same to the host as a missing text: null in both cases.
    return nullptr;
  }
}

void QBDestoryTickChart(CQBTickChart* chart) {
  // IsLive has released the mutex by now, which matters because the destructor locks it too. The
  // destructor also takes the address out of the set, so the handle stops being live.
  OnLiveChart(chart, [](CQBTickChart& c) { delete &c; });
}

void QBSetCallback(CQBTickChart* chart, void* callback) {
  OnLiveChart(chart, [callback](CQBTickChart& c) { c.SetCallback(callback); });
}

void QBUpdateMarketData(CQBTickChart* chart, const QBTickMarketData* records, int count) {
  // An empty batch stops here and causes neither a day check nor a refresh.
  if (records == nullptr || count < 1) return;
  OnLiveChart(chart, [records, count](CQBTickChart& c) { c.UpdateMarketData(records, count); });
}

void QBUpdateMarketLastData(CQBTickChart* chart, const QBTickMarketData* record) {
  // Tested before the lambda, which dereferences the record to pass it by reference.
  if (record == nullptr) return;
  OnLiveChart(chart, [record](CQBTickChart& c) { c.UpdateMarketLastData(*record); });
}

void QBSetTickChartParam(CQBTickChart* chart, const char* shortText, double referencePrice, int value) {
  // The capture copies the pointer, not the text. The lambda runs before this function returns, so
  // the host's buffer is still there when the chart copies from it.
  OnLiveChart(chart, [=](CQBTickChart& c) { c.SetParam(shortText, referencePrice, value); });
}

void QBSetTickChartDayCount(CQBTickChart* chart, int days) {
  OnLiveChart(chart, [days](CQBTickChart& c) { c.SetDayCount(days); });
}

void QBSetPriceAxisLength(CQBTickChart* chart, int length) {
  OnLiveChart(chart, [length](CQBTickChart& c) {
    c.PriceAxis().SetLength(length);
    // The points' heights follow the axis, so they are recomputed once the new length is in place;
    // the other order would leave them at the old scale.
    c.TimeAxis().UpdatePointsY();
  });
}

void QBSetVolumeAxisLength(CQBTickChart* chart, int length) {
  OnLiveChart(chart, [length](CQBTickChart& c) {
    c.VolumeAxis().SetLength(length);
    c.TimeAxis().UpdatePointsY();
  });
}

void QBSetPositionAxisLength(CQBTickChart* chart, int length) {
  OnLiveChart(chart, [length](CQBTickChart& c) {
    c.PositionAxis().SetLength(length);
    c.TimeAxis().UpdatePointsY();
  });
}

void QBSetTimeAxisLength(CQBTickChart* chart, int length) {
  OnLiveChart(chart, [length](CQBTickChart& c) { c.TimeAxis().SetLength(length); });
}

void QBSetPriceAxisCenterSymmetry(CQBTickChart* chart, double centre, int on) {
  // Goes through the chart, not straight to the axis, because the chart also offers the data's
  // range again and refreshes the points.
  OnLiveChart(chart, [centre, on](CQBTickChart& c) { c.SetPriceAxisCenterSymmetry(centre, on); });
}

void QBSetVolumeAxisCenterSymmetry(CQBTickChart* chart, double centre, int on) {
  // Set on the axis alone; the data's range is offered to it at the next refresh of the chart.
  OnLiveChart(chart, [centre, on](CQBTickChart& c) { c.VolumeAxis().SetCenterSymmetry(centre, on); });
}

void QBSetPositionAxisCenterSymmetry(CQBTickChart* chart, double centre, int on) {
  OnLiveChart(chart, [centre, on](CQBTickChart& c) { c.PositionAxis().SetCenterSymmetry(centre, on); });
}

double QBGetPriceAxisValueByPixel(CQBTickChart* chart, float px) {
  // The fallback's type decides the result type: 0.0 makes it double, while a plain 0 would make
  // it int and cut 99.5 to 99.
  return ReadLiveChart(chart, 0.0, [px](CQBTickChart& c) { return c.PriceAxis().ValueAt(px); });
}

int QBGetVolumeAxisValueByPixel(CQBTickChart* chart, float px) {
  // The axis value is converted inside the lambda, so the result already matches the int fallback.
  return ReadLiveChart(chart, 0, [px](CQBTickChart& c) { return QBTruncToInt(c.VolumeAxis().ValueAt(px)); });
}

int QBGetPositionAxisValueByPixel(CQBTickChart* chart, float px) {
  return ReadLiveChart(chart, 0, [px](CQBTickChart& c) { return QBTruncToInt(c.PositionAxis().ValueAt(px)); });
}

int QBGetTimeAxisValueByPixel(CQBTickChart* chart, float px) {
  return ReadLiveChart(chart, 0, [px](CQBTickChart& c) { return c.TimeAxis().ValueByPixel(px); });
}

float QBGetPriceAxisPixelByValue(CQBTickChart* chart, double value) {
  return ReadLiveChart(chart, 0.0f, [value](CQBTickChart& c) { return c.PriceAxis().PixelOf(value); });
}

float QBGetVolumeAxisPixelByValue(CQBTickChart* chart, int value) {
  return ReadLiveChart(chart, 0.0f, [value](CQBTickChart& c) { return c.VolumeAxis().PixelOf(value); });
}

float QBGetPositionAxisPixelByValue(CQBTickChart* chart, int value) {
  return ReadLiveChart(chart, 0.0f, [value](CQBTickChart& c) { return c.PositionAxis().PixelOf(value); });
}

int QBGetPriceBarCount(CQBTickChart* chart) {
  return ReadLiveChart(chart, 0, [](CQBTickChart& c) { return c.PriceAxis().TickCount(); });
}

int QBGetVolumeBarCount(CQBTickChart* chart) {
  return ReadLiveChart(chart, 0, [](CQBTickChart& c) { return c.VolumeAxis().TickCount(); });
}

int QBGetPositionBarCount(CQBTickChart* chart) {
  return ReadLiveChart(chart, 0, [](CQBTickChart& c) { return c.PositionAxis().TickCount(); });
}

int QBGetTimeBarCount(CQBTickChart* chart) {
  return ReadLiveChart(chart, 0, [](CQBTickChart& c) { return c.TimeAxis().BarCount(); });
}

const QBAxisTick* QBGetPriceAxisData(CQBTickChart* chart, int i) {
  // The cast gives the template a typed null. A bare nullptr would make the result type
  // std::nullptr_t, to which the tick pointer cannot convert.
  return ReadLiveChart(chart, static_cast<const QBAxisTick*>(nullptr),
                       [i](CQBTickChart& c) { return c.PriceAxis().TickAt(i); });
}

const QBAxisTick* QBGetVolumeAxisData(CQBTickChart* chart, int i) {
  return ReadLiveChart(chart, static_cast<const QBAxisTick*>(nullptr),
                       [i](CQBTickChart& c) { return c.VolumeAxis().TickAt(i); });
}

const QBAxisTick* QBGetPositionAxisData(CQBTickChart* chart, int i) {
  return ReadLiveChart(chart, static_cast<const QBAxisTick*>(nullptr),
                       [i](CQBTickChart& c) { return c.PositionAxis().TickAt(i); });
}

const QBTimeAxisPoint* QBGetTimeAxisData(CQBTickChart* chart, int i) {
  // The point is handed out by address as the axis returns it, with no copy made here, so the host
  // must not free it.
  return ReadLiveChart(chart, static_cast<const QBTimeAxisPoint*>(nullptr),
                       [i](CQBTickChart& c) { return c.TimeAxis().PointAt(i); });
}

}  // extern "C"
