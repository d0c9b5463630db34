#pragma once
// CQBValueAxis: one value axis of a tick chart (price, volume or open
// interest). Maps a value range onto its length and keeps the grid ticks the
// host draws: pixel(v) = (v - min) * scale, value(px) = px / scale + min.
//
// Symmetric grid: an even number of ticks 25 to 50 pixels apart covering the
// range exactly, with a tick on the centre when symmetry is on (the range is
// then kept symmetric around it). Step grid: ticks at 1, 2 or 5 times a power
// of ten, about 25 pixels apart, from min up past max.

#include <vector>

#include "chart/tick/axis_tick.h"

class CQBValueAxis {
 public:
  // Longest axis accepted, in pixels: far beyond any screen, and it bounds
  // the tick list.
  static constexpr int kMaxLength = 1 << 20;

  // The low byte of mode picks the grid; the axis starts over 0 to 10.
  explicit CQBValueAxis(int mode);

  // Stores the length (lengths above kMaxLength are ignored) and rebuilds
  // the grid for the current range.
  void SetLength(int length);
  // Stores the centre and the flag (the low byte of on) and empties the
  // range to the centre, so the next data range is always taken. A centre
  // that is not finite is ignored.
  void SetCenterSymmetry(double centre, int on);
  // Takes a new range; true when the grid and ticks were rebuilt. A range
  // that is empty, inverted, not finite or already covered changes nothing;
  // so does one whose grid cannot be built.
  bool SetValueRange(double max, double min);
  // Empties the range (to the centre when symmetry is on), so that the next
  // range is taken even when it is narrower: a new day gets its own scale.
  void ResetRange();

  // Compute count, scale, spacing and step for the current length and range;
  // on failure nothing changes.
  bool BuildSymmetricGrid();
  bool BuildStepGrid();
  // Ticks from min, spacing and step.
  void RebuildTicks();

  int GetLength() const { return length_; }
  int TickCount() const { return static_cast<int>(ticks_.size()); }
  // Null outside [0, TickCount()).
  const QBAxisTick* TickAt(int i) const;
  double GetScale() const { return scale_; }
  double GetMax() const { return max_; }
  double GetMin() const { return min_; }
  double GetCentre() const { return centre_; }
  bool IsSymmetric() const { return symmetric_ != 0.0; }
  double GetStep() const { return step_; }
  float GetSpacing() const { return spacing_; }
  QBAxisGridMode GetMode() const { return mode_; }

  float PixelOf(double value) const;
  // 0 while the scale is 0 (a zero length).
  double ValueAt(double px) const;

 private:
  bool BuildGrid();

  int length_ = 100;
  int count_ = 2;
  std::vector<QBAxisTick> ticks_;
  double scale_ = 0.0;
  double max_ = 10.0;
  double centre_ = 5.0;
  double min_ = 0.0;
  double symmetric_ = 0.0;
  float targetSpacing_ = 25.0f;
  float spacing_ = 25.0f;
  double step_ = 0.0;
  QBAxisGridMode mode_;
};
