#pragma once
// Minutes of a trading day from the host's session text, the way the tick
// chart's time axis counts them.

#include <string>
#include <vector>

// The pieces between separators: one piece without any, and an empty text
// gives one empty piece.
std::vector<std::string> SplitString(const std::string& separator, const std::string& text);

// Sum over the "hh:mm-hh:mm" items separated by "," of end - start in
// minutes (plus a day for an item over midnight); -1 when an item does not
// split into exactly two times of exactly two numbers each.
int TradingMinutesPerDay(const char* text);
