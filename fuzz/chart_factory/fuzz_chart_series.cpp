// Session texts and record batches from the host, any bytes: a session text
// up to the first NUL, then a unit byte, then 56-byte records.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "chart/factory/factory_exports.h"
#include "chart/types/market_data.h"
#include "chart/types/period_unit.h"
#include "platform/local_time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool pinned = (platform::setLocalZone("CST-8"), true);
  (void)pinned;
  const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  if (nul == nullptr) return 0;
  std::string sessions(reinterpret_cast<const char*>(data), static_cast<size_t>(nul - data));
  size_t rest = size - static_cast<size_t>(nul - data) - 1;
  const uint8_t* p = nul + 1;
  int unit = rest > 0 ? p[0] % 9 : UNIT_MINUTE;
  if (rest > 0) {
    ++p;
    --rest;
  }
  std::vector<QBMarketData> records(rest / sizeof(QBMarketData));
  if (!records.empty()) std::memcpy(records.data(), p, records.size() * sizeof(QBMarketData));

  CQBFactory* f = QBFactoryCreate("fuzz", 1 + (unit % 3), unit);
  QBFactorySetOpenCloseTime(f, sessions.c_str(), "CME");
  QBFactoryUpdateMarketData(f, records.data(), static_cast<int>(records.size()), unit);
  for (const QBMarketData& r : records) QBFactoryUpdateMarketData(f, &r, 1, UNIT_MINUTE);
  QBSetFactoryPreiodUnit(f, 2, (unit + 1) % 9);
  QBFactoryUpdateMarketData(f, records.data(), static_cast<int>(records.size()), (unit + 1) % 9);
  QBFactoryDestory(f);
  // Series live on in the store by design; every unit this input fed is
  // cleared, so each input starts from an empty store and a crash found
  // replays from its input alone.
  for (int u = 0; u < 9; ++u) QBFactoryClearMarketData("fuzz", u);
  return 0;
}
