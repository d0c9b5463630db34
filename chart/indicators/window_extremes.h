#pragma once
// The highest high and lowest low of a sliding window of bars, for the
// indicators that scan windows (KDJ, Williams %R). Windows of consecutive
// indexes are kept in two monotone queues, so a run costs one pass however
// long the window is; each result equals a plain scan of its window.

#include <cstdint>
#include <deque>
#include <utility>

class QBWindowExtremes {
 public:
  // Forgets every window: the next Slide scans its window afresh.
  void Reset() {
    valid_ = false;
    highs_.clear();
    lows_.clear();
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
      while (!highs_.empty() && highs_.back().second <= high) highs_.pop_back();
      highs_.emplace_back(k, high);
      while (!lows_.empty() && lows_.back().second >= low) lows_.pop_back();
      lows_.emplace_back(k, low);
    }
    last_ = last;
    first_ = first;
    while (!highs_.empty() && highs_.front().first < first) highs_.pop_front();
    while (!lows_.empty() && lows_.front().first < first) lows_.pop_front();
    return !highs_.empty();
  }
  double Highest() const { return highs_.front().second; }
  double Lowest() const { return lows_.front().second; }

 private:
  bool valid_ = false;
  int64_t first_ = 0;
  int64_t last_ = -1;
  std::deque<std::pair<int64_t, double>> highs_;
  std::deque<std::pair<int64_t, double>> lows_;
};
