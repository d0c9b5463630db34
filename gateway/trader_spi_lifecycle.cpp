#include "gateway/trader_spi.h"

CTraderSpi::CTraderSpi() {}

// The interface object is released by retire(), never here.
CTraderSpi::~CTraderSpi() {}

void CTraderSpi::retire() {
  CThostFtdcTraderApi* api = nullptr;
  {
    auto lock = lockForLogin();
    retired.store(true);
    api = tradingApi.detach();
  }
  // Outside the login lock: Release joins the library's callback thread.
  if (api != nullptr) api->Release();
  // No login answer registers it again after the release.
  stopExtension();
  // A removed account's session stays for the gateway's life; its file
  // must not.
  log.close();
}
