#pragma once

// The price questions of the market-data session, answered from the pushed
// book of the market-data store and the instrument book. Each sets *out
// to 0 first (out may be null) and answers false when there is no usable
// price.
namespace market_prices {
bool getBidPrice(const char* instrumentId, double* out);
bool getAskPrice(const char* instrumentId, double* out);
bool getPreSettlementPrice(const char* instrumentId, double* out);
bool getLastPrice(const char* instrumentId, double* out);
bool getAveragePrice(const char* instrumentId, double* out);
// The price a market order is sent at: a tick inside the limit on the
// exchanges that have limits, else 40 ticks (20 for "ES") beyond the best
// price on the other side, kept inside a usable limit.
bool getMarketBuyPrice(const char* instrumentId, double* out);
bool getMarketSellPrice(const char* instrumentId, double* out);
// At the limit: last price on it, or nothing left on the other side. An
// empty id answers true; unusable limits or no record answer false.
bool isAtUpperLimit(const char* instrumentId);
bool isAtLowerLimit(const char* instrumentId);

// The gateway has a market-data session: the account books treat every
// price as absent without one. Set by the gateway as sessions come and go.
void setSessionPresent(bool present);
bool sessionPresent();
}  // namespace market_prices
