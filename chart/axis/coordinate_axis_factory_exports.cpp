// The two axis exports that go through the owning factory.

#include "chart/axis/coordinate_axis.h"
#include "chart/axis/coordinate_axis_exports.h"
#include "chart/factory/factory.h"
#include "chart/factory/factory_list.h"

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
  if (!QBIsLiveFactory(factory) || !axis) return;
  try {
    factory->DestroyCoordinateAxis(axis);  // an axis of another factory stays
  } catch (...) {
  }
}

}  // extern "C"
