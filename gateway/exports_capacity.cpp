#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

// The book questions the host asks before an order: answered by the
// account's book alone. An unknown account leaves the outputs untouched.
namespace {
constexpr char kUnknownOffsetFlag = static_cast<char>(0xFF);
}  // namespace

extern "C" {

QB_EXPORT char GetOffsetFlagByFilter(const char* userId, char hedgeFlag, char direction, const char* instrumentId) {
  return withManager<char>(0, [&](Manager& m) {
    CTraderSpi* s = m.getTrader(userId);
    if (s == nullptr) return kUnknownOffsetFlag;
    return s->getBook().GetOffsetFlagByFilter(hedgeFlag, direction, instrumentId);
  });
}

QB_EXPORT void AccountInvestorOffset(const char* userId, char hedgeFlag, char direction, const char* instrumentId,
                                     double price, int* maxOpen, int* closeToday, int* close) {
  onSession(userId, [&](CTraderSpi& s) {
    s.getBook().AccountInvestorOffset(hedgeFlag, direction, instrumentId, maxOpen, closeToday, close, price);
    return 0;
  });
}

QB_EXPORT void AccountInvestorOpenVolume(const char* userId, char hedgeFlag, char direction,
                                         const char* instrumentId, double price, int* maxOpen) {
  onSession(userId, [&](CTraderSpi& s) {
    s.getBook().AccountInvestorOpenVolume(hedgeFlag, direction, instrumentId, maxOpen, price);
    return 0;
  });
}

QB_EXPORT void AccountInvestorCloseVolume(const char* userId, char hedgeFlag, char direction,
                                          const char* instrumentId, int* closeToday, int* close) {
  onSession(userId, [&](CTraderSpi& s) {
    s.getBook().AccountInvestorCloseVolume(hedgeFlag, direction, instrumentId, closeToday, close);
    return 0;
  });
}

}  // extern "C"
