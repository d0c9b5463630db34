#pragma once

// Market prices as a trading session sees them: the market-data session's
// readers, which answer no price and no limit reached while the gateway
// has no market-data session. Each sets *out to 0 first.
namespace session_prices {
// Below this a price is the store's "no value" (0), never one to trade at.
constexpr double kLeastPrice = 1e-7;

bool bid(const char* instrumentId, double* out);
bool ask(const char* instrumentId, double* out);
bool marketBuy(const char* instrumentId, double* out);
bool marketSell(const char* instrumentId, double* out);
// The price a market order of the direction ('0' buy) is sent at.
bool aggressive(const char* instrumentId, char direction, double* out);
bool atUpperLimit(const char* instrumentId);
bool atLowerLimit(const char* instrumentId);
}  // namespace session_prices
