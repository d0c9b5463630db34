#pragma once
#include <cstdint>
#include <vector>

#include "chart/types/market_data.h"

// The trading sessions the example's day uses, as plotforge takes them.
constexpr const char* kDaySessions = "09:00-11:30,13:30-15:00";

// Seconds since 1970 of a wall-clock time at UTC+8, the exchanges' time.
int64_t chinaTime(int year, int month, int day, int hour, int minute);
// "HH:MM" of a stamp at UTC+8.
void chinaClock(int64_t seconds, char (&text)[6]);

// One trading day of one-minute bars (240 in the two day sessions) from a
// seeded random walk around `startPrice` in whole ticks, so every run and
// both builds draw the same chart. Volumes are cumulative over the day.
std::vector<QBMarketData> seededMinuteBars(int year, int month, int day, double startPrice, uint32_t seed);
