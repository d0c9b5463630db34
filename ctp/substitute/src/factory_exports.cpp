// Entry points of the substitute library file. The interface factories are
// exported under their decorated names (exports.txt); "createTraderApiEx"
// keeps its plain name.
#include "ctp/md_api.h"
#include "ctp/operator_extension.h"
#include "ctp/trader_api.h"
#include "extension_impl.h"
#include "md_api_impl.h"
#include "platform/export.h"
#include "trader_api_impl.h"

using qbsub::Front;

extern "C" QB_EXPORT CThostFtdcTraderApi* qbsubCreateTraderApi(const char* flowPath) {
  try {
    return new qbsub::TraderApiImpl(flowPath);
  } catch (...) {
    return nullptr;
  }
}

extern "C" QB_EXPORT CThostFtdcMdApi* qbsubCreateMdApi(const char* /*flowPath*/, bool /*udp*/, bool /*multicast*/) {
  try {
    return new qbsub::MdApiImpl();
  } catch (...) {
    return nullptr;
  }
}

extern "C" QB_EXPORT FuturesExtensionApi* createTraderApiEx(const char* /*flowPath*/) {
  try {
    Front& front = Front::instance();
    std::lock_guard<std::mutex> lock(front.mutex);
    front.sessionExts.push_back(new qbsub::SessionExtImpl());
    return front.sessionExts.back();
  } catch (...) {
    return nullptr;
  }
}

extern "C" QB_EXPORT QBDealHubEx* qbsubCreateDealHubEx() {
  try {
    Front& front = Front::instance();
    std::lock_guard<std::mutex> lock(front.mutex);
    if (!front.hubAvailable) return nullptr;
    if (front.hub == nullptr) front.hub = new qbsub::HubImpl();
    return front.hub;
  } catch (...) {
    return nullptr;
  }
}

// 1 when the extension object was destroyed; the test may make it refuse.
extern "C" QB_EXPORT int qbsubDestroyDealHubEx() {
  try {
    Front& front = Front::instance();
    qbsub::HubImpl* hub = nullptr;
    int result = 0;
    {
      std::lock_guard<std::mutex> lock(front.mutex);
      result = front.hub != nullptr ? front.hubDestroyResult : 0;
      front.record(QBSUB_HUB_SLOT0 + 24, 0, result, std::string(), nullptr, 0);
      if (result == 1) std::swap(hub, front.hub);
    }
    if (hub != nullptr) hub->destroy();  // joins its thread outside the front's lock
    return result;
  } catch (...) {
    return -1;
  }
}
