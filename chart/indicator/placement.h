#pragma once
// The standard placement of one record value on its two axes; every record
// class places its points (and the corners of its bars) with these rules.

#include "chart/axis/coordinate_axis.h"

// x pixel of index i: the X axis point at position i - index of its first
// point (the last point when that is negative). False, and *x untouched,
// when the X axis is null, has no points or i lies past its last point.
bool QBPlaceX(const CQBCoordinateAxis* xAxis, int index, int* x);

// y pixel of a value: trunc((v - c0.value) / scale + c0.pixel), saturated;
// 0 when the Y axis is null, has no points or a scale of 0.
int QBPlaceY(const CQBCoordinateAxis* yAxis, double value);
