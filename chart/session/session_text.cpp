#include "chart/session/session_text.h"

#include <cstddef>
#include <cstdint>

#include "chart/types/trading_time.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A decimal number as "%d" reads it (leading blanks, optional sign), kept
// within the item; false on no digits or when it cannot be a clock field.
bool ReadNumber(const char*& p, const char* end, int& value) {
  while (p < end && (IsBlank(*p) || *p == '\v' || *p == '\f')) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  if (p >= end || *p < '0' || *p > '9') return false;
  int64_t v = 0;
  while (p < end && *p >= '0' && *p <= '9') {
    v = v * 10 + (*p - '0');
    if (v > 100000) return false;  // far past any clock field
    ++p;
  }
  value = static_cast<int>(negative ? -v : v);
  return true;
}

bool Expect(const char*& p, const char* end, char c) {
  if (p >= end || *p != c) return false;
  ++p;
  return true;
}

// Hours 0..24 (24 only as 24:00), minutes 0..59.
bool ValidClock(int hour, int minute) {
  if (minute < 0 || minute > 59 || hour < 0 || hour > 24) return false;
  return hour < 24 || minute == 0;
}

bool ParseItem(const char* p, const char* end, QBSessionRange& range) {
  int h1 = 0, m1 = 0, h2 = 0, m2 = 0;
  if (!ReadNumber(p, end, h1) || !Expect(p, end, ':') || !ReadNumber(p, end, m1) ||
      !Expect(p, end, '-') || !ReadNumber(p, end, h2) || !Expect(p, end, ':') ||
      !ReadNumber(p, end, m2))
    return false;
  if (!ValidClock(h1, m1) || !ValidClock(h2, m2)) return false;
  range.start = (h1 * 60 + m1) * 60;
  range.end = (h2 * 60 + m2) * 60;
  if (range.end < range.start) range.start -= kQBSecondsPerDay;  // runs past midnight
  return true;
}

// Sessions listed from the evening on: an evening part whose end lies after
// the next session's start belongs to the day before.
void NightPass(std::vector<QBSessionRange>& ranges) {
  for (size_t i = ranges.size(); i-- > 1;) {
    QBSessionRange& r = ranges[i - 1];
    if (r.end > ranges[i].start) {
      r.start -= kQBSecondsPerDay;
      r.end -= kQBSecondsPerDay;
    }
  }
}

}  // namespace

bool QBParseSessionText(const char* text, std::vector<QBSessionRange>& out) {
  if (text == nullptr) return false;
  const char* p = text;
  bool ok = true;
  for (;;) {
    while (IsBlank(*p)) ++p;
    if (*p == '\0') break;
    const char* end = p;
    while (*end != '\0' && *end != ',') ++end;
    if (end == p) break;  // empty item ends the list
    QBSessionRange range{};
    if (!ParseItem(p, end, range)) {
      ok = false;
      break;
    }
    out.push_back(range);
    if (*end == '\0') break;
    p = end + 1;
  }
  NightPass(out);
  return ok;
}
