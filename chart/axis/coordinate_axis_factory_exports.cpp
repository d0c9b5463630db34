// The two axis exports that go through the owning factory.

#include "chart/axis/coordinate_axis.h"
#include "chart/axis/coordinate_axis_exports.h"
#include "chart/factory/factory.h"
#include "chart/factory/factory_list.h"
#include "chart/series/host_request.h"

extern "C" {

CQBCoordinateAxis* QBCoordinateAxisCreate(CQBFactory* factory, int length) {
  if (!QBIsLiveFactory(factory) || length < 1 || length > CQBCoordinateAxis::kMaxLength) return nullptr;
  try {
    return factory->CreateCoordinateAxis(length);
  } catch (...) {
    return nullptr;
  }
}

void QBCoordinateAxisDestroy(CQBFactory* factory, CQBCoordinateAxis* axis) {
  if (!axis) return;
  try {
    // From inside a host request the factory may be walking this axis.
    QBRunOrDefer([factory, axis]() {
      try {
        if (QBIsLiveFactory(factory)) factory->DestroyCoordinateAxis(axis);  // an axis of another factory stays
      } catch (...) {
      }
    });
  } catch (...) {
  }
}

}  // extern "C"
