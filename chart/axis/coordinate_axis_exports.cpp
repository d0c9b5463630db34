#include "chart/axis/coordinate_axis_exports.h"

#include "chart/axis/coordinate_axis.h"

// Nothing may escape an export; a failed allocation leaves the axis as the
// rebuild left it. Handles of deleted axes are refused.
#define QB_AXIS_GUARD(axis, fallback, body)         \
  do {                                              \
    if (!CQBCoordinateAxis::IsLive(axis)) return fallback; \
    try {                                           \
      body;                                         \
    } catch (...) {                                 \
    }                                               \
    return fallback;                                \
  } while (0)

namespace {

// Readers answer 0, 0.0 or null for a null or deleted axis.
const CQBCoordinateAxis* Live(const CQBCoordinateAxis* axis) {
  return CQBCoordinateAxis::IsLive(axis) ? axis : nullptr;
}

}  // namespace

extern "C" {

void QBCoordinateAxisSetMinBarSize(CQBCoordinateAxis* axis, int pixels) {
  QB_AXIS_GUARD(axis, , axis->SetMinBarSize(pixels));
}

void QBCoordinateAxisSetLength(CQBCoordinateAxis* axis, int length) {
  QB_AXIS_GUARD(axis, , axis->SetLength(length));
}

void QBCoordinateAxisSetBarSize(CQBCoordinateAxis* axis, int pixels) {
  QB_AXIS_GUARD(axis, , axis->SetBarSize(pixels));
}

void QBCoordinateAxisSetAutoZoom(CQBCoordinateAxis* axis) { QB_AXIS_GUARD(axis, , axis->SetAutoZoom()); }

void QBCoordinateAxisScroll(CQBCoordinateAxis* axis, int deltaPixels) {
  QB_AXIS_GUARD(axis, , axis->Scroll(deltaPixels));
}

int QBCoordinateAxisGetBarSize(CQBCoordinateAxis* axis) { return Live(axis) ? axis->GetBarSize() : 0; }

int QBCoordinateAxisSize(CQBCoordinateAxis* axis) { return Live(axis) ? axis->Size() : 0; }

double QBCoordinateAxisGetScale(CQBCoordinateAxis* axis) { return Live(axis) ? axis->GetScale() : 0.0; }

double QBCoordinateAxisGetValueByPx(CQBCoordinateAxis* axis, int px) {
  return Live(axis) ? axis->ValueAtPixel(px) : 0.0;
}

int QBCoordinateAxisGetPxByValue(CQBCoordinateAxis* axis, double value) {
  return Live(axis) ? axis->PixelOfValue(value) : 0;
}

const QBCoordinate* QBCoordinateAxisGetCoordinate(CQBCoordinateAxis* axis, int i) {
  return Live(axis) ? axis->CoordinateAt(i) : nullptr;
}

const QBCoordinate* QBCoordinateAxisGetCoordinateByPx(CQBCoordinateAxis* axis, int px) {
  return Live(axis) ? axis->CoordinateAtPixel(px) : nullptr;
}

}  // extern "C"
