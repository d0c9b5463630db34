#pragma once
// Window indicators whose first records depend on where the series starts
// (a window cut at the first bar, a first bar measured against nothing)
// hold values of a shorter series once older bars arrive. The watch sees
// the first bar move back and drops the records computed within `span`
// indexes of the former first bar; they are computed again, from all the
// bars, when a range asks for them. The same bars then show the same values
// whichever order they arrived in.

#include <cstddef>
#include <cstdint>
#include <vector>

class QBSeriesStartWatch {
 public:
  // Called before every calculation with the stored run; true when it
  // dropped records (the caller reports the change).
  template <class Record>
  bool DropStale(std::vector<Record>& records, int& offset, int64_t barBegin, int64_t span) {
    const int64_t seen = seen_;
    seen_ = barBegin;
    if (records.empty() || barBegin >= seen) return false;
    const int64_t begin = -static_cast<int64_t>(offset);
    int64_t stale = seen + span - begin;
    if (stale <= 0) return false;
    if (stale >= static_cast<int64_t>(records.size())) {
      records.clear();
      offset = 0;
      return true;
    }
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(stale));
    offset -= static_cast<int>(stale);
    return true;
  }

 private:
  int64_t seen_ = INT64_MIN;
};
