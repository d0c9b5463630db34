#pragma once
// CQBCoordinateAxis: maps the indexes (X axis) or values (Y axis) of a chart
// onto pixels along one screen direction.
//
// The axis keeps an evenly spaced grid of QBCoordinate points covering its
// length: neighbours differ by +1 in index, +bar size in pixel and +step in
// value; the first point's pixel lies in (-bar size, 0] and the last one's in
// (length - bar size, length]. value(px) = (px - c0.pixel) * scale + c0.value.
//
// Ownership: the factory creates and deletes axes. An axis lists the
// indicators drawn against it without owning them; deleting the axis tells
// each of them to forget it, and a deleted indicator takes itself off every
// axis that lists it. Host thread only.

#include <cstdint>
#include <vector>

#include "chart/axis/axis_alignment.h"
#include "chart/axis/coordinate.h"
#include "chart/axis/pixel_math.h"

class IQBChartIndicator;

class CQBCoordinateAxis {
 public:
  // Longest axis accepted, in pixels: far beyond any screen, and it bounds the
  // grid (one point per pixel at bar size 1) to a few megabytes.
  static constexpr int kMaxLength = 1 << 20;

  // A length outside [1, kMaxLength] is brought into it.
  explicit CQBCoordinateAxis(int length);
  ~CQBCoordinateAxis();
  // Whether the pointer names an axis that exists now: the exports refuse
  // handles of deleted axes.
  static bool IsLive(const CQBCoordinateAxis* axis);
  CQBCoordinateAxis(const CQBCoordinateAxis&) = delete;
  CQBCoordinateAxis& operator=(const CQBCoordinateAxis&) = delete;

  // Regenerates the grid from its first point.
  void RebuildCoordinates();
  // The grid becomes that one point, then is rebuilt around it.
  void SetAnchor(const QBCoordinate& coordinate);
  // Fits the value range of the attached indicators (on a Y axis normally).
  bool AutoZoom();
  // The step choice of auto zoom; writes the outputs only when it succeeds.
  bool NiceStep(int length, int minBarSize, int& barSize, double& step, int& anchorPixel,
                double& anchorValue, double max, double min) const;
  bool GetValueRange(double& max, double& min) const;
  // AutoZoom once on each distinct Y axis of the attached indicators.
  void ZoomDependentAxes();
  // Each attached indicator computes and places the range its X axis shows.
  void NotifyVisibleRange();
  void Scroll(int deltaPixels);
  // Called by the factory after new bars, with the changed index range.
  void OnNewData(int begin, int end);
  void AddIndicator(IQBChartIndicator* indicator);
  void RemoveIndicator(IQBChartIndicator* indicator);

  // Null when the grid is empty or position >= Size(); the last point when
  // position < 0.
  const QBCoordinate* CoordinateAt(int64_t position) const {
    if (grid_.empty() || position >= static_cast<int64_t>(grid_.size())) return nullptr;
    if (position < 0) return &grid_.back();
    return &grid_[static_cast<size_t>(position)];
  }
  // The grid point nearest to a pixel (null when the grid is empty).
  const QBCoordinate* CoordinateAtPixel(int px) const;
  // value(px); 0.0 when the grid is empty or the scale is 0.
  double ValueAtPixel(int px) const;
  // pixel(value) truncated toward zero and saturated; 0 when the grid is
  // empty or the scale is 0 (NaN gives 0).
  int PixelOfValue(double value) const {
    if (grid_.empty() || scale_ == 0.0) return 0;
    const QBCoordinate& c0 = grid_.front();
    return QBTruncToInt((value - c0.value) / scale_ + c0.pixel);
  }

  // Host setters: invalid values (below 1, above kMaxLength) are ignored.
  void SetMinBarSize(int pixels);
  void SetLength(int length);
  void SetBarSize(int pixels);  // ignored while auto zoom is on
  void SetAutoZoom();           // once on, it stays on

  int Size() const { return static_cast<int>(grid_.size()); }
  int GetLength() const { return length_; }
  int GetBarSize() const { return barSize_; }
  int GetMinBarSize() const { return minBarSize_; }
  double GetStep() const { return step_; }
  double GetScale() const { return scale_; }
  bool IsAutoZoom() const { return autoZoom_; }
  const std::vector<IQBChartIndicator*>& Indicators() const { return indicators_; }
  // Changes with the grid, the scale or the bar size, and differs between
  // axes: what was placed on an axis of the same number would be placed
  // there again the same.
  uint64_t GetGeometry() const { return geometry_; }

 private:
  bool Lists(const IQBChartIndicator* indicator) const;
  // Takes the indicator off the list without re-zooming.
  bool Unlist(IQBChartIndicator* indicator);
  // Records in both objects whether the indicator names or is listed by the
  // axis, so that whichever is deleted first can tell the other.
  static void Relink(CQBCoordinateAxis* axis, IQBChartIndicator* indicator);
  friend class IQBChartIndicator;
  // A point k steps after c (k may be negative), pixel and index saturated.
  QBCoordinate Stepped(const QBCoordinate& c, int64_t k) const;

  // Every change of the grid, scale or bar size ends in RebuildCoordinates,
  // which publishes it here.
  void PublishGeometry();
  // RebuildCoordinates without publishing.
  void Regrid();
  // When the grid holds the points last published (pixels, values, bar size
  // and scale), it takes their indexes too.
  void KeepNumbering();

  std::vector<IQBChartIndicator*> indicators_;
  std::vector<IQBChartIndicator*> known_;
  std::vector<QBCoordinate> grid_;
  int length_;
  bool autoZoom_ = false;
  int minBarSize_ = 30;
  int barSize_ = 30;
  double step_ = 30.0;
  double scale_ = 1.0;
  std::vector<QBCoordinate> publishedGrid_;
  double publishedScale_ = 0.0;
  int publishedBarSize_ = 0;
  uint64_t geometry_ = 0;
};
