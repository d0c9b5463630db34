/*
 * Turns a record's value into pixel coordinates; an index the x axis cannot place keeps its former
 * ones.
 */
#include "chart/indicators/single_value_data.h"

#include "chart/indicator/placement.h"

void CQBSingleValueIndicatorData::UpdateCoordinates(const CQBCoordinateAxis* xAxis,
                                                     const CQBCoordinateAxis* yAxis, int index) {
  int x = 0;
  if (!QBPlaceX(xAxis, index, &x)) return;
  data.x = x;
  data.y = QBPlaceY(yAxis, data.value);
}
