/*
 * Derives calendar keys from time stamps; Local() supplies the local date fields and falls back to
 * a default CivilTime when the conversion fails.
 */
#include "chart/series/calendar_keys.h"

#include "chart/types/trading_time.h"
#include "platform/local_time.h"

namespace {

platform::CivilTime Local(int64_t t) {
  platform::CivilTime c;
  if (!platform::toLocalTime(t, c)) c = platform::CivilTime{};
  return c;
}

}  // namespace

bool IsSameTradingDay(int64_t a, int64_t b) { return QBTradingDayNumber(a) == QBTradingDayNumber(b); }

int64_t QBWeekStart(int64_t t) {
  const int64_t w = Local(t).weekday;
  // Weekday 3 goes back two days to Monday; Sunday, 0, goes forward one.
  return t - QBChinaTimeOfDay(t) - (w - 1) * kQBSecondsPerDay;
}

bool IsSameWeek(int64_t t1, int64_t t2) {
  const int64_t start = QBWeekStart(t1);
  return t2 >= start && t2 < start + 7 * kQBSecondsPerDay;
}

int QBLocalYear(int64_t t) { return Local(t).year; }
int QBLocalMonth(int64_t t) { return Local(t).month - 1; }

int QBLocalMonthKey(int64_t t) {
  platform::CivilTime c = Local(t);
  // December 2023 gives 24287 and January 2024 gives 24288, so adjacent months differ by one.
  return c.year * 12 + c.month - 1;
}

int64_t QBLocalTimeOfDay(int64_t t) {
  platform::CivilTime c = Local(t);
  return c.hour * 3600 + c.minute * 60 + c.second;
}
