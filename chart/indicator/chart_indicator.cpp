#include "chart/indicator/chart_indicator.h"

#include <cstdint>

#include "chart/axis/coordinate_axis.h"

IQBChartIndicator::IQBChartIndicator(CQBFactory* owner, CQBCoordinateAxis* xAxis,
                                     CQBCoordinateAxis* yAxis)
    : xAxis_(xAxis), yAxis_(yAxis), owner_(owner) {
  CQBCoordinateAxis::Relink(xAxis_, this);
  CQBCoordinateAxis::Relink(yAxis_, this);
}

IQBChartIndicator::~IQBChartIndicator() {
  // As RemoveIndicator on the Y axis and then on the X axis, but every list
  // lets go of this half-destroyed object before any axis re-zooms.
  std::vector<CQBCoordinateAxis*> zoom;
  CQBCoordinateAxis* x = xAxis_;
  if (CQBCoordinateAxis* y = yAxis_) {
    if (y->Unlist(this) && x == y) x = nullptr;  // detaching forgets both
    zoom.push_back(y);
  }
  if (x) {
    x->Unlist(this);
    zoom.push_back(x);
  }
  xAxis_ = nullptr;
  yAxis_ = nullptr;
  // Axes it was given before SetAxis may still list it.
  const std::vector<CQBCoordinateAxis*> known = known_;
  for (CQBCoordinateAxis* axis : known) {
    if (axis->Unlist(this)) zoom.push_back(axis);
    CQBCoordinateAxis::Relink(axis, this);
  }
  for (CQBCoordinateAxis* axis : zoom) axis->ZoomDependentAxes();
}

void IQBChartIndicator::SetAxis(CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis) {
  CQBCoordinateAxis* oldX = xAxis_;
  CQBCoordinateAxis* oldY = yAxis_;
  xAxis_ = xAxis;
  yAxis_ = yAxis;
  CQBCoordinateAxis::Relink(oldX, this);
  CQBCoordinateAxis::Relink(oldY, this);
  CQBCoordinateAxis::Relink(xAxis_, this);
  CQBCoordinateAxis::Relink(yAxis_, this);
}

void IQBChartIndicator::Update(int begin, int end) {
  Calculate(begin, end);
  UpdateCoordinates(begin, end);
}

bool IQBChartIndicator::GetMinMax(int begin, int end, double* max, double* min) {
  Calculate(begin, end);
  if (begin > end || !max || !min) return false;
  // Reads before the first record may ask the host for history: those are
  // never skipped.
  const bool repeatable = reportsChanges_ && begin >= GetBeginIndex();
  if (repeatable && range_.valid && range_.begin == begin && range_.end == end) {
    if (!range_.found) return false;
    *max = range_.max;
    *min = range_.min;
    return true;
  }
  range_ = Range();
  range_.valid = repeatable;
  range_.begin = begin;
  range_.end = end;
  int64_t first = begin;
  while (first <= end && !GetData(static_cast<int>(first))) ++first;
  if (first > end) return false;
  MergeMinMax(max, min, static_cast<int>(first), true);
  for (int64_t i = first; i <= end; ++i) {
    if (GetData(static_cast<int>(i))) MergeMinMax(max, min, static_cast<int>(i), false);
  }
  range_.found = true;
  range_.max = *max;
  range_.min = *min;
  return true;
}

CQBCoordinateAxis* IQBChartIndicator::GetXAxis() { return xAxis_; }

CQBCoordinateAxis* IQBChartIndicator::GetYAxis() { return yAxis_; }

void IQBChartIndicator::DetachAxis(CQBCoordinateAxis* axis) {
  if (xAxis_ == axis) xAxis_ = nullptr;
  if (yAxis_ == axis) yAxis_ = nullptr;
  CQBCoordinateAxis::Relink(axis, this);
}

int IQBChartIndicator::GetCount() { return 0; }

bool IQBChartIndicator::GetSourceValue(int, double&) { return false; }

void IQBChartIndicator::OnIndicatorRemoved(IQBChartIndicator*) {}

void IQBChartIndicator::UpdateCoordinates(int begin, int end) {
  if (!xAxis_ || !yAxis_ || begin > end) return;
  Placement now;
  now.valid = reportsChanges_ && begin >= GetBeginIndex();  // see GetMinMax
  now.x = xAxis_;
  now.y = yAxis_;
  now.xGeometry = xAxis_->GetGeometry();
  now.yGeometry = yAxis_->GetGeometry();
  now.begin = begin;
  now.end = end;
  if (now.valid && placed_.valid && placed_.x == now.x && placed_.y == now.y && placed_.xGeometry == now.xGeometry &&
      placed_.yGeometry == now.yGeometry && placed_.begin == begin && placed_.end == end) {
    return;
  }
  placed_ = now;
  for (int64_t i = begin; i <= end; ++i) {
    if (IQBChartIndicatorData* record = GetData(static_cast<int>(i))) {
      record->UpdateCoordinates(xAxis_, yAxis_, static_cast<int>(i));
    }
  }
}
