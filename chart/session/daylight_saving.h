#pragma once
// Whether an exchange is on standard time at a moment, by the US and European
// calendars in the machine's local time. Exchanges outside both groups are
// always on standard time.

#include <cstdint>

// 1 standard time, 0 daylight-saving time.
int QBExchangeStandardTime(int64_t t, const char* exchange);
