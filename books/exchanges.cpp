/*
 * Classifies exchanges by exact, case-sensitive ExchangeID text; a null ID counts as no known
 * exchange.
 */
#include "books/exchanges.h"

#include <cstring>

bool isTodayPositionExchange(const char* exchangeId) {
  return exchangeId != nullptr && (std::strcmp(exchangeId, "SHFE") == 0 || std::strcmp(exchangeId, "INE") == 0);
}

int exchangeNumber(const char* exchangeId) {
  if (exchangeId == nullptr) return 0;
  static const char* const kExchanges[] = {"SHFE", "CZCE", "DCE", "CFFEX", "INE"};
  // The number is the table index plus one, so the order of the entries must not change.
  for (int i = 0; i < 5; ++i)
    if (std::strcmp(exchangeId, kExchanges[i]) == 0) return i + 1;
  return 0;
}
