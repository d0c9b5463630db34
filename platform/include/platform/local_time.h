#pragma once
#include <cstdint>

// 64-bit conversions between seconds since 1970 and the machine's local
// calendar (dates reach 2050 and beyond, also on the 32-bit build).
namespace platform {

struct CivilTime {
  int year = 1970;  // e.g. 2026
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 = Sunday
  int yearDay = 0;  // 0..365
  int isDst = 0;    // >0 daylight saving, 0 standard, <0 unknown (input)
};

// Local calendar of `seconds`; false when the runtime cannot convert it.
bool toLocalTime(int64_t seconds, CivilTime& out);

// Seconds of a local calendar time (mktime rules: fields may be out of
// range and are normalised; isDst < 0 lets the runtime decide). Returns -1
// when it cannot be represented.
int64_t fromLocalTime(const CivilTime& local);

// Pins the process's local zone to a POSIX TZ text such as "CST-8" (both
// glibc and the Windows runtime read it). For tests; the libraries never
// call it.
void setLocalZone(const char* tz);

}  // namespace platform
