#include "chart/tick/value_axis.h"

#include <cmath>
#include <cstdint>

namespace {

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

CQBValueAxis::CQBValueAxis(int mode)
    : mode_(static_cast<uint8_t>(mode) == 0 ? GRID_SYMMETRIC : GRID_STEP) {
  if (BuildGrid()) RebuildTicks();
}

bool CQBValueAxis::BuildGrid() { return mode_ == GRID_SYMMETRIC ? BuildSymmetricGrid() : BuildStepGrid(); }

void CQBValueAxis::SetLength(int length) {
  if (length > kMaxLength) return;
  length_ = length;
  if (BuildGrid()) RebuildTicks();
}

void CQBValueAxis::SetCenterSymmetry(double centre, int on) {
  if (!Finite(centre)) return;
  centre_ = centre;
  symmetric_ = static_cast<double>(static_cast<uint8_t>(on));
  max_ = min_ = centre;
}

void CQBValueAxis::ResetRange() {
  if (IsSymmetric()) min_ = centre_;
  max_ = min_;
}

bool CQBValueAxis::SetValueRange(double max, double min) {
  // max - min overflows near the largest doubles: no grid is built over an
  // infinite range.
  if (!Finite(max) || !Finite(min) || !Finite(max - min)) return false;
  if (min >= max) return false;
  if (max_ >= max && min >= min_) return false;
  const double oldMax = max_, oldMin = min_;
  max_ = max;
  min_ = min;
  if (IsSymmetric()) {
    const double up = max - centre_;
    const double down = centre_ - min;
    if (up > down)
      min_ = centre_ - up;
    else if (down > up)
      max_ = centre_ + down;
  }
  // A range the grid cannot cover is not taken: the scale and the ticks
  // stay, and so must the range they belong to.
  if (!Finite(max_ - min_) || !BuildGrid()) {
    max_ = oldMax;
    min_ = oldMin;
    return false;
  }
  RebuildTicks();
  return true;
}

bool CQBValueAxis::BuildSymmetricGrid() {
  const double range = max_ - min_;
  if (!Finite(range) || std::fabs(range) < 1e-8) return false;
  if (centre_ < min_ || centre_ > max_) return false;
  const double scale = length_ / range;
  // The fewest even count with ticks at most 2t apart; they are then at
  // least t apart. Below 2t pixels no count reaches t, and 2 comes nearest.
  const double t = targetSpacing_;
  int count = 2;
  if (length_ > 2 * t) count = 2 * static_cast<int>(std::ceil(length_ / (4 * t)));
  const float spacing = static_cast<float>(length_) / static_cast<float>(count);
  count_ = count;
  scale_ = scale;
  spacing_ = spacing;
  // A zero length has no scale; the ticks then still step through the range.
  step_ = scale != 0.0 ? spacing / scale : range / count;
  return true;
}

bool CQBValueAxis::BuildStepGrid() {
  const double range = max_ - min_;
  if (!Finite(range) || std::fabs(range) < 1e-8) return false;
  const int n = static_cast<int>(static_cast<float>(length_) / targetSpacing_);
  if (n < 1) return false;
  const double raw = range / n;
  // The largest power of ten not above raw; p stops short of infinity.
  double p = 1.0;
  while (raw > p && Finite(p * 10.0)) p *= 10.0;
  while (p > raw) p /= 10.0;
  double step = raw;
  for (double k : {1.0, 2.0, 5.0, 10.0}) {
    if (k * p > raw) {
      step = k * p;
      break;
    }
  }
  if (!Finite(step) || step <= 0.0) return false;
  const double q = range / step;
  int count = static_cast<int>(q);
  if (q - count >= 1e-9) ++count;
  if (count < 1 || !Finite(count * step)) return false;
  count_ = count;
  step_ = step;
  spacing_ = static_cast<float>(length_) / static_cast<float>(count);
  scale_ = length_ / (count * step);
  return true;
}

void CQBValueAxis::RebuildTicks() {
  ticks_.clear();
  ticks_.reserve(static_cast<size_t>(count_) + 1);
  for (int k = 0; k <= count_; ++k) {
    QBAxisTick tick{};
    tick.pixel = static_cast<float>(k) * spacing_;
    tick.value = min_ + k * step_;
    ticks_.push_back(tick);
  }
  if (mode_ == GRID_SYMMETRIC) {
    ticks_.back().pixel = static_cast<float>(length_);
    ticks_.back().value = max_;
    if (IsSymmetric()) {
      QBAxisTick& middle = ticks_[static_cast<size_t>((count_ + 1) / 2)];
      middle.pixel = static_cast<float>((centre_ - min_) * scale_);
      middle.value = centre_;
    }
  }
}

const QBAxisTick* CQBValueAxis::TickAt(int i) const {
  if (i < 0 || i >= TickCount()) return nullptr;
  return &ticks_[static_cast<size_t>(i)];
}

float CQBValueAxis::PixelOf(double value) const { return static_cast<float>((value - min_) * scale_); }

double CQBValueAxis::ValueAt(double px) const {
  if (scale_ == 0.0) return 0.0;
  return px / scale_ + min_;
}
