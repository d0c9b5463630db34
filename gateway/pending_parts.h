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
}  // namespace pending
