#pragma once
// CQBCommonIncrementIndicator: window indicators, whose record at an index is
// computed from a look-back window of bars alone (moving average, deviation,
// oscillators, bands). The template keeps the stored run contiguous, extends
// it at either end and recomputes only its first and last record, never the
// middle.
//
// How a window indicator computes (what a class supplies):
// - CalculateAt(i, out): the data of one index from its window, reading bars
//   through Bar(k) (null when there is none); false when the index has no
//   value. This is the rule, and the template uses it for the first index of
//   every pass, for the stored first and last records it refreshes and for
//   the records it adds in front. The first index's reads are the ones that
//   may ask the host for older history (a read just before the first candle).
// - CalculateRun(first, count, out): the same data for the consecutive
//   indexes first .. first + count - 1 into out[0 ..] (zeroed structs),
//   stopping at the first index without a value; returns how many it
//   computed. The template extends the records to the right with it, always
//   after CalculateAt of an index before `first` in the same pass, so a run
//   never needs to read before the candles. The default calls CalculateAt for
//   each index; a class overrides it with a loop over plain arrays:
//   Prices(from, to) and Column(priceType, from, to) give the candles'
//   values of an index range as one array (QBBarColumn), the
//   building blocks' records are read with DataAt(index), and the window
//   blocks give their inputs as arrays (window_indicator.h). Its values must
//   be the bits CalculateAt gives: the same formula, the same order of
//   additions.
// - GetLookback(i): how many indexes after i the first computable one lies
//   when computing starts at i (a function of the parameters and of which
//   bars exist; 0 is always sound, the template skips what fails).
// - Prepare(begin, end): calculates the building blocks first (their
//   Calculate over the range the indicator needs) and says whether they hold
//   records.
// - Records: a record class places itself (UpdateCoordinates, defined in its
//   header so that placing the visible records is one loop) and, when its
//   value range is one rule for all its indicators, says it in MergeMinMax
//   (common_indicator.h). A class that writes stored records itself, outside
//   Calculate's own storing (a back-fill of an earlier record), reports them
//   with RecordsChanged(index, index), or their pixels and the value range
//   are not worked out again.
// moving_average_indicator.cpp and sum_indicator.cpp show the pattern.

#include <algorithm>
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
    {
      typename Base::ShapeWatch watch(*this);
      Extend(B, E);
    }
    this->EndRunRange();
  }

  // The data of one index from its window; false when it cannot be computed.
  virtual bool CalculateAt(int index, Data& out) = 0;  // 18
  // Brings embedded sub-indicators up to date; false when they hold no records.
  virtual bool Prepare(int begin, int end) { return true; }  // 19
  // How far after the index the first computable index lies.
  virtual int GetLookback(int index) { return 0; }  // 20
  // CalculateAt of first, first + 1, ... into out[0], out[1], ... (zeroed),
  // up to count of them; stops at the first that fails. Returns how many.
  virtual int CalculateRun(int first, int count, Data* out) {
    for (int k = 0; k < count; ++k) {
      if (!CalculateAt(first + k, out[k])) return k;
    }
    return count;
  }

 private:
  // Runs are computed in slices, so that the scratch stays small however far
  // a range reaches.
  static constexpr int kSlice = 1024;

  void Extend(int B, int E) {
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
      this->BeginRunRange();
      this->offset_ = static_cast<int>(-first);
      this->StoreInRun(&computed, 1);
      next = first + 1;
    }
    Append(next, last);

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

  // Appends the records of from, from + 1, ... up to last, until one fails.
  void Append(int64_t from, int64_t last) {
    if (from > last) return;
    // Room for what the candles can give at once: a window record needs the
    // candle at its index (a longer run still grows as it goes).
    auto& stored = this->records_;
    const int64_t expected = std::min(last, std::max<int64_t>(this->BarEnd() - 1, from)) - from + 1;
    if (expected > 1 && stored.capacity() < stored.size() + static_cast<size_t>(expected)) {
      stored.reserve(stored.size() + static_cast<size_t>(expected));
    }
    // Zeroed structs for the run; each is zeroed again as it is stored.
    std::vector<Data> run(static_cast<size_t>(std::min<int64_t>(last - from + 1, kSlice)), Data());
    while (from <= last) {
      const int count = static_cast<int>(last - from + 1 < kSlice ? last - from + 1 : kSlice);
      const int done = CalculateRun(static_cast<int>(from), count, run.data());
      auto& records = this->records_;
      // Growth stays geometric: a live record appends one at a time.
      if (records.capacity() < records.size() + static_cast<size_t>(done)) {
        records.reserve(std::max(records.size() + static_cast<size_t>(done), 2 * records.capacity()));
      }
      this->StoreInRun(run.data(), static_cast<size_t>(done));
      std::fill(run.begin(), run.begin() + done, Data());
      if (done < count) return;
      from += count;
    }
  }

  void Recompute(int64_t index) {
    DataClass* record = this->Record(index);
    if (!record) return;
    Data d = Data();
    if (!CalculateAt(static_cast<int>(index), d)) return;
    const Data before = record->data;
    record->SetData(d);
    if (std::memcmp(&before, &record->data, sizeof before) != 0) this->RecordsChanged(index, index);
  }
};
