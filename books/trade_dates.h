#pragma once

// "YYYYMMDD" dates of the front, as the position book counts days to expiry.

// Gregorian leap year.
bool isLeapYear(int year);
// Year from characters 1-4, month 5-6, day 7-8, each read as a decimal number
// up to its first non-digit. False for a null text or a day that does not
// exist (outputs are written all the same).
bool parseDate(const char* text, int& year, int& month, int& day);
// Days of the months before `month` plus `day`.
int dayOfYear(int year, int month, int day);
// Days from `from` to `to`: -1 when either is invalid, 0 when `to` lies
// before `from`.
int daysBetween(const char* from, const char* to);
