#pragma once
// CQBTimeAxis: the tick chart's time axis, one slot per trading minute over
// the day count's width, and the visible minutes with their pixels.
//
// A minute sits at x = (minute index + extra days * minutes per day) * pixels
// per minute: the day is laid out in the last of the day slots, whatever the
// length or day count was when its points were made. The visible points run
// without gaps in minute index, from just before x = 0 to just past the length.

#include <cstdint>
#include <deque>

#include "chart/tick/time_axis_point.h"

class CQBValueAxis;
class CQBTickChartIndicator;
struct QBTickChartData;

class CQBTimeAxis {
 public:
  CQBTimeAxis(CQBValueAxis* priceAxis, CQBValueAxis* volumeAxis, CQBValueAxis* positionAxis,
              CQBTickChartIndicator* indicator, int minutesPerDay);

  // Lays the points out anew at the new length; they are not refilled.
  void SetLength(int length);
  // Widens (d > 0) or narrows the axis by d days, then refills.
  void AddDays(int d);
  // The four y values of every point from the current axis ranges.
  void UpdatePointsY();
  // Points of the minutes from..to (indicator indexes) take their records
  // again; then the visible range is refilled.
  void RefreshPoints(int from, int to);
  void FillVisiblePoints();
  void ClearPoints() { points_.clear(); }

  int GetLength() const { return length_; }
  float GetPixelsPerMinute() const { return pixelsPerMinute_; }
  int GetMinutesPerDay() const { return minutesPerDay_; }
  int GetExtraDays() const { return extraDays_; }
  // (extra days + 1) * minutes per day.
  int BarCount() const;
  // px / pixels per minute, truncated; 0 while there are no pixels per minute.
  int ValueByPixel(float px) const;
  int PointCount() const { return static_cast<int>(points_.size()); }
  // Null outside [0, PointCount()).
  const QBTimeAxisPoint* PointAt(int i) const;

 private:
  int64_t TotalMinutes() const;
  void UpdatePixelsPerMinute();
  float XOf(int64_t minuteIndex) const;
  void Relayout();
  void TakeValues(QBTimeAxisPoint& point, const QBTickChartData& record) const;
  void SetY(QBTimeAxisPoint& point) const;
  QBTimeAxisPoint MakePoint(const QBTickChartData& record) const;

  CQBValueAxis* priceAxis_;
  CQBValueAxis* volumeAxis_;
  CQBValueAxis* positionAxis_;
  CQBTickChartIndicator* indicator_;
  int length_ = 100;
  std::deque<QBTimeAxisPoint> points_;
  float pixelsPerMinute_ = 0.0f;
  int minutesPerDay_;
  int extraDays_ = 0;
};
