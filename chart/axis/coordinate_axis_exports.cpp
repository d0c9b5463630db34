#include "chart/axis/coordinate_axis_exports.h"

#include "chart/axis/coordinate_axis.h"
#include "chart/series/host_request.h"

namespace {

// Runs a change on a live axis; handles of deleted axes are refused and
// nothing escapes to the host (a failed allocation leaves the axis as the
// rebuild left it). Asked for from inside a host data request, the change
// runs once the outermost call is done: the axis may be walked at that
// moment, and it may be gone by then.
template <typename Body>
void OnLiveAxis(CQBCoordinateAxis* axis, Body body) {
  if (!axis) return;
  try {
    QBRunOrDefer([axis, body]() {
      try {
        if (CQBCoordinateAxis::IsLive(axis)) body(axis);
      } catch (...) {
      }
    });
  } catch (...) {
  }
}

// Readers answer 0, 0.0 or null for a null or deleted axis.
const CQBCoordinateAxis* Live(const CQBCoordinateAxis* axis) {
  return CQBCoordinateAxis::IsLive(axis) ? axis : nullptr;
}

}  // namespace

extern "C" {

void QBCoordinateAxisSetMinBarSize(CQBCoordinateAxis* axis, int pixels) {
  OnLiveAxis(axis, [pixels](CQBCoordinateAxis* a) { a->SetMinBarSize(pixels); });
}

void QBCoordinateAxisSetLength(CQBCoordinateAxis* axis, int length) {
  OnLiveAxis(axis, [length](CQBCoordinateAxis* a) { a->SetLength(length); });
}

void QBCoordinateAxisSetBarSize(CQBCoordinateAxis* axis, int pixels) {
  OnLiveAxis(axis, [pixels](CQBCoordinateAxis* a) { a->SetBarSize(pixels); });
}

void QBCoordinateAxisSetAutoZoom(CQBCoordinateAxis* axis) {
  OnLiveAxis(axis, [](CQBCoordinateAxis* a) { a->SetAutoZoom(); });
}

void QBCoordinateAxisScroll(CQBCoordinateAxis* axis, int deltaPixels) {
  OnLiveAxis(axis, [deltaPixels](CQBCoordinateAxis* a) { a->Scroll(deltaPixels); });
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
