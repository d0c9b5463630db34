#pragma once
// Day, week, month and year keys of time stamps. The trading day and the day
// start are taken at UTC+8; weekdays, months and years in the local zone.

#include <cstdint>

bool IsSameTradingDay(int64_t a, int64_t b);
// Monday 00:00 to the next Monday 00:00 around t1 (a Sunday t1 names the
// week that begins the day after).
bool IsSameWeek(int64_t t1, int64_t t2);
// The Monday 00:00 (UTC+8) that starts the week IsSameWeek gives t.
int64_t QBWeekStart(int64_t t);

// Local calendar year and month (0 January .. 11 December); 1970/0 when the
// runtime cannot convert the stamp.
int QBLocalYear(int64_t t);
int QBLocalMonth(int64_t t);
// year * 12 + month, one number per local calendar month.
int QBLocalMonthKey(int64_t t);
// Seconds since local midnight.
int64_t QBLocalTimeOfDay(int64_t t);
