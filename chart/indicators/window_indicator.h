#pragma once
// Shared part of the window indicators and their building blocks: the window
// length n and the input source. The window of index i is the n indexes
// i - n + 1 .. i, visited in ascending order. Lengths below 1 give no records.
//
// How a building block is fed: by the bar value of its price type, or by a
// source function its owner binds (the per-index rule), optionally with a
// run form of the same source (SetSourceRun) that fills the inputs of many
// indexes in one loop. A block's CalculateRun takes its inputs as arrays
// from Inputs(from, to): straight from the candles' column when it reads
// bars, else filled by the run form or, without one, by the source function
// once per index (not once per window position).

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "chart/indicator/common_increment_indicator.h"
#include "chart/indicators/source_function.h"

// The inputs of the indexes [from, to] as arrays: index k has an input when
// Has(k), and then its value is At(k).
struct QBInputRun {
  const double* values = nullptr;  // values[k - base]
  const uint8_t* has = nullptr;    // has[k - base]; null: every k of [from, to] has one
  int64_t base = 0;
  int64_t from = 0;
  int64_t to = -1;

  bool Has(int64_t k) const { return k >= from && k <= to && (!has || has[k - base]); }
  double At(int64_t k) const { return values[k - base]; }
};

template <class DataClass, class Data>
class CQBWindowIndicator : public CQBCommonIncrementIndicator<DataClass, Data> {
  using Base = CQBCommonIncrementIndicator<DataClass, Data>;

 public:
  CQBWindowIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                     CQBCoordinateAxis* yAxis, int n, int priceType, QBSourceFunction source)
      : Base(factory, bars, xAxis, yAxis, priceType), n_(n), sourceFunction_(std::move(source)) {}

  int GetLength() const { return n_; }
  // A window below one index never computes: skip the whole range.
  int GetLookback(int index) override { return n_ < 1 ? INT_MAX : 0; }
  // The run form of the source function (see above); used only while a
  // source function is set.
  void SetSourceRun(QBSourceRunFunction run) { sourceRun_ = std::move(run); }

 protected:
  // The bar value of the price type at k; false without a bar.
  bool BarValue(int64_t k, double& value) {
    if (k < INT_MIN || k > INT_MAX) return false;
    const QBCandleStickData* bar = this->Bar(static_cast<int>(k));
    if (!bar) return false;
    value = this->GetPriceByType(*bar);
    return true;
  }
  // The source function's answer when it is set, else the bar value.
  bool SourceOrBarValue(int64_t k, double& value) {
    if (!sourceFunction_) return BarValue(k, value);
    if (k < INT_MIN || k > INT_MAX) return false;
    return sourceFunction_(static_cast<int>(k), value);
  }
  int64_t WindowStart(int index) const { return static_cast<int64_t>(index) - n_ + 1; }
  // Where a window that skips missing inputs needs to start: inputs come from
  // bars, and none lies before the first candle, so only the index just
  // before it is read (the read that may ask the host for older history).
  int64_t ReadableWindowStart(int index) {
    return std::max(WindowStart(index), static_cast<int64_t>(this->BarBegin()) - 1);
  }

  // SourceOrBarValue of every index of [from, to]. Values null only when the
  // bars have gaps (compute index by index then).
  QBInputRun Inputs(int64_t from, int64_t to) {
    if (sourceFunction_) {
      if (!sourceRun_) return CopyInputs(from, to, [this](int k, double& v) { return sourceFunction_(k, v); });
      QBInputRun run = Reserve(from, to);
      if (run.values && run.from <= run.to) {
        sourceRun_(static_cast<int>(run.from), static_cast<int>(run.to - run.from + 1), inputValues_.data(),
                   inputHas_.data());
      }
      return run;
    }
    const QBBarColumn prices = this->Prices(from, to);
    QBInputRun run;
    if (!prices.values) return run;
    run.values = prices.values;
    run.base = prices.begin;
    run.from = std::max<int64_t>(from, prices.begin);
    run.to = std::min<int64_t>(to, static_cast<int64_t>(prices.end) - 1);
    return run;
  }
  // get(int k, double& v) -> bool of every index of [from, to], v preset to 0.0.
  template <class Get>
  QBInputRun CopyInputs(int64_t from, int64_t to, Get get) {
    QBInputRun run = Reserve(from, to);
    for (int64_t k = run.from; run.values && k <= run.to; ++k) {
      double v = 0.0;
      const size_t at = static_cast<size_t>(k - run.from);
      inputHas_[at] = get(static_cast<int>(k), v) ? 1 : 0;
      inputValues_[at] = v;
    }
    return run;
  }
  // How many of the rows first, first + 1, ... (at most count) have an input
  // at every index of their window, counting from the first row on.
  int64_t CompleteWindows(const QBInputRun& in, int64_t first, int64_t count) const {
    if (n_ < 1 || count < 1) return 0;
    const int64_t lo = first - n_ + 1;
    if (lo < in.from) return 0;
    int64_t rows = std::min(count, in.to - first + 1);
    if (rows < 1) return 0;
    if (!in.has) return rows;
    // Missing inputs in the window of the current row, window by window.
    int64_t missing = 0;
    for (int64_t k = lo; k < first; ++k) missing += in.has[k - in.base] ? 0 : 1;
    for (int64_t r = 0; r < rows; ++r) {
      const int64_t i = first + r;
      missing += in.has[i - in.base] ? 0 : 1;
      if (missing > 0) return r;
      missing -= in.has[i - n_ + 1 - in.base] ? 0 : 1;
    }
    return rows;
  }

  int n_;
  QBSourceFunction sourceFunction_;
  QBSourceRunFunction sourceRun_;

 private:
  // Inputs copied at once at most; a longer window is computed index by
  // index (it reads that many inputs per index anyway).
  static constexpr int64_t kMaxCopy = int64_t{1} << 22;

  // Scratch for the inputs of [from, to], clamped to the int range; values
  // null when it would be too long.
  QBInputRun Reserve(int64_t from, int64_t to) {
    QBInputRun run;
    run.from = std::max<int64_t>(from, INT_MIN);
    run.to = std::min<int64_t>(to, INT_MAX);
    if (run.to - run.from + 1 > kMaxCopy) return QBInputRun();
    const size_t size = run.from <= run.to ? static_cast<size_t>(run.to - run.from + 1) : 0;
    inputValues_.assign(size, 0.0);
    inputHas_.assign(size, 0);
    run.values = inputValues_.data();
    run.has = inputHas_.data();
    run.base = run.from;
    return run;
  }

  std::vector<double> inputValues_;
  std::vector<uint8_t> inputHas_;
};
