/*
 * Keeps the pixel grid of one chart axis and fits it to the data drawn against it. Scrolling,
 * resizing and zooming change an anchor point, the length or the bar size; Regrid then fills the
 * axis outward from what is left, and PublishGeometry gives the result a new number if anything
 * differs. Auto zoom asks the listed indicators for their extremes over the range their X axes
 * show, picks a round step and lays the grid again. Two pointer lists tie axes and indicators:
 * indicators_ drives zooming and updates, while known_ serves cleanup when either side is deleted.
 */
#include "chart/axis/coordinate_axis.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>

#include "chart/axis/pixel_math.h"
#include "chart/indicator/chart_indicator.h"

namespace {

// Decimal steps of auto zoom below this are no steps at all.
const double kTiny = 1e-10;

// Every axis in existence; separate charts may live on separate threads.
struct LiveAxes {
  std::mutex mutex;
  std::set<const CQBCoordinateAxis*> axes;
};

LiveAxes& Live() {
  static LiveAxes* live = new LiveAxes;  // outlives every static destructor
  return *live;
}

}  // namespace

// Registration comes last, so an allocation that fails while the grid is built leaves no pointer
// to an unfinished axis in the live set.
CQBCoordinateAxis::CQBCoordinateAxis(int length)
    : length_(std::min(std::max(length, 1), kMaxLength)) {
  RebuildCoordinates();
  LiveAxes& live = Live();
  std::lock_guard<std::mutex> lock(live.mutex);
  live.axes.insert(this);
}

// Compares addresses only and never reads through the pointer, which is why a deleted axis can be
// asked about.
bool CQBCoordinateAxis::IsLive(const CQBCoordinateAxis* axis) {
  if (!axis) return false;
  LiveAxes& live = Live();
  std::lock_guard<std::mutex> lock(live.mutex);
  return live.axes.count(axis) != 0;
}

CQBCoordinateAxis::~CQBCoordinateAxis() {
  {
    // Off the live set first, in a scope of its own, so the lock is no longer held when the
    // indicators are called below.
    LiveAxes& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.axes.erase(this);
  }
  // Relink counts a listed indicator as linked, so the list has to be empty before the links can
  // be dissolved.
  indicators_.clear();
  // A copy, because Relink erases entries from known_ during the loop.
  const std::vector<IQBChartIndicator*> known = known_;
  for (IQBChartIndicator* indicator : known) {
    indicator->DetachAxis(this);
    Relink(this, indicator);  // in case DetachAxis was overridden
  }
}

// Safe to repeat: it compares the present state with known_ and acts only on a difference. Both
// known_ lists change together here, so looking in the axis' list is enough. An indicator taken
// off the list stays known while its xAxis_ or yAxis_ still names this axis.
void CQBCoordinateAxis::Relink(CQBCoordinateAxis* axis, IQBChartIndicator* indicator) {
  if (!axis || !indicator) return;
  const bool linked = axis->Lists(indicator) || indicator->xAxis_ == axis || indicator->yAxis_ == axis;
  auto& indicators = axis->known_;
  auto& axes = indicator->known_;
  const bool known = std::find(indicators.begin(), indicators.end(), indicator) != indicators.end();
  if (linked && !known) {
    indicators.push_back(indicator);
    axes.push_back(axis);
  } else if (!linked && known) {
    indicators.erase(std::remove(indicators.begin(), indicators.end(), indicator), indicators.end());
    axes.erase(std::remove(axes.begin(), axes.end(), axis), axes.end());
  }
}

QBCoordinate CQBCoordinateAxis::Stepped(const QBCoordinate& c, int64_t k) const {
  QBCoordinate next;
  next.index = QBClampToInt(static_cast<int64_t>(c.index) + k);
  next.pixel = QBClampToInt(static_cast<int64_t>(c.pixel) + k * barSize_);
  next.value = c.value + static_cast<double>(k) * step_;
  return next;
}

void CQBCoordinateAxis::RebuildCoordinates() {
  Regrid();
  PublishGeometry();
}

// Jumps close to the axis in one division, fills by single steps, then trims. With length 100, bar
// size 30 and a lone point at 200, k is 3 and the point moves to 110; stepping back adds 80, 50,
// 20 and -10, and trimming drops 110, leaving -10 to 80.
void CQBCoordinateAxis::Regrid() {
  const int64_t b = barSize_;
  const int64_t L = length_;
  if (grid_.empty()) grid_.push_back(QBCoordinate{0, 0, 0.0});

  if (grid_.front().pixel > L) {
    const int64_t k = (grid_.front().pixel - L) / b;
    grid_.front() = Stepped(grid_.front(), -k);
  }
  if (grid_.front().pixel > 0) {
    // One step at a time (the values are successive differences), put in
    // front as one block.
    std::vector<QBCoordinate> before;
    QBCoordinate c = grid_.front();
    while (c.pixel > 0) {
      c = Stepped(c, -1);
      before.push_back(c);
    }
    grid_.insert(grid_.begin(), before.rbegin(), before.rend());
  }
  // The whole grid lies left of the axis. Only the last point is moved, from -95 to -5 at bar size
  // 30; the earlier ones are at or below minus one bar size and fall to the trim below.
  if (grid_.back().pixel <= -b) {
    const int64_t k = -(grid_.back().pixel / b);
    grid_.back() = Stepped(grid_.back(), k);
  }
  while (grid_.back().pixel < L) grid_.push_back(Stepped(grid_.back(), 1));

  size_t drop = 0;
  while (drop < grid_.size() && grid_[drop].pixel <= -b) ++drop;
  grid_.erase(grid_.begin(), grid_.begin() + static_cast<std::ptrdiff_t>(drop));
  while (!grid_.empty() && grid_.back().pixel > L) grid_.pop_back();
}

// All or nothing: every point is compared before the first index is copied, so a partial match
// cannot mix two numberings.
void CQBCoordinateAxis::KeepNumbering() {
  // The grid as it was is the one last published (every change publishes).
  if (publishedGrid_.size() != grid_.size() || publishedBarSize_ != barSize_ ||
      std::memcmp(&publishedScale_, &scale_, sizeof scale_) != 0) {
    return;
  }
  for (size_t i = 0; i < grid_.size(); ++i) {
    const QBCoordinate& was = publishedGrid_[i];
    if (was.pixel != grid_[i].pixel || std::memcmp(&was.value, &grid_[i].value, sizeof was.value) != 0) return;
  }
  for (size_t i = 0; i < grid_.size(); ++i) grid_[i].index = publishedGrid_[i].index;
}

void CQBCoordinateAxis::PublishGeometry() {
  // Bitwise, so that a NaN value still compares equal to itself.
  const bool same = publishedGrid_.size() == grid_.size() && publishedBarSize_ == barSize_ &&
                    std::memcmp(&publishedScale_, &scale_, sizeof scale_) == 0 &&
                    (grid_.empty() || std::memcmp(publishedGrid_.data(), grid_.data(),
                                                  grid_.size() * sizeof(QBCoordinate)) == 0);
  if (same) return;
  publishedGrid_ = grid_;
  publishedScale_ = scale_;
  publishedBarSize_ = barSize_;
  // Shared by all axes and atomic because they may live on different threads. The first number
  // handed out is 1, so 0 means nothing has been published yet.
  static std::atomic<uint64_t> counter{0};
  geometry_ = ++counter;
}

void CQBCoordinateAxis::SetAnchor(const QBCoordinate& coordinate) {
  // The argument may refer into grid_, as when SetBarSize passes its last point, and assign would
  // overwrite it.
  const QBCoordinate copy = coordinate;
  grid_.assign(1, copy);
  RebuildCoordinates();
}

bool CQBCoordinateAxis::AutoZoom() {
  if (!autoZoom_ || indicators_.empty()) return false;
  double max = 0.0;
  double min = 0.0;
  GetValueRange(max, min);
  // A flat range is widened by 5% of its value each way: 100 to 100 becomes 95 to 105. Around zero
  // it stays flat, and NiceStep then declines it.
  if (max - min < kTiny) {
    max = max + std::fabs(max) * 0.05;
    min = min - std::fabs(min) * 0.05;
  }
  // A NaN or infinite range has no step; the axis stays as it is.
  if (!std::isfinite(max) || !std::isfinite(min) || !std::isfinite(max - min)) return false;
  if (minBarSize_ < 1) return false;
  // These values stand if NiceStep declines: the smallest bar size, the present step, and value 0
  // at pixel 0.
  int barSize = minBarSize_;
  double step = step_;
  int anchorPixel = 0;
  double anchorValue = 0.0;
  NiceStep(length_, minBarSize_, barSize, step, anchorPixel, anchorValue, max, min);
  if (barSize < 1) return false;
  barSize_ = barSize;
  step_ = step;
  scale_ = step_ / barSize_;
  // Anchored at the first point's index, a grid that steps back from a
  // positive anchor pixel starts one index lower than before; a zoom that
  // lays the points where they are keeps their numbering instead, so an
  // unchanged range leaves the grid as it is.
  grid_.assign(1, QBCoordinate{grid_.empty() ? 0 : grid_.front().index, anchorPixel, anchorValue});
  Regrid();
  KeepNumbering();
  PublishGeometry();
  NotifyVisibleRange();
  return true;
}

// Example: length 300, least bar size 30, range 95 to 105. At most 10 bars fit, so raw is 1 and
// the step becomes 2; 5 steps cover the range at 60 pixels each. The anchor value is 94, and its
// pixel is 30 * (94 - 95) = -30, which puts 95 at pixel 0.
bool CQBCoordinateAxis::NiceStep(int length, int minBarSize, int& barSize, double& step,
                                 int& anchorPixel, double& anchorValue, double max,
                                 double min) const {
  const double range = max - min;
  // A negative range would search the decade for ever, a non-finite one too.
  if (minBarSize <= 0 || !std::isfinite(range) || range < kTiny) return false;
  const int n = length / minBarSize;
  if (n <= 0) return false;

  // The loops leave p as the power of ten at or below raw: 0.1 for 0.7. The comparison below is
  // strict, so a raw step that is already round moves up to the next multiple, 1 to 2.
  const double raw = range / n;
  double p = 1.0;
  while (raw > p) {
    p *= 10.0;
    if (!std::isfinite(p)) return false;
  }
  while (p > raw) p /= 10.0;

  double chosen = raw;
  const double multiples[] = {1.0, 2.0, 5.0, 10.0};
  for (double m : multiples) {
    if (m * p > raw) {
      chosen = m * p;
      break;
    }
  }
  if (!std::isfinite(chosen) || std::fabs(chosen) < kTiny) return false;

  const double q = range / chosen;
  double count = std::trunc(q);
  // The tolerance keeps a rounding error just above a whole number from costing an extra bar.
  if (q - std::trunc(q) >= 1e-9) count += 1.0;
  if (count < 1.0 || count > static_cast<double>(length)) return false;
  const int size = length / static_cast<int>(count);
  if (size < 1) return false;

  // Truncation goes toward zero, so a negative minimum gets an anchor inside the range: -95 with
  // step 2 gives -94, at a positive pixel, and Regrid steps back from there.
  const double value = std::trunc(min / chosen) * chosen;
  // Pixels lost to the whole-number bar size: 7 steps on 300 pixels take 42 each and leave 6, of
  // which ALIGN_HALF puts 3 below the range.
  const int leftover = QBTruncToInt(length - size / chosen * range);
  double offset = 0.0;
  bool placed = true;
  switch (indicators_.empty() ? -1 : static_cast<int>(indicators_.front()->GetAxisAlignment())) {
    case ALIGN_NONE: offset = 0.0; break;
    case ALIGN_HALF: offset = leftover / 2; break;
    case ALIGN_ALL: offset = leftover; break;
    default: placed = false; break;
  }
  barSize = size;
  step = chosen;
  anchorValue = value;
  if (placed) anchorPixel = QBTruncToInt(size / chosen * (value - min) + offset);
  return true;
}

// The first pass finds one indicator with a range to start from; the second widens it over all of
// them. Starting from 0 instead would pull zero into every range.
bool CQBCoordinateAxis::GetValueRange(double& max, double& min) const {
  if (indicators_.empty()) return false;
  bool found = false;
  for (size_t i = 0; i < indicators_.size() && !found; ++i) {
    IQBChartIndicator* indicator = indicators_[i];
    const CQBCoordinateAxis* x = indicator->GetXAxis();
    if (!x || x->grid_.empty()) continue;
    found = indicator->GetMinMax(x->grid_.front().index, x->grid_.back().index, &max, &min);
  }
  if (!found) return false;
  for (size_t i = 0; i < indicators_.size(); ++i) {
    IQBChartIndicator* indicator = indicators_[i];
    const CQBCoordinateAxis* x = indicator->GetXAxis();
    if (!x || x->grid_.empty()) continue;
    double high = 0.0;
    double low = 0.0;
    if (indicator->GetMinMax(x->grid_.front().index, x->grid_.back().index, &high, &low)) {
      if (high > max) max = high;
      if (low < min) min = low;
    }
  }
  return true;
}

void CQBCoordinateAxis::ZoomDependentAxes() {
  // The distinct axes are collected first, so a Y axis shared by several indicators is zoomed once
  // and the zooming does not run inside the walk over indicators_.
  std::vector<CQBCoordinateAxis*> axes;
  for (IQBChartIndicator* indicator : indicators_) {
    CQBCoordinateAxis* y = indicator->GetYAxis();
    if (y && std::find(axes.begin(), axes.end(), y) == axes.end()) axes.push_back(y);
  }
  for (CQBCoordinateAxis* y : axes) y->AutoZoom();
}

void CQBCoordinateAxis::NotifyVisibleRange() {
  if (grid_.empty()) return;
  // By position: an update must not walk a list that changed under it.
  for (size_t i = 0; i < indicators_.size(); ++i) {
    IQBChartIndicator* indicator = indicators_[i];
    const CQBCoordinateAxis* x = indicator->GetXAxis();
    if (!x || x->grid_.empty()) continue;
    indicator->Update(x->grid_.front().index, x->grid_.back().index);
  }
}

// Indicators update before the dependent axes zoom, so the new value range is read after they have
// computed the newly shown indexes.
void CQBCoordinateAxis::Scroll(int deltaPixels) {
  int64_t lowest = 0;
  int64_t highest = 0;
  for (const QBCoordinate& c : grid_) {
    lowest = std::min<int64_t>(lowest, c.pixel);
    highest = std::max<int64_t>(highest, c.pixel);
  }
  if (lowest + deltaPixels >= INT_MIN && highest + deltaPixels <= INT_MAX) {
    for (QBCoordinate& c : grid_) c.pixel += deltaPixels;
    RebuildCoordinates();
  } else if (!grid_.empty()) {
    // Pixels would leave the int range: bring the first point back onto the
    // axis in 64 bits, the same steps the rebuild takes.
    const int64_t b = barSize_;
    const int64_t L = length_;
    QBCoordinate c = grid_.front();
    int64_t pixel = static_cast<int64_t>(c.pixel) + deltaPixels;
    int64_t k = 0;
    if (pixel > L) k = -((pixel - L) / b);
    if (pixel <= -b) k = -(pixel / b);
    // Stepped supplies only the index and value here; its pixel is replaced by the 64-bit result
    // on the line after.
    c.pixel = 0;
    QBCoordinate moved = Stepped(c, k);
    moved.pixel = QBClampToInt(pixel + k * b);
    SetAnchor(moved);
  }
  NotifyVisibleRange();
  ZoomDependentAxes();
}

void CQBCoordinateAxis::OnNewData(int begin, int end) {
  if (grid_.empty()) {
    ZoomDependentAxes();
    return;
  }
  const int first = grid_.front().index;
  const int last = grid_.back().index;
  if (first > begin && last < end) {
    ZoomDependentAxes();
    return;
  }
  for (size_t i = 0; i < indicators_.size(); ++i) {
    indicators_[i]->Update(std::max(first, begin), std::max(last, end));
  }
  ZoomDependentAxes();
}

bool CQBCoordinateAxis::Lists(const IQBChartIndicator* indicator) const {
  return std::find(indicators_.begin(), indicators_.end(), indicator) != indicators_.end();
}

void CQBCoordinateAxis::AddIndicator(IQBChartIndicator* indicator) {
  if (!indicator || Lists(indicator)) return;
  indicators_.push_back(indicator);
  Relink(this, indicator);
  ZoomDependentAxes();
}

// The indicator is told to let go before it leaves the list, so that the Relink in Unlist finds
// the final state on both sides.
void CQBCoordinateAxis::RemoveIndicator(IQBChartIndicator* indicator) {
  if (!indicator) return;
  if (Lists(indicator)) {
    indicator->DetachAxis(this);
    Unlist(indicator);
  }
  ZoomDependentAxes();
}

bool CQBCoordinateAxis::Unlist(IQBChartIndicator* indicator) {
  auto it = std::find(indicators_.begin(), indicators_.end(), indicator);
  if (it == indicators_.end()) return false;
  indicators_.erase(it);
  Relink(this, indicator);
  return true;
}

const QBCoordinate* CQBCoordinateAxis::CoordinateAtPixel(int px) const {
  if (grid_.empty()) return nullptr;
  const int64_t b = barSize_;
  // Adding half a bar rounds to the nearest point. With bar size 30 and the first point at -10,
  // pixel 34 gives 59 / 30 = 1, the point at 20, and pixel 35 gives 2, the point at 50.
  return CoordinateAt((b / 2 - grid_.front().pixel + static_cast<int64_t>(px)) / b);
}

double CQBCoordinateAxis::ValueAtPixel(int px) const {
  if (grid_.empty() || scale_ == 0.0) return 0.0;
  const QBCoordinate& c0 = grid_.front();
  return static_cast<double>(static_cast<int64_t>(px) - c0.pixel) * scale_ + c0.value;
}

void CQBCoordinateAxis::SetMinBarSize(int pixels) {
  if (pixels < 1) return;
  minBarSize_ = pixels;
  AutoZoom();
}

void CQBCoordinateAxis::SetLength(int length) {
  if (length < 1 || length > kMaxLength || length == length_) return;
  const int old = length_;
  length_ = length;
  RebuildCoordinates();
  ZoomDependentAxes();
  // Shifts the content by the change in length, so what stood at the far end stays there: growing
  // from 300 to 360 moves a point from 290 to 350.
  Scroll(length - old);
}

void CQBCoordinateAxis::SetBarSize(int pixels) {
  if (pixels < 1 || autoZoom_) return;
  barSize_ = pixels;
  scale_ = step_ / barSize_;
  if (!grid_.empty()) {
    // The last point keeps its pixel, index and value, so a change of bar size spreads or gathers
    // the grid around the far end.
    SetAnchor(grid_.back());
  } else {
    RebuildCoordinates();
  }
  ZoomDependentAxes();
}

void CQBCoordinateAxis::SetAutoZoom() {
  autoZoom_ = true;
  AutoZoom();
}
