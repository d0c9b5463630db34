#include "platform/local_time.h"

#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

void fromTm(const std::tm& t, CivilTime& out) {
  out.year = t.tm_year + 1900;
  out.month = t.tm_mon + 1;
  out.day = t.tm_mday;
  out.hour = t.tm_hour;
  out.minute = t.tm_min;
  out.second = t.tm_sec;
  out.weekday = t.tm_wday;
  out.yearDay = t.tm_yday;
  out.isDst = t.tm_isdst;
}

std::tm toTm(const CivilTime& c) {
  std::tm t{};
  t.tm_year = c.year - 1900;
  t.tm_mon = c.month - 1;
  t.tm_mday = c.day;
  t.tm_hour = c.hour;
  t.tm_min = c.minute;
  t.tm_sec = c.second;
  t.tm_isdst = c.isDst;
  return t;
}

}  // namespace

#if defined(_WIN32)

bool toLocalTime(int64_t seconds, CivilTime& out) {
  __time64_t t = seconds;
  std::tm tmv{};
  if (_localtime64_s(&tmv, &t) != 0) return false;
  fromTm(tmv, out);
  return true;
}

int64_t fromLocalTime(const CivilTime& local) {
  std::tm t = toTm(local);
  return static_cast<int64_t>(_mktime64(&t));
}

void setLocalZone(const char* tz) {
  _putenv_s("TZ", tz != nullptr ? tz : "");
  _tzset();
}

#else

bool toLocalTime(int64_t seconds, CivilTime& out) {
  std::time_t t = static_cast<std::time_t>(seconds);
  if (static_cast<int64_t>(t) != seconds) return false;
  std::tm tmv{};
  if (localtime_r(&t, &tmv) == nullptr) return false;
  fromTm(tmv, out);
  return true;
}

int64_t fromLocalTime(const CivilTime& local) {
  std::tm t = toTm(local);
  return static_cast<int64_t>(std::mktime(&t));
}

void setLocalZone(const char* tz) {
  if (tz != nullptr) ::setenv("TZ", tz, 1);
  else ::unsetenv("TZ");
  ::tzset();
}

#endif

}  // namespace platform
