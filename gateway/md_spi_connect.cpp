#include "books/host_message_code.h"
#include "books/market_combination.h"
#include "books/market_data_store.h"
#include "gateway/md_spi.h"
#include "gateway/split_first.h"
#include "platform/dynamic_library.h"
#include "platform/fixed_text.h"
#include "platform/time.h"

namespace {
bool succeeded(const CThostFtdcRspInfoField* rspInfo) { return rspInfo == nullptr || rspInfo->ErrorID == 0; }
}  // namespace

CMDSpi::CMDSpi() : store(getMarketDataStore()), combinations(getMarketCombination()) {}

CMDSpi::~CMDSpi() {
  closing.set();
  if (CThostFtdcMdApi* a = api.exchange(nullptr)) a->Release();
}

bool CMDSpi::onCallbackThread() const { return callbackThread.load() == std::this_thread::get_id(); }

void CMDSpi::enterCallback() { callbackThread.store(std::this_thread::get_id()); }

void CMDSpi::post(int code, std::intptr_t a, std::intptr_t b) { postMdMessage(msgCallBack.load(), code, a, b); }

int CMDSpi::connectMd(const platform::DynamicLibrary* module, const char* frontAddresses, const char* userId,
                      const char* password_, const char* brokerId, const char* userProductInfo_,
                      const char* flowPath) {
  if (module == nullptr) return -1;
  // A cut UserID, BrokerID or password would log in as somebody else.
  if (!platform::fitsText<sizeof UserID>(userId) || !platform::fitsText<sizeof BrokerID>(brokerId) ||
      !platform::fitsText<sizeof password>(password_))
    return -1;
  if (api.load() == nullptr) {
    auto create = module->function<CreateFtdcMdApiFn>(kCreateFtdcMdApiName);
    if (create == nullptr) return -1;
    CThostFtdcMdApi* created = create(flowPath != nullptr ? flowPath : "", false, false);
    if (created == nullptr) return -1;
    created->RegisterSpi(this);
    api.store(created);
  }
  platform::copyText(userProductInfo, userProductInfo_);
  CThostFtdcMdApi* a = api.load();
  forEachListItem(frontAddresses, [a](const char* front) {
    char address[kListItemSize] = {};
    platform::copyText(address, front);
    a->RegisterFront(address);
  });
  platform::copyText(UserID, userId);
  platform::copyText(BrokerID, brokerId);
  platform::copyText(password, password_);
  a->Init();
  return 0;
}

int CMDSpi::loginMd(const char* userId, const char* password_, const char* brokerId) {
  CThostFtdcMdApi* a = api.load();
  if (a == nullptr) return -8888;
  CThostFtdcReqUserLoginField request{};
  platform::copyText(request.UserID, userId);
  platform::copyText(request.Password, password_);
  platform::copyText(request.BrokerID, brokerId);
  platform::copyText(request.UserProductInfo, userProductInfo);
  int number = 0;
  {
    std::lock_guard<std::mutex> lock(requestMutex);
    number = requestCounter++;
  }
  return a->ReqUserLogin(&request, number);
}

void CMDSpi::OnFrontConnected() {
  enterCallback();
  post(MSG_MD_FRONT_CONNECTED, 1, 1);
  loginMd(UserID, password, BrokerID);
}

void CMDSpi::OnFrontDisconnected(int) {
  enterCallback();
  post(MSG_MD_FRONT_DISCONNECTED, 1, 1);
}

void CMDSpi::OnRspUserLogin(CThostFtdcRspUserLoginField*, CThostFtdcRspInfoField* rspInfo, int, bool) {
  enterCallback();
  // The front needs a moment after the answer before it takes
  // subscriptions. A session that is let go meanwhile reports nothing more.
  if (!platform::sleepMsUnless(2000, closing) || !platform::sleepMsUnless(2000, closing)) return;
  if (!succeeded(rspInfo)) {
    post(MSG_MD_LOGIN, 1, 0);
    return;
  }
  isLogined.store(true);
  post(MSG_MD_LOGIN, 1, 1);
  resubscribeAll();
}

void CMDSpi::OnRspUserLogout(CThostFtdcUserLogoutField*, CThostFtdcRspInfoField* rspInfo, int, bool) {
  enterCallback();
  post(MSG_MD_LOGIN, 0, succeeded(rspInfo) ? 1 : 0);
}
