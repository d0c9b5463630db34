#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"

extern "C" {

QB_EXPORT int ClearPosition(const char* userId, int basis, int priceMode, int exchangeFilter) {
  return withManager(-1, [&](Manager& m) { return m.ClearPosition(userId, basis, priceMode, exchangeFilter); });
}

QB_EXPORT int ClearPositionByExchangeStatus(const char* userId, int basis, int priceMode, int exchangeFilter) {
  return withManager(-1, [&](Manager& m) {
    return m.ClearPositionByExchangeStatus(userId, basis, priceMode, exchangeFilter);
  });
}

QB_EXPORT int ClearPositionByProducts(const char* userId, int basis, int priceMode, const char* products) {
  return withManager(-1, [&](Manager& m) { return m.ClearPositionByProducts(userId, basis, priceMode, products); });
}

QB_EXPORT int BackHand(const char* userIds, const char* instrumentId, int direction, int hedgeFlag, int mode) {
  return withManager(-1, [&](Manager& m) { return m.BackHand(userIds, instrumentId, direction, hedgeFlag, mode); });
}

}  // extern "C"
