#pragma once
#include <cstdint>

// An instrument whose rates an account still has to ask for.
struct RateQueryEntry {
  char InstrumentID[31];
  char CommissionReceived;
  char MarginReceived;
  char reserved[7];
  int64_t LastRequest;  // seconds since 1970 of the last request, 0 before the first
};
static_assert(sizeof(RateQueryEntry) == 48, "RateQueryEntry layout");

// What nextRateQuery asks for.
enum RateQueryType : int {
  RATE_QUERY_NONE = -1,
  RATE_QUERY_MARGIN = 1,
  RATE_QUERY_COMMISSION = 2,
};
