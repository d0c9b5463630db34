#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "books/instrument_book.h"

extern "C" {

QB_EXPORT int isForwardInstrument(const char* instrumentId) {
  return withManager(-1, [&](Manager&) {
    if (instrumentId == nullptr) return -1;
    return getDataInstrument().isForwardInstrument(instrumentId) ? 1 : 0;
  });
}

QB_EXPORT const char* getProductNearInstrument(const char* productId) {
  return withManager<const char*>("", [&](Manager&) -> const char* {
    return productId != nullptr ? getDataInstrument().getProductNearInstrument(productId) : "";
  });
}

}  // extern "C"
