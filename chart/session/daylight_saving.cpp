#include "chart/session/daylight_saving.h"

#include "chart/session/exchange_groups.h"
#include "chart/types/trading_time.h"
#include "platform/local_time.h"

namespace {

// Local 02:00 (or the given time) on a day of a month; -1 when unrepresentable.
int64_t LocalAt(int year, int month, int day, int hour, int minute, int second) {
  platform::CivilTime c;
  c.year = year;
  c.month = month;
  c.day = day;
  c.hour = hour;
  c.minute = minute;
  c.second = second;
  c.isDst = -1;
  return platform::fromLocalTime(c);
}

int WeekdayOf(int64_t t) {
  platform::CivilTime c;
  if (!platform::toLocalTime(t, c)) return 0;
  return c.weekday;
}

// The n-th Sunday (n >= 1) of a month at 02:00, counted from the 1st at 02:00.
int64_t NthSunday(int year, int month, int n) {
  int64_t first = LocalAt(year, month, 1, 2, 0, 0);
  int w = WeekdayOf(first);
  int days = (7 - w) % 7 + (n - 1) * 7;
  return first + days * kQBSecondsPerDay;
}

// The last Sunday of a month with 31 days, at the given time of day.
int64_t LastSunday(int year, int month, int hour, int minute, int second) {
  int64_t last = LocalAt(year, month, 31, hour, minute, second);
  return last - WeekdayOf(last) * kQBSecondsPerDay;
}

int American(int64_t t, const platform::CivilTime& c) {
  if (c.month <= 2 || c.month == 12) return 1;
  if (c.month >= 4 && c.month <= 10) return 0;
  if (c.month == 3) return t < NthSunday(c.year, 3, 2) ? 1 : 0;
  return t >= NthSunday(c.year, 11, 1) ? 1 : 0;  // November
}

int European(int64_t t, const platform::CivilTime& c) {
  if (c.month <= 2 || c.month >= 11) return 1;
  if (c.month >= 4 && c.month <= 9) return 0;
  if (c.month == 3) return t < LastSunday(c.year, 3, 2, 0, 0) ? 1 : 0;
  return t > LastSunday(c.year, 10, 1, 59, 59) ? 1 : 0;  // October
}

}  // namespace

int QBExchangeStandardTime(int64_t t, const char* exchange) {
  bool american = QBInAmericanGroup(exchange);
  bool european = !american && QBInEuropeanGroup(exchange);
  if (!american && !european) return 1;
  platform::CivilTime c;
  if (!platform::toLocalTime(t, c)) return 1;
  return american ? American(t, c) : European(t, c);
}
