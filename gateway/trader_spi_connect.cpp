#include <string>

#include "gateway/split_first.h"
#include "gateway/trader_spi.h"
#include "gateway/user_id.h"
#include "platform/dynamic_library.h"
#include "platform/fixed_text.h"

namespace {
// Host texts for fixed fields are refused when they do not fit, never cut.
template <std::size_t N>
bool fits(const char (&)[N], const char* text) {
  return platform::fitsText<N>(text);
}
}  // namespace

int CTraderSpi::connectTrader(const platform::DynamicLibrary* module, const char* flowPath,
                              const char* frontAddresses, const char* userId, const char* password,
                              const char* brokerId, const char* userProductInfoText, const char* authCodeText) {
  return connectSession(module, flowPath, frontAddresses, userId, password, brokerId, userProductInfoText,
                        authCodeText, nullptr);
}

int CTraderSpi::connectTraderAuth(const platform::DynamicLibrary* module, const char* flowPath,
                                  const char* frontAddresses, const char* userId, const char* password,
                                  const char* brokerId, const char* userProductInfoText, const char* authCodeText,
                                  const char* oneTimePasswordText, const char* clientIpAddressText,
                                  const char* macAddressText) {
  const AuthTexts texts{oneTimePasswordText, clientIpAddressText, macAddressText};
  return connectSession(module, flowPath, frontAddresses, userId, password, brokerId, userProductInfoText,
                        authCodeText, &texts);
}

int CTraderSpi::connectSession(const platform::DynamicLibrary* module, const char* flowPath,
                               const char* frontAddresses, const char* userId, const char* password,
                               const char* brokerId, const char* userProductInfoText, const char* authCodeText,
                               const AuthTexts* auth) {
  const char* oneTimePasswordText = auth != nullptr ? auth->oneTimePassword : nullptr;
  const char* clientIpAddressText = auth != nullptr ? auth->clientIpAddress : nullptr;
  const char* macAddressText = auth != nullptr ? auth->macAddress : nullptr;
  if (module == nullptr) return -1;
  CThostFtdcRspUserLoginField widths{};
  if (!fits(userProductInfo, userProductInfoText) || !fits(authCode, authCodeText) ||
      !fits(oneTimePassword, oneTimePasswordText) || !fits(clientIpAddress, clientIpAddressText) ||
      !fits(macAddress, macAddressText) || !fits(loginPassword, password) || !fits(widths.BrokerID, brokerId) ||
      !fits(widths.UserID, userId))
    return -1;
  {
    std::lock_guard<std::mutex> lock(loginTextMutex);
    platform::copyText(userProductInfo, userProductInfoText);
    platform::copyText(authCode, authCodeText);
    // The authenticated call keeps its three texts, a null one as empty;
    // the plain call leaves them as they were.
    if (auth != nullptr) {
      platform::copyText(oneTimePassword, oneTimePasswordText);
      platform::copyText(clientIpAddress, clientIpAddressText);
      platform::copyText(macAddress, macAddressText);
    }
  }
  auto keepIdentity = [&] {
    book.setLoginIdentity(userId, brokerId);
    std::lock_guard<std::mutex> lock(loginTextMutex);
    platform::copyText(loginPassword, password);
  };

  if (tradingApi.present()) {
    if (userId == nullptr) return -1;
    keepIdentity();
    return ReqUserLogin(userId, password, brokerId);
  }

  auto factory = module->function<CreateFtdcTraderApiFn>(kCreateFtdcTraderApiName);
  if (factory == nullptr) return -1;
  CThostFtdcTraderApi* api = factory(flowPath != nullptr ? flowPath : "");
  if (api == nullptr) return -1;
  api->RegisterSpi(this);
  if (!tradingApi.install(api)) {
    api->Release();  // another connect won the race; its object stays
    return -1;
  }
  if (auto createExtension = module->function<CreateTraderApiExFn>(kCreateTraderApiExName))
    extensionApi.store(createExtension(flowPath != nullptr ? flowPath : ""));
  // Restart mode: the front replays the whole trading day after every
  // connection, and the resume points drop what was delivered before.
  api->SubscribePrivateTopic(THOST_TERT_RESTART);
  api->SubscribePublicTopic(THOST_TERT_RESTART);

  if (!isValidUserId(userId)) return -1;  // the interface object stays
  keepIdentity();
  book.setStatisticsAccount();

  return tradingApi.call([&](CThostFtdcTraderApi* live) {
    forEachListItem(frontAddresses, [&](const char* front) {
      std::string address(front);
      live->RegisterFront(&address[0]);
    });
    live->Init();
    return 0;
  });
}
