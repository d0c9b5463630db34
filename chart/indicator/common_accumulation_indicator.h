#pragma once
// CQBCommonAccumulationIndicator: recursive indicators, whose record at an
// index is computed from the record of the index before (exponential
// averages, MACD, KDJ, on-balance volume). A run goes on to the newest
// candle and stores nothing when it fails anywhere.

#include <climits>
#include <cstdint>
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

    std::vector<Data> run;
    run.reserve(1000);
    for (int64_t i = start; i <= INT_MAX - 1 && this->Bar(static_cast<int>(i)); ++i) {
      const Data* previous = nullptr;
      if (!run.empty()) {
        previous = &run.back();
      } else if (DataClass* stored = this->Record(i - 1)) {
        previous = &stored->data;
      }
      Data out = Data();
      if (!CalculateAt(static_cast<int>(i), previous, out)) return;
      run.push_back(out);
    }
    if (run.empty()) return;
    this->RecordsChanged();

    const int64_t count = static_cast<int64_t>(run.size());
    if (has && (start > end || start + count < begin)) {
      // The run would leave a gap beside the stored records: it replaces them.
      records.clear();
      this->offset_ = 0;
    }
    if (records.empty()) {
      this->offset_ = static_cast<int>(-start);
      records.reserve(run.size());
      for (const Data& d : run) records.emplace_back(d);
      return;
    }
    std::vector<DataClass> older;
    for (int64_t k = 0; k < count; ++k) {
      const int64_t index = start + k;
      if (index < begin) {
        older.emplace_back(run[static_cast<size_t>(k)]);
      } else if (index < end) {
        this->Record(index)->SetData(run[static_cast<size_t>(k)]);
      } else {
        records.emplace_back(run[static_cast<size_t>(k)]);
      }
    }
    if (!older.empty()) {
      records.insert(records.begin(), older.begin(), older.end());
      this->offset_ += static_cast<int>(older.size());
    }
  }

  // The data of one index from the data of the index before (null when there
  // is none); false when it cannot be computed.
  virtual bool CalculateAt(int index, const Data* previous, Data& out) = 0;  // 18
  // Whether the stored record at the index equals the data (within 1e-10).
  virtual bool IsUnchanged(int index, const Data& data) { return false; }  // 19
  virtual bool Prepare(int begin, int end) { return true; }                // 20
  virtual int GetLookback(int index) { return 0; }                         // 21
};
