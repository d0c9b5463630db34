// Exports and operations whose work is not built yet. Each keeps the checks
// at the boundary (no gateway, unknown UserID) and then answers its failure
// value without doing anything.
#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "gateway/pending_parts.h"

namespace {
constexpr char kUnknownOffsetFlag = static_cast<char>(0xFF);
}  // namespace

// pending: account book strategies
int pending::clearPosition(CTraderSpi&, int, int, int) { return -1; }
int pending::clearPositionByExchangeStatus(CTraderSpi&, int, int, int) { return -1; }
int pending::clearPositionByProducts(CTraderSpi&, int, int, const char*) { return -1; }
int pending::backHand(CTraderSpi&, const char*, char, char, int) { return -1; }

extern "C" {

// pending: trading-capacity queries of the account book
QB_EXPORT char GetOffsetFlagByFilter(const char* userId, char, char, const char*) {
  return withManager<char>(0, [](Manager&) { return kUnknownOffsetFlag; });
}
QB_EXPORT void AccountInvestorOffset(const char*, char, char, const char*, double, int*, int*, int*) {}
QB_EXPORT void AccountInvestorOpenVolume(const char*, char, char, const char*, double, int*) {}
QB_EXPORT void AccountInvestorCloseVolume(const char*, char, char, const char*, int*, int*) {}

}  // extern "C"
