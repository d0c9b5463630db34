/*
 * Turns date texts into day counts: both dates are parsed and checked first, then their difference
 * is built from days of the year and the whole years between.
 */
#include "books/trade_dates.h"

namespace {
const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int monthLength(int year, int month) { return month == 2 && isLeapYear(year) ? 29 : kMonthDays[month - 1]; }

int daysInYear(int year) { return isLeapYear(year) ? 366 : 365; }

// Digits of text[begin, end) up to the first non-digit; `length` is how
// much of the text there is (it may end inside the range).
int readNumber(const char* text, int length, int begin, int end) {
  int value = 0;
  // A field without digits reads as 0, which the month and day checks of parseDate then reject.
  for (int i = begin; i < end && i < length && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}
}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool parseDate(const char* text, int& year, int& month, int& day) {
  year = month = day = 0;
  if (text == nullptr) return false;
  int length = 0;
  while (length < 8 && text[length] != '\0') ++length;
  year = readNumber(text, length, 0, 4);
  month = readNumber(text, length, 4, 6);
  day = readNumber(text, length, 6, 8);
  if (year < 0 || month < 1 || month > 12) return false;
  return day >= 1 && day <= monthLength(year, month);
}

int dayOfYear(int year, int month, int day) {
  int days = day;
  for (int m = 1; m < month && m <= 12; ++m) days += monthLength(year, m);
  return days;
}

int daysBetween(const char* from, const char* to) {
  int fy, fm, fd, ty, tm, td;
  if (!parseDate(from, fy, fm, fd) || !parseDate(to, ty, tm, td)) return -1;
  if (fy > ty) return 0;
  if (fy == ty) {
    const int n = fm == tm ? td - fd : dayOfYear(ty, tm, td) - dayOfYear(fy, fm, fd);
    return n < 0 ? 0 : n;
  }
  // Rest of the first year, whole years between, then the days into the last one: 20231230 to
  // 20240102 gives 365 - 364 = 1, no year between, plus 2, so 3.
  int days = daysInYear(fy) - dayOfYear(fy, fm, fd);
  for (int y = fy + 1; y < ty; ++y) days += daysInYear(y);
  return days + dayOfYear(ty, tm, td);
}
