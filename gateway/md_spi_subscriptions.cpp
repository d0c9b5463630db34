#include <cstring>

#include "books/combination_id.h"
#include "books/host_message_code.h"
#include "books/market_combination.h"
#include "books/market_data_store.h"
#include "ctp/market_data_fields.h"
#include "gateway/manager.h"
#include "gateway/md_spi.h"
#include "platform/fixed_text.h"
#include "platform/time.h"

namespace {
constexpr std::size_t kIdField = sizeof(CThostFtdcSpecificInstrumentField::InstrumentID);

// The items of a ";" list, at most `count` of them; an empty item or one
// too wide for an InstrumentID ends the list (it is never sent cut).
std::vector<std::string> parseIds(const char* ids, int count) {
  std::vector<std::string> items;
  if (ids == nullptr) return items;
  const char* p = ids;
  while (static_cast<int>(items.size()) < count) {
    const char* end = std::strchr(p, ';');
    const std::size_t n = end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p);
    if (n == 0 || n >= kIdField) break;
    items.emplace_back(p, n);
    if (end == nullptr) break;
    p = end + 1;
  }
  return items;
}

bool succeeded(const CThostFtdcRspInfoField* rspInfo) { return rspInfo == nullptr || rspInfo->ErrorID == 0; }

// The interface takes an array of writable texts.
template <typename Call>
int sendList(const std::vector<std::string>& ids, Call call) {
  std::vector<std::vector<char>> texts;
  std::vector<char*> pointers;
  texts.reserve(ids.size());
  for (const std::string& id : ids) {
    texts.emplace_back(id.begin(), id.end());
    texts.back().push_back('\0');
    pointers.push_back(texts.back().data());
  }
  return call(pointers.data(), static_cast<int>(pointers.size()));
}
}  // namespace

int CMDSpi::SubscribeMarketData(char* ids, int count) {
  CThostFtdcMdApi* a = api.load();
  if (a == nullptr || count < 1) return -8888;
  std::vector<std::string> toSend;
  {
    std::lock_guard<std::mutex> lock(subscriptionMutex);
    auto addNew = [&](const std::string& id) {
      if (hostSubscriptions.count(id) != 0 || bookSubscriptions.count(id) != 0) return;
      hostSubscriptions.insert(id);
      toSend.push_back(id);
      combinations.registerCombination(id.c_str());
    };
    for (const std::string& id : parseIds(ids, count)) {
      addNew(id);
      char leg1[31] = {};
      char leg2[31] = {};
      if (!splitCombinationId(id.c_str(), leg1, leg2)) continue;
      // The combination has a record from now on, priced from its legs.
      if (store.findMarketData(id.c_str()) == nullptr) {
        CThostFtdcDepthMarketDataField empty{};
        platform::copyText(empty.InstrumentID, id.c_str());
        store.storeCombinationMarketData(&empty);
      }
      addNew(leg1);
      addNew(leg2);
    }
  }
  if (toSend.empty()) return 0;
  // Rate queries first for what was just subscribed; sessions are asked
  // outside the subscription mutex.
  if (std::shared_ptr<Manager> m = Manager::current())
    for (const std::string& id : toSend) m->prioritizeRateQueryAll(id.c_str());
  return sendList(toSend, [a](char** list, int n) { return a->SubscribeMarketData(list, n); });
}

int CMDSpi::UnSubscribeMarketData(char* ids, int count) {
  CThostFtdcMdApi* a = api.load();
  if (a == nullptr || count < 1) return -8888;
  std::vector<std::string> toSend;
  {
    std::lock_guard<std::mutex> lock(subscriptionMutex);
    for (const std::string& id : parseIds(ids, count)) {
      if (bookSubscriptions.count(id) != 0) continue;  // the books still need it
      if (hostSubscriptions.erase(id) != 0) toSend.push_back(id);
      combinations.unregisterCombination(id.c_str());
    }
  }
  if (toSend.empty()) return 0;
  return sendList(toSend, [a](char** list, int n) { return a->UnSubscribeMarketData(list, n); });
}

bool CMDSpi::subscribeForBook(const char* instrumentId) {
  CThostFtdcMdApi* a = api.load();
  if (a == nullptr || instrumentId == nullptr || instrumentId[0] == '\0' || !platform::fitsText<kIdField>(instrumentId))
    return false;
  {
    std::lock_guard<std::mutex> lock(subscriptionMutex);
    if (!bookSubscriptions.insert(instrumentId).second) return false;
    if (hostSubscriptions.erase(instrumentId) != 0) return false;  // already subscribed
  }
  sendList({instrumentId}, [a](char** list, int n) { return a->SubscribeMarketData(list, n); });
  return true;
}

void CMDSpi::resubscribeAll() {
  CThostFtdcMdApi* a = api.load();
  if (a == nullptr) return;
  std::vector<std::string> all;
  {
    std::lock_guard<std::mutex> lock(subscriptionMutex);
    all.assign(hostSubscriptions.begin(), hostSubscriptions.end());
    all.insert(all.end(), bookSubscriptions.begin(), bookSubscriptions.end());
  }
  if (all.empty()) return;
  auto send = [&] { return sendList(all, [a](char** list, int n) { return a->SubscribeMarketData(list, n); }); };
  // -1 means the front is gone: the next login subscribes again. Other
  // refusals (too many requests) pass, so they are repeated.
  int result = send();
  while (result != 0 && result != -1 && platform::sleepMsUnless(1000, closing)) result = send();
}

void CMDSpi::OnRspSubMarketData(CThostFtdcSpecificInstrumentField*, CThostFtdcRspInfoField* rspInfo, int, bool) {
  enterCallback();
  post(MSG_MD_SUBSCRIBE, 0, succeeded(rspInfo) ? 1 : 0);
}

void CMDSpi::OnRspUnSubMarketData(CThostFtdcSpecificInstrumentField*, CThostFtdcRspInfoField* rspInfo, int, bool) {
  enterCallback();
  post(MSG_MD_SUBSCRIBE, 1, succeeded(rspInfo) ? 1 : 0);
}
