#pragma once
// The highest high and lowest low of a sliding window of bars, for the
// indicators that scan windows (KDJ, Williams %R). Short windows are
// scanned; longer windows of consecutive indexes are kept in two monotone
// queues, so a run costs one pass however long the window is. Each result
// equals a plain scan of its window.

#include <cstddef>
#include <cstdint>
#include <vector>

// Windows this short are scanned afresh each time: cheaper than the queues.
constexpr int kQBShortWindow = 16;

// The plain scan of one window: the first bar's high and low, replaced by
// each later one strictly beyond them.
inline void QBScanExtremes(const double* high, const double* low, int64_t first, int64_t last, double& highest,
                           double& lowest) {
  highest = high[first];
  lowest = low[first];
  for (int64_t k = first + 1; k <= last; ++k) {
    if (high[k] > highest) highest = high[k];
    if (low[k] < lowest) lowest = low[k];
  }
}

// The same scan over bars read one by one; false when one is missing.
template <class BarAt>
bool QBScanBars(int64_t first, int64_t last, BarAt barAt, double& highest, double& lowest) {
  if (!barAt(first, highest, lowest)) return false;
  for (int64_t k = first + 1; k <= last; ++k) {
    double high = 0.0;
    double low = 0.0;
    if (!barAt(k, high, low)) return false;
    if (high > highest) highest = high;
    if (low < lowest) lowest = low;
  }
  return true;
}

class QBWindowExtremes {
 public:
  // Forgets every window: the next Slide scans its window afresh.
  void Reset() {
    valid_ = false;
    highs_.Clear();
    lows_.Clear();
  }

  // Moves the window to [first, last]. barAt(k, high, low) gives the high and
  // low at k, false when there is no bar: then the window has none (false)
  // and the next call starts afresh. Only a window whose end moves forward
  // reuses what was read; any other (a run's first index, whose newest bar
  // may have changed since) is scanned afresh.
  template <class BarAt>
  bool Slide(int64_t first, int64_t last, BarAt barAt) {
    if (!valid_ || first < first_ || last <= last_ || first > last_ + 1) {
      Reset();
      first_ = first;
      last_ = first - 1;
      valid_ = true;
    }
    for (int64_t k = last_ + 1; k <= last; ++k) {
      double high = 0.0;
      double low = 0.0;
      if (!barAt(k, high, low)) {
        Reset();
        return false;
      }
      highs_.Push(k, high, [](double kept, double next) { return kept <= next; });
      lows_.Push(k, low, [](double kept, double next) { return kept >= next; });
    }
    last_ = last;
    first_ = first;
    highs_.DropBefore(first);
    lows_.DropBefore(first);
    return !highs_.Empty();
  }
  double Highest() const { return highs_.Front(); }
  double Lowest() const { return lows_.Front(); }

  // The extremes of the window [first, last]: a short window is scanned, a
  // long one slid. Over two arrays, and over bars read one by one (false
  // when one is missing).
  void Of(const double* high, const double* low, int64_t first, int64_t last, double& highest, double& lowest) {
    if (last - first < kQBShortWindow) return QBScanExtremes(high, low, first, last, highest, lowest);
    Slide(first, last, [high, low](int64_t k, double& h, double& l) {
      h = high[k];
      l = low[k];
      return true;
    });
    highest = Highest();
    lowest = Lowest();
  }
  template <class BarAt>
  bool Of(int64_t first, int64_t last, BarAt barAt, double& highest, double& lowest) {
    if (last - first < kQBShortWindow) return QBScanBars(first, last, barAt, highest, lowest);
    if (!Slide(first, last, barAt)) return false;
    highest = Highest();
    lowest = Lowest();
    return true;
  }

 private:
  // A monotone queue of (index, value) in a vector; the front moves by an
  // offset and the vector is compacted when half of it is spent.
  class Queue {
   public:
    void Clear() {
      items_.clear();
      head_ = 0;
    }
    template <class Dominated>
    void Push(int64_t k, double v, Dominated dominated) {
      while (items_.size() > head_ && dominated(items_.back().value, v)) items_.pop_back();
      items_.push_back(Item{k, v});
    }
    void DropBefore(int64_t first) {
      while (head_ < items_.size() && items_[head_].index < first) ++head_;
      if (head_ > 64 && head_ * 2 > items_.size()) {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
      }
    }
    bool Empty() const { return head_ >= items_.size(); }
    double Front() const { return items_[head_].value; }

   private:
    struct Item {
      int64_t index;
      double value;
    };
    std::vector<Item> items_;
    size_t head_ = 0;
  };

  bool valid_ = false;
  int64_t first_ = 0;
  int64_t last_ = -1;
  Queue highs_;
  Queue lows_;
};
