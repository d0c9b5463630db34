/*
 * Ties an indicator to its two axes and tracks which of its records changed, so repeated placing
 * and range queries can skip settled work. Update and GetMinMax both call Calculate first; the
 * records then go through PlaceRecords or MergeRange, which keep their last result in placed_ and
 * range_. RecordsChanged, called by subclasses that store records, drops those results or widens
 * the span to place again.
 */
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
  // Cleared before the Relink calls below, which then meet an indicator that no longer names
  // either axis.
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
  // Both fields take their new values before the first Relink, so an old axis that is also a new
  // one is still named by then.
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
  return MergeRange(begin, end, max, min, [this](int64_t from, int64_t to, double& high, double& low, bool& first) {
    MergeEachRecord(from, to, high, low, first);
  });
}

void IQBChartIndicator::MergeEachRecord(int64_t from, int64_t to, double& max, double& min, bool& first) {
  for (int64_t i = from; i <= to; ++i) {
    if (!GetData(static_cast<int>(i))) continue;
    // The flag is the caller's, so a range that MergeRange merges in two parts seeds max and min
    // just once.
    if (first) {
      MergeMinMax(&max, &min, static_cast<int>(i), true);
      first = false;
    }
    MergeMinMax(&max, &min, static_cast<int>(i), false);
  }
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
  PlaceRecords(begin, end, [this](int from, int to) {
    // The 64-bit counter lets the loop end even when to is INT_MAX.
    for (int64_t i = from; i <= to; ++i) {
      if (IQBChartIndicatorData* record = GetData(static_cast<int>(i))) {
        record->UpdateCoordinates(xAxis_, yAxis_, static_cast<int>(i));
      }
    }
  });
}

void IQBChartIndicator::RecordsChanged() {
  ++changes_;
  placed_.valid = false;
  range_.valid = false;
}

void IQBChartIndicator::RecordsChanged(int64_t from, int64_t to) {
  if (from > to) return;
  ++changes_;
  // Separate reports join into one span: 10..12 and then 40..41 give 10..41, so the records
  // between are placed again too.
  if (from < placed_.changedFrom) placed_.changedFrom = from;
  if (to > placed_.changedTo) placed_.changedTo = to;
  // With stable at 99, a change from 99 on keeps the merged range, while one starting at 98 drops
  // it.
  if (from < range_.stable) range_.valid = false;
}

bool IQBChartIndicator::SamePlacement(const Placement& now) const {
  return placed_.valid && placed_.x == now.x && placed_.y == now.y && placed_.xGeometry == now.xGeometry &&
         placed_.yGeometry == now.yGeometry && placed_.begin == now.begin && placed_.end == now.end;
}

uint64_t QBAxisGeometry(const CQBCoordinateAxis* axis) { return axis ? axis->GetGeometry() : 0; }
