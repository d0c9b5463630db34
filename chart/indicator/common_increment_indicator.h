#pragma once
// CQBCommonIncrementIndicator: window indicators, whose record at an index is
// computed from a look-back window of bars alone (moving average, deviation,
// oscillators, bands). The template keeps the stored run contiguous, extends
// it at either end and recomputes only its first and last record, never the
// middle.

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "chart/indicator/common_indicator.h"
#include "chart/indicator/common_indicator_data.h"

template <class DataClass, class Data>
class CQBCommonIncrementIndicator : public CQBCommonIndicator<DataClass, Data> {
  using Base = CQBCommonIndicator<DataClass, Data>;

 public:
  using Base::Base;

  // Computes the records the range [B, E] needs; extending to the right runs
  // on to the newest candle.
  void Calculate(int B, int E) override {
    if (!Prepare(B, E)) return;
    typename Base::ShapeWatch watch(*this);
    auto& records = this->records_;
    const bool has = !records.empty();
    const int64_t begin = this->GetBeginIndex();
    const int64_t end = this->GetEndIndex();
    const int64_t barEnd = this->BarEnd();

    int64_t start = (B >= begin && has) ? end : static_cast<int64_t>(B) + GetLookback(B);
    int64_t last;
    if (E < end && has) {
      last = begin;
    } else if (barEnd > E && barEnd > end) {
      last = barEnd;
    } else {
      last = E;
    }
    // Stored indexes stay inside [-INT_MAX, INT_MAX - 1] so begin and end fit an int.
    if (start < -INT_MAX) start = -INT_MAX;
    if (last > INT_MAX - 1) last = INT_MAX - 1;

    if (has) {
      if (start <= begin) Recompute(begin);
      if (start <= end) Recompute(end - 1);  // the newest bar may have changed
    }

    // A record needs the candle at its own index: past the first try (which
    // may ask the host for older history) the search skips to the candles
    // and ends after them, however far the range reaches.
    int64_t first = start;
    Data computed = Data();
    for (; first <= last; ++first) {
      computed = Data();
      if (CalculateAt(static_cast<int>(first), computed)) break;
      if (first + 1 < this->BarBegin()) {
        first = this->BarBegin() - 1;
      } else if (first + 1 >= this->BarEnd()) {
        first = last;
      }
    }
    if (first > last) return;

    int64_t next = end;
    if (!has) {
      this->offset_ = static_cast<int>(-first);
      records.emplace_back(computed);
      next = first + 1;
    }
    for (int64_t i = next; i <= last; ++i) {
      Data d = Data();
      if (!CalculateAt(static_cast<int>(i), d)) break;
      records.emplace_back(d);
    }

    // Older records go in as one block in front.
    std::vector<DataClass> older;
    for (int64_t i = begin - 1; has && i >= first; --i) {
      Data d = Data();
      if (!CalculateAt(static_cast<int>(i), d)) break;
      older.emplace_back(d);
    }
    if (!older.empty()) {
      records.insert(records.begin(), older.rbegin(), older.rend());
      this->offset_ += static_cast<int>(older.size());
    }
  }

  // The data of one index from its window; false when it cannot be computed.
  virtual bool CalculateAt(int index, Data& out) = 0;  // 18
  // Brings embedded sub-indicators up to date; false when they hold no records.
  virtual bool Prepare(int begin, int end) { return true; }  // 19
  // How far after the index the first computable index lies.
  virtual int GetLookback(int index) { return 0; }  // 20

 private:
  void Recompute(int64_t index) {
    DataClass* record = this->Record(index);
    if (!record) return;
    Data d = Data();
    if (!CalculateAt(static_cast<int>(index), d)) return;
    const Data before = record->data;
    record->SetData(d);
    if (std::memcmp(&before, &record->data, sizeof before) != 0) this->RecordsChanged();
  }
};
