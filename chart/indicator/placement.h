#pragma once
// The standard placement of one record value on its two axes; every record
// class places its points (and the corners of its bars) with these rules.
// Inline: placing the visible records is a loop over them, and QBPlacement
// reads the two axes once for the whole loop.

#include <cstdint>

#include "chart/axis/coordinate_axis.h"
#include "chart/axis/pixel_math.h"
#include "chart/indicator/double_pair.h"

class QBPlacement {
 public:
  QBPlacement(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis) {
    if (xAxis) xBarSize_ = xAxis->GetBarSize();
    if (xAxis && xAxis->Size() > 0) {
      xGrid_ = xAxis->CoordinateAt(0);
      xSize_ = xAxis->Size();
      xFirst_ = xGrid_->index;
      // Points bar size apart (none saturated): a pixel is worked out, not read.
      xPixel_ = xGrid_->pixel;
      xLast_ = xGrid_[xSize_ - 1].pixel;
      xEven_ = xLast_ - xPixel_ == (xSize_ - 1) * static_cast<int64_t>(xBarSize_);
    }
    if (yAxis && yAxis->Size() > 0 && yAxis->GetScale() != 0.0) {
      yScale_ = yAxis->GetScale();
      yValue_ = yAxis->CoordinateAt(0)->value;
      yPixel_ = static_cast<double>(yAxis->CoordinateAt(0)->pixel);
    }
  }

  // x pixel of index i: the X axis point at position i - index of its first
  // point (the last point when that is negative). False, and *x untouched,
  // when the X axis is null, has no points or i lies past its last point.
  bool X(int index, int* x) const {
    if (!xGrid_ || !x) return false;
    const int64_t position = static_cast<int64_t>(index) - xFirst_;
    if (position >= xSize_) return false;
    if (position < 0) {
      *x = static_cast<int>(xLast_);
    } else if (xEven_) {
      *x = static_cast<int>(xPixel_ + position * xBarSize_);
    } else {
      *x = xGrid_[position].pixel;
    }
    return true;
  }
  // y pixel of a value: trunc((v - c0.value) / scale + c0.pixel), saturated;
  // 0 when the Y axis is null, has no points or a scale of 0.
  int Y(double value) const {
    if (yScale_ == 0.0) return 0;
    return QBTruncToInt((value - yValue_) / yScale_ + yPixel_);
  }
  // Y of two values at once (one division for both where there are pairs).
  void Y2(double a, double b, int* ya, int* yb) const {
#if defined(QB_DOUBLE_PAIRS)
    if (yScale_ == 0.0) {
      *ya = 0;
      *yb = 0;
      return;
    }
    QBDoublePair v = {a, b};
    const QBDoublePair value0 = {yValue_, yValue_};
    const QBDoublePair scale = {yScale_, yScale_};
    const QBDoublePair pixel0 = {yPixel_, yPixel_};
    v = (v - value0) / scale + pixel0;
    *ya = QBTruncToInt(v[0]);
    *yb = QBTruncToInt(v[1]);
#else
    *ya = Y(a);
    *yb = Y(b);
#endif
  }
  // The X axis's bar size in pixels (0 without an X axis).
  int BarSize() const { return xBarSize_; }

 private:
  const QBCoordinate* xGrid_ = nullptr;
  int64_t xSize_ = 0;
  int64_t xFirst_ = 0;
  int xBarSize_ = 0;
  int64_t xPixel_ = 0;
  int64_t xLast_ = 0;
  bool xEven_ = false;
  double yScale_ = 0.0;
  double yValue_ = 0.0;
  double yPixel_ = 0.0;  // the int pixel, converted once
};

inline bool QBPlaceX(const CQBCoordinateAxis* xAxis, int index, int* x) {
  return QBPlacement(xAxis, nullptr).X(index, x);
}

inline int QBPlaceY(const CQBCoordinateAxis* yAxis, double value) { return QBPlacement(nullptr, yAxis).Y(value); }
