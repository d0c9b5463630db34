#pragma once
// CQBCommonAccumulationIndicator: recursive indicators, whose record at an
// index is computed from the record of the index before (exponential
// averages, MACD, KDJ, on-balance volume). A run goes on to the newest
// candle and stores nothing when it fails anywhere.
//
// How a recursive indicator computes (what a class supplies):
// - CalculateAt(i, previous, out): the data of one index from the data of
//   the index before (null when there is none); false when it cannot.
// - CalculateRun(first, count, previous, out): the same for the consecutive
//   indexes first .. first + count - 1 into out[0 ..] (zeroed structs), each
//   from the one before it and out[0] from `previous`; stops at the first
//   that fails and returns how many it computed. The template calls it for
//   every run, after reading the bar at `first` itself (the read that may
//   ask the host for older history); the indexes of a run all have candles.
//   A run into an empty indicator is computed and stored in slices (the
//   first from `previous` = null, each next from the newest stored record),
//   so a class reads the index before only through `previous`.
//   The default calls CalculateAt for each; a class overrides it with a loop
//   over plain arrays (Prices(from, to), Column(priceType, from, to), DataAt
//   of its building blocks), giving the bits CalculateAt gives.
// - GetLookback(i), Prepare(begin, end): as for window indicators
//   (common_increment_indicator.h).

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "chart/indicator/common_indicator.h"
#include "chart/indicator/common_indicator_data.h"

template <class DataClass, class Data>
class CQBCommonAccumulationIndicator : public CQBCommonIndicator<DataClass, Data> {
  using Base = CQBCommonIndicator<DataClass, Data>;

 public:
  using Base::Base;

  // From the newest stored record when B lies after the first record, else
  // from the oldest candle; E plays no part.
  void Calculate(int B, int E) override {
    if (!Prepare(B, E)) return;
    auto& records = this->records_;
    const bool has = !records.empty();
    const int64_t begin = this->GetBeginIndex();
    const int64_t end = this->GetEndIndex();

    int64_t start;
    if (B > begin && has) {
      start = end - 1;
    } else {
      const int barBegin = this->BarBegin();
      start = static_cast<int64_t>(barBegin) + GetLookback(barBegin);
    }
    if (start < -INT_MAX) start = -INT_MAX;

    // The run goes on while there are candles; they have no gaps.
    if (start > INT_MAX - 1 || !this->Bar(static_cast<int>(start))) return;
    const int64_t barEnd = this->BarEnd();
    const int64_t count = (barEnd < INT_MAX ? barEnd : INT_MAX) - start;
    if (count < 1) return;
    if (!has) return StoreFromNothing(start, count);
    const Data* previous = nullptr;
    if (const DataClass* stored = this->Record(start - 1)) previous = &stored->data;
    std::vector<Data> run(static_cast<size_t>(count), Data());
    if (CalculateRun(static_cast<int>(start), static_cast<int>(count), previous, run.data()) < count) return;

    if (has && (start > end || start + count < begin)) {
      // The run would leave a gap beside the stored records: it replaces them.
      records.clear();
      this->offset_ = 0;
    }
    if (records.empty()) {
      this->BeginRunRange();
      this->offset_ = static_cast<int>(-start);
      records.reserve(run.size());
      this->StoreInRun(run.data(), run.size());
      this->RecordsChanged();
      this->EndRunRange();
      return;
    }
    std::vector<DataClass> older;
    int64_t changedFrom = INT64_MAX;
    int64_t changedTo = INT64_MIN;
    for (int64_t k = 0; k < count; ++k) {
      const int64_t index = start + k;
      const Data& d = run[static_cast<size_t>(k)];
      if (index < begin) {
        older.emplace_back(d);
      } else if (index < end) {
        DataClass* record = this->Record(index);
        const Data before = record->data;
        record->SetData(d);
        if (std::memcmp(&before, &record->data, sizeof before) == 0) continue;
        if (index < changedFrom) changedFrom = index;
        changedTo = index;
      } else {
        records.emplace_back(d);
      }
    }
    this->RecordsChanged(changedFrom, changedTo);
    this->RecordsChanged(end, this->GetEndIndex() - 1);
    if (!older.empty()) {
      records.insert(records.begin(), older.begin(), older.end());
      this->offset_ += static_cast<int>(older.size());
      this->RecordsChanged(this->GetBeginIndex(), begin - 1);
    }
  }

  // The data of one index from the data of the index before (null when there
  // is none); false when it cannot be computed.
  virtual bool CalculateAt(int index, const Data* previous, Data& out) = 0;  // 18
  // Whether the stored record at the index equals the data (within 1e-10).
  virtual bool IsUnchanged(int index, const Data& data) { return false; }  // 19
  virtual bool Prepare(int begin, int end) { return true; }                // 20
  virtual int GetLookback(int index) { return 0; }                         // 21
  // CalculateAt of first, first + 1, ..., each from the one before (out[0]
  // from previous), up to count of them; stops at the first that fails.
  // Returns how many.
  virtual int CalculateRun(int first, int count, const Data* previous, Data* out) {
    for (int k = 0; k < count; ++k) {
      if (!CalculateAt(first + k, k == 0 ? previous : &out[k - 1], out[k])) return k;
    }
    return count;
  }

 private:
  static constexpr int64_t kSlice = 1024;

  // Into an empty indicator a run goes straight into the records, slice by
  // slice, each from the newest stored one; a failure anywhere takes them
  // out again, so nothing of the run stays, as before it.
  void StoreFromNothing(int64_t start, int64_t count) {
    auto& records = this->records_;
    this->BeginRunRange();
    this->offset_ = static_cast<int>(-start);
    records.reserve(static_cast<size_t>(count));
    std::vector<Data> slice;
    for (int64_t done = 0; done < count;) {
      const int n = static_cast<int>(count - done < kSlice ? count - done : kSlice);
      slice.assign(static_cast<size_t>(n), Data());
      const Data* previous = records.empty() ? nullptr : &records.back().data;
      if (CalculateRun(static_cast<int>(start + done), n, previous, slice.data()) < n) {
        std::vector<DataClass>().swap(records);
        this->offset_ = 0;
        this->EndRunRange();
        return;
      }
      this->StoreInRun(slice.data(), static_cast<size_t>(n));
      done += n;
    }
    this->RecordsChanged();
    this->EndRunRange();
  }
};
