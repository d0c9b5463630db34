#pragma once
#include <string>

class CTraderSpi;
class Manager;
namespace platform {
class DynamicLibrary;
}

// Session and book operations the gateway forwards to but that are not
// built yet. Each answers its failure value and does nothing else.
namespace pending {
int clearPosition(CTraderSpi& s, int basis, int priceMode, int exchangeFilter);
int clearPositionByExchangeStatus(CTraderSpi& s, int basis, int priceMode, int exchangeFilter);
int clearPositionByProducts(CTraderSpi& s, int basis, int priceMode, const char* products);
int backHand(CTraderSpi& s, const char* instrumentId, char direction, char hedgeFlag, int mode);
void setPeriodicFundsQuery(CTraderSpi& s, bool on);
// Replaces the market-data session and connects the new one.
void loginMdSession(Manager& m, const platform::DynamicLibrary* module, const char* frontAddresses,
                    const char* userId, const char* password, const char* brokerId, const char* userProductInfo,
                    const char* flowPath);
// Replaces the market-data session without connecting; the new one or null.
void* createMdSession(Manager& m);
}  // namespace pending
