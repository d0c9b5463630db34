// Arbitrary file contents are loaded, written out again and read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "books/rate_manager.h"

// Any bytes must pass through loading, writing and lookup; the run has no expected result beyond
// not crashing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RateManager store;
  store.loadRateText(reinterpret_cast<const char*>(data), size);
  const std::string text = store.rateFileText();
  RateManager again;
  // A fresh store parses the first one's output, so the loader also meets text in the writer's own
  // form.
  again.loadRateText(text.data(), text.size());
  CThostFtdcInstrumentMarginRateField margin;
  CThostFtdcInstrumentCommissionRateField commission;
  again.getMarginRate("8001", "rb1805", '1', &margin);
  again.getCommissionRate("8001", "rb1805", &commission);
  return 0;
}
