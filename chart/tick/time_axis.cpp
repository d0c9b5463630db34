/*
 * Turns the indicator's records into points with pixels and keeps those that fit the axis length.
 * x follows from a minute's slot and the pixels per minute, y from the three value axes, so a new
 * length or day count must update the pixels per minute before Relayout, and a new value range
 * calls for UpdatePointsY. FillVisiblePoints extends the points at both ends from the indicator
 * and then trims them.
 */
#include "chart/tick/time_axis.h"

#include <algorithm>

#include "chart/axis/pixel_math.h"
#include "chart/tick/tick_chart_indicator.h"
#include "chart/tick/value_axis.h"

CQBTimeAxis::CQBTimeAxis(CQBValueAxis* priceAxis, CQBValueAxis* volumeAxis, CQBValueAxis* positionAxis,
                         CQBTickChartIndicator* indicator, int minutesPerDay)
    : priceAxis_(priceAxis),
      volumeAxis_(volumeAxis),
      positionAxis_(positionAxis),
      indicator_(indicator),
      minutesPerDay_(minutesPerDay) {
  // Must precede the fill, which places points by this value. The fill also calls the indicator
  // and the value axes, so they have to be constructed before this axis.
  UpdatePixelsPerMinute();
  FillVisiblePoints();
}

int64_t CQBTimeAxis::TotalMinutes() const { return (static_cast<int64_t>(extraDays_) + 1) * minutesPerDay_; }

int CQBTimeAxis::BarCount() const { return QBClampToInt(TotalMinutes()); }

void CQBTimeAxis::UpdatePixelsPerMinute() {
  const int64_t total = TotalMinutes();
  // A day without session minutes has no pixels per minute.
  pixelsPerMinute_ = total == 0 ? 0.0f : static_cast<float>(length_) / static_cast<float>(total);
}

float CQBTimeAxis::XOf(int64_t minuteIndex) const {
  // With 240 minutes per day, one extra day and length 480 there is 1 pixel per minute: minute 10
  // takes slot 250 and x = 250.
  const int64_t slot = minuteIndex + static_cast<int64_t>(extraDays_) * minutesPerDay_;
  return static_cast<float>(static_cast<double>(slot) * pixelsPerMinute_);
}

int CQBTimeAxis::ValueByPixel(float px) const {
  if (pixelsPerMinute_ == 0.0f) return 0;
  // The result is a slot counted from the left edge, extra days included, not an indicator index:
  // in a two-day axis of 240 minutes each, slot 250 is minute 10.
  return QBTruncToInt(static_cast<double>(px) / pixelsPerMinute_);
}

const QBTimeAxisPoint* CQBTimeAxis::PointAt(int i) const {
  if (i < 0 || i >= PointCount()) return nullptr;
  return &points_[static_cast<size_t>(i)];
}

void CQBTimeAxis::Relayout() {
  for (QBTimeAxisPoint& p : points_) p.x = XOf(p.minuteIndex);
}

void CQBTimeAxis::SetLength(int length) {
  length_ = length;
  UpdatePixelsPerMinute();
  Relayout();
}

void CQBTimeAxis::AddDays(int d) {
  if (d == 0) return;
  extraDays_ += d;
  UpdatePixelsPerMinute();
  // Every point moves by d days of the new width: x = its slot * pixels per
  // minute, the old x is not added again.
  Relayout();
  FillVisiblePoints();
}

void CQBTimeAxis::TakeValues(QBTimeAxisPoint& point, const QBTickChartData& record) const {
  point.time = record.tick.time;
  point.price = record.tick.price;
  point.averagePrice = record.tick.averagePrice;
  point.volume = record.tick.volume;
  point.position = record.tick.position;
}

void CQBTimeAxis::SetY(QBTimeAxisPoint& point) const {
  point.yAverage = priceAxis_->PixelOf(point.averagePrice);
  point.yPrice = priceAxis_->PixelOf(point.price);
  point.yVolume = volumeAxis_->PixelOf(point.volume);
  point.yPosition = positionAxis_->PixelOf(point.position);
}

QBTimeAxisPoint CQBTimeAxis::MakePoint(const QBTickChartData& record) const {
  QBTimeAxisPoint point{};
  TakeValues(point, record);
  point.minuteIndex = record.minuteIndex;
  point.x = XOf(record.minuteIndex);
  SetY(point);
  return point;
}

void CQBTimeAxis::UpdatePointsY() {
  for (QBTimeAxisPoint& p : points_) SetY(p);
}

void CQBTimeAxis::RefreshPoints(int from, int to) {
  if (!points_.empty() && points_.front().minuteIndex <= to && points_.back().minuteIndex >= from) {
    const int first = points_.front().minuteIndex;
    const int lo = std::max(from, first);
    const int hi = std::min(to, points_.back().minuteIndex);
    for (int64_t k = lo; k <= hi; ++k) {
      // Points have consecutive minute indexes, so the difference is the position: with a front
      // minute of 3, minute 5 is element 2.
      QBTimeAxisPoint& point = points_[static_cast<size_t>(k - first)];
      const QBTickChartData* record = indicator_->GetData(static_cast<int>(k));
      // Without a record the point keeps its old values, but its y pixels are still brought up to
      // the current axis ranges.
      if (record != nullptr) TakeValues(point, *record);
      SetY(point);
    }
  }
  FillVisiblePoints();
}

void CQBTimeAxis::FillVisiblePoints() {
  if (points_.empty()) {
    // Minute 0 seeds an empty axis; until the indicator holds it, no points appear. Once seeded,
    // front() and back() are valid in the two loops below.
    const QBTickChartData* record = indicator_->GetData(0);
    if (record == nullptr) return;
    points_.push_back(MakePoint(*record));
  }
  // Goes on until a point lies at or left of 0, so a line drawn through the points can reach the
  // edge. The loop for the right end does the same at the length.
  while (points_.front().x > 0.0f) {
    const QBTickChartData* record = indicator_->GetData(points_.front().minuteIndex - 1);
    if (record == nullptr) break;
    points_.push_front(MakePoint(*record));
  }
  while (points_.back().x < static_cast<float>(length_)) {
    const QBTickChartData* record = indicator_->GetData(points_.back().minuteIndex + 1);
    if (record == nullptr) break;
    points_.push_back(MakePoint(*record));
  }
  // One slot of slack spares the points just past the edges that the loops above have added. At 2
  // pixels per minute and length 100, points from x = -2 to 102 stay.
  const float margin = pixelsPerMinute_;
  while (!points_.empty() && points_.front().x < -margin) points_.pop_front();
  while (!points_.empty() && points_.back().x > static_cast<float>(length_) + margin) points_.pop_back();
}
