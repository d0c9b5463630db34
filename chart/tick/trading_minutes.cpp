#include "chart/tick/trading_minutes.h"

#include <cstdint>
#include <cstdlib>

#include "chart/axis/pixel_math.h"

namespace {

// A decimal number with trailing characters ignored (0 when there is none),
// held to a size whose sums cannot overflow.
int64_t ReadNumber(const std::string& text) {
  long v = std::strtol(text.c_str(), nullptr, 10);
  const long limit = 100000000L;
  if (v > limit) return limit;
  if (v < -limit) return -limit;
  return v;
}

// Minutes of the day of "hh:mm"; false unless it has exactly two numbers.
bool ReadClock(const std::string& text, int64_t& minutes) {
  const std::vector<std::string> parts = SplitString(":", text);
  if (parts.size() != 2) return false;
  minutes = ReadNumber(parts[0]) * 60 + ReadNumber(parts[1]);
  return true;
}

}  // namespace

std::vector<std::string> SplitString(const std::string& separator, const std::string& text) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(separator, from);
    if (at == std::string::npos) break;
    pieces.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

int TradingMinutesPerDay(const char* text) {
  if (text == nullptr) return -1;
  int64_t total = 0;
  for (const std::string& item : SplitString(",", text)) {
    const std::vector<std::string> times = SplitString("-", item);
    int64_t start = 0, end = 0;
    if (times.size() != 2 || !ReadClock(times[0], start) || !ReadClock(times[1], end)) return -1;
    total += end - start;
    if (end < start) total += 1440;  // over midnight
    // No day is that long; stop before the sum can overflow.
    if (total > INT32_MAX || total < INT32_MIN) return QBClampToInt(total);
  }
  return QBClampToInt(total);
}
