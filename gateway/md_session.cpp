#include <thread>

#include "books/market_prices.h"
#include "books/market_subscription.h"
#include "gateway/manager.h"
#include "gateway/md_spi.h"

namespace {
// A session let go on its own callback thread (the host replaced it from
// inside a market-data message) cannot join that thread: another thread
// releases it once the callback has returned.
void destroyMdSession(CMDSpi* session) {
  if (session == nullptr) return;
  session->close();
  if (session->onCallbackThread())
    std::thread([session] { delete session; }).detach();
  else
    delete session;
}

std::shared_ptr<CMDSpi> newMdSession() { return std::shared_ptr<CMDSpi>(new CMDSpi(), destroyMdSession); }

// The books' way to the current session's subscriptions.
bool subscribeCurrentForBook(const char* instrumentId) {
  std::shared_ptr<Manager> m = Manager::current();
  std::shared_ptr<CMDSpi> s = m ? m->mdSession() : nullptr;
  return s && s->subscribeForBook(instrumentId);
}
}  // namespace

std::shared_ptr<CMDSpi> Manager::mdSession() {
  std::lock_guard<std::mutex> lock(mdSpiMutex);
  return mdSpi;
}

bool Manager::replaceMdSession(std::shared_ptr<CMDSpi> next) {
  std::shared_ptr<CMDSpi> old;
  bool published = false;
  {
    std::lock_guard<std::mutex> lock(mdSpiMutex);
    old = std::move(mdSpi);
    if (!mdClosed && next) {
      mdSpi = std::move(next);
      published = true;
    }
    market_prices::setSessionPresent(mdSpi != nullptr);
  }
  // Outside the mutex: the release joins the library's thread, whose
  // handlers may ask for the session.
  if (old) old->close();
  old.reset();
  return published;
}

void Manager::ReqUserLoginMD(const platform::DynamicLibrary* module, const char* frontAddresses, const char* userId,
                             const char* password, const char* brokerId, const char* userProductInfo,
                             const char* flowPath) {
  std::lock_guard<std::mutex> replacing(mdReplaceMutex);
  replaceMdSession(nullptr);  // the old session goes first
  std::shared_ptr<CMDSpi> session = newMdSession();
  session->setMsgCallBack(msgCallBack.load());
  market_subscription::install(subscribeCurrentForBook);
  if (replaceMdSession(session))
    session->connectMd(module, frontAddresses, userId, password, brokerId, userProductInfo, flowPath);
}

CMDSpi* Manager::CreateMDSpi() {
  std::lock_guard<std::mutex> replacing(mdReplaceMutex);
  replaceMdSession(nullptr);
  std::shared_ptr<CMDSpi> session = newMdSession();
  market_subscription::install(subscribeCurrentForBook);
  return replaceMdSession(session) ? session.get() : nullptr;
}

void Manager::releaseMdSession() {
  {
    std::lock_guard<std::mutex> lock(mdSpiMutex);
    mdClosed = true;
  }
  std::lock_guard<std::mutex> replacing(mdReplaceMutex);
  replaceMdSession(nullptr);
}

void Manager::giveMdSessionCallBack(MsgCallBack cb) {
  if (std::shared_ptr<CMDSpi> s = mdSession()) s->setMsgCallBack(cb);
}
