#include "seeded_bars.h"

#include <algorithm>
#include <cstdio>

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// A small linear congruential generator: the same numbers everywhere.
class SeededNumbers {
 public:
  explicit SeededNumbers(uint32_t seed) : state_(seed) {}
  // 0 .. n-1
  int next(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 16) % static_cast<uint32_t>(n));
  }

 private:
  uint32_t state_;
};

}  // namespace

int64_t chinaTime(int year, int month, int day, int hour, int minute) {
  return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 - 8 * 3600;
}

void chinaClock(int64_t seconds, char (&text)[6]) {
  int64_t ofDay = (seconds + 8 * 3600) % 86400;
  if (ofDay < 0) ofDay += 86400;
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60));
}

std::vector<QBMarketData> seededMinuteBars(int year, int month, int day, double startPrice, uint32_t seed) {
  struct Session {
    int fromMinute, toMinute;  // minutes of the day, [from, to)
  };
  const Session sessions[] = {{9 * 60, 11 * 60 + 30}, {13 * 60 + 30, 15 * 60}};
  SeededNumbers numbers(seed);
  std::vector<QBMarketData> bars;
  double close = startPrice;
  int32_t volume = 0;
  int32_t position = 120000;
  for (const Session& s : sessions)
    for (int m = s.fromMinute; m < s.toMinute; ++m) {
      QBMarketData bar{};
      bar.open = close;
      close += numbers.next(7) - 3;  // -3 .. +3 ticks of 1.0
      bar.close = close;
      bar.high = std::max(bar.open, bar.close) + numbers.next(3);
      bar.low = std::min(bar.open, bar.close) - numbers.next(3);
      volume += 40 + numbers.next(260);
      position += numbers.next(41) - 20;
      bar.volume = volume;
      bar.position = position;
      bar.time = chinaTime(year, month, day, m / 60, m % 60);
      bar.tradingDay = bar.time;
      bars.push_back(bar);
    }
  return bars;
}
