#pragma once
// The coordinate-axis exports. The axis crosses the boundary as an opaque
// pointer, the factory as its CQBFactory pointer. A null axis is ignored:
// setters do nothing, readers answer 0, 0.0 or null. Returned coordinate
// pointers stay valid until the next change of that axis' grid.

#include "chart/axis/coordinate.h"
#include "platform/export.h"

class CQBCoordinateAxis;
class CQBFactory;

extern "C" {
// New axis owned by the factory; null for a null factory or a length outside
// [1, CQBCoordinateAxis::kMaxLength].
QB_EXPORT CQBCoordinateAxis* QBCoordinateAxisCreate(CQBFactory* factory, int length);
QB_EXPORT void QBCoordinateAxisDestroy(CQBFactory* factory, CQBCoordinateAxis* axis);
QB_EXPORT void QBCoordinateAxisSetMinBarSize(CQBCoordinateAxis* axis, int pixels);
QB_EXPORT void QBCoordinateAxisSetLength(CQBCoordinateAxis* axis, int length);
QB_EXPORT void QBCoordinateAxisSetBarSize(CQBCoordinateAxis* axis, int pixels);
QB_EXPORT void QBCoordinateAxisSetAutoZoom(CQBCoordinateAxis* axis);
QB_EXPORT void QBCoordinateAxisScroll(CQBCoordinateAxis* axis, int deltaPixels);
QB_EXPORT int QBCoordinateAxisGetBarSize(CQBCoordinateAxis* axis);
QB_EXPORT int QBCoordinateAxisSize(CQBCoordinateAxis* axis);
QB_EXPORT double QBCoordinateAxisGetScale(CQBCoordinateAxis* axis);
QB_EXPORT double QBCoordinateAxisGetValueByPx(CQBCoordinateAxis* axis, int px);
QB_EXPORT int QBCoordinateAxisGetPxByValue(CQBCoordinateAxis* axis, double value);
QB_EXPORT const QBCoordinate* QBCoordinateAxisGetCoordinate(CQBCoordinateAxis* axis, int i);
QB_EXPORT const QBCoordinate* QBCoordinateAxisGetCoordinateByPx(CQBCoordinateAxis* axis, int px);
}
