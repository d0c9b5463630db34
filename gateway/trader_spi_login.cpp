/*
 * Takes a trading session from a connected front to a logged-in state. A connection leads to
 * ReqAuthenticate when an auth code is set, whose answer sends the login, or straight to
 * ReqUserLogin. The login answer then refreshes the book, the order reference counter and the
 * replay state, and resumes an unfinished query chain. Broker and user ids are read from the
 * book's login answer, so they must be there before the front connects. Callbacks share
 * loginPending, loginRequestId and loggedIn as atomics, while login texts sit behind
 * loginTextMutex.
 */
#include <cstdlib>
#include <cstring>
#include <memory>

#include "gateway/export_guard.h"
#include "books/host_message_code.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

// Returns the number before the increment, while nextOrderRef returns it after.
int CTraderSpi::nextRequestId() {
  std::lock_guard<std::mutex> lock(requestIdMutex);
  return requestId++;
}

int CTraderSpi::nextOrderRef() {
  std::lock_guard<std::mutex> lock(orderRefMutex);
  return ++orderRefCounter;
}

std::string CTraderSpi::userId() const { return book.loginAnswerCopy().UserID; }

void CTraderSpi::post(int code, const void* data, const CThostFtdcRspInfoField* rspInfo, bool isLast) {
  book.postMessage(code, rspInfo, const_cast<void*>(data), isLast);
}

void CTraderSpi::postValue(int code, std::intptr_t value, bool isLast) {
  // Loaded once, so the null check and the call use the same pointer even if another thread swaps
  // the callback.
  MsgCallBack cb = msgCallBack.load();
  if (cb == nullptr) return;
  std::string user = userId();
  postMessageValue(cb, code, value, nullptr, isLast, user.c_str());
}

// Returns 1 when an error was posted, which callers take as the signal to stop; a null rspInfo or
// ErrorID 0 counts as success and returns 0. The error goes out marked as last, whatever the
// answer's own flag says.
int CTraderSpi::reportRspError(int code, const CThostFtdcRspInfoField* rspInfo) {
  if (rspInfo == nullptr || rspInfo->ErrorID == 0) return 0;
  post(code, nullptr, rspInfo, true);
  return 1;
}

int CTraderSpi::ReqAuthenticate() {
  CThostFtdcReqAuthenticateField request{};
  {
    CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
    std::lock_guard<std::mutex> lock(loginTextMutex);
    platform::copyText(request.BrokerID, login.BrokerID);
    platform::copyText(request.UserID, login.UserID);
    platform::copyText(request.UserProductInfo, userProductInfo);
    platform::copyText(request.AuthCode, authCode);
  }
  return tradingApi.call([&](CThostFtdcTraderApi* api) { return api->ReqAuthenticate(&request, nextRequestId()); });
}

int CTraderSpi::ReqUserLogin(const char* userIdText, const char* password, const char* brokerId) {
  CThostFtdcReqUserLoginField request{};
  // A failed copy returns -1 before a request number is taken or loginPending is set, so there is
  // no wait to undo.
  if (!platform::copyText(request.BrokerID, brokerId) || !platform::copyText(request.UserID, userIdText) ||
      !platform::copyText(request.Password, password))
    return -1;
  {
    std::lock_guard<std::mutex> lock(loginTextMutex);
    platform::copyText(request.UserProductInfo, userProductInfo);
    if (oneTimePassword[0] != '\0') platform::copyText(request.OneTimePassword, oneTimePassword);
    platform::copyText(request.ClientIPAddress, clientIpAddress);
    platform::copyText(request.MacAddress, macAddress);
  }
  // Replaces the address fields copied above with the gateway's own when a manager exists;
  // otherwise the session's texts stay.
  if (useLocalAddress.load()) {
    // Another account's login may be filling the address right now.
    if (std::shared_ptr<Manager> manager = Manager::current())
      manager->copyLocalAddress(request.ClientIPAddress, request.MacAddress);
  }
  int result = tradingApi.call([&](CThostFtdcTraderApi* api) {
    // The answer may come on the library's thread before the call returns:
    // mark the wait first and take it back when the request is refused.
    int number = nextRequestId();
    // Example: login 7 is in flight and login 8 is refused. The number goes back to 7 and
    // loginPending stays true, so the answer to 7 still counts as the session's own. The
    // compare-exchange below leaves the number alone if another login has replaced 8 meanwhile.
    int previousNumber = loginRequestId.exchange(number);
    bool wasPending = loginPending.exchange(true);
    int sent = api->ReqUserLogin(&request, number);
    if (sent != 0) {
      // No answer comes for a refused request; one still in flight keeps its number.
      loginRequestId.compare_exchange_strong(number, previousNumber);
      if (!wasPending) loginPending.store(false);
    }
    return sent;
  });
  std::memset(request.Password, 0, sizeof(request.Password));
  return result;
}

void CTraderSpi::OnFrontConnected() {
  guardedVoid([&] {
    disconnected.store(false);
    post(MSG_FRONT_CONNECTED, nullptr, nullptr, true);
    bool authenticate;
    // A copy lets the lock go before ReqUserLogin, which takes loginTextMutex itself; std::mutex
    // cannot be locked twice by one thread.
    char password[sizeof(loginPassword)];
    {
      std::lock_guard<std::mutex> lock(loginTextMutex);
      authenticate = authCode[0] != '\0';
      std::memcpy(password, loginPassword, sizeof(password));
    }
    if (authenticate) {
      // The login is sent later, from OnRspAuthenticate.
      ReqAuthenticate();
    } else {
      CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
      ReqUserLogin(login.UserID, password, login.BrokerID);
    }
    std::memset(password, 0, sizeof(password));
    log.line("%s", log_text::kFrontConnected);
  });
}

void CTraderSpi::OnFrontDisconnected(int nReason) {
  guardedVoid([&] {
    replay.arm();
    disconnected.store(true);
    postValue(MSG_FRONT_DISCONNECTED, nReason, true);
    loggedIn.store(false);
    // No answer comes for a login sent before the link dropped.
    loginPending.store(false);
    reloginTries.store(0);
    log.line("%s", log_text::kFrontDisconnected);
  });
}

void CTraderSpi::OnHeartBeatWarning(int nTimeLapse) {
  guardedVoid([&] { postValue(MSG_HEARTBEAT_WARNING, nTimeLapse, true); });
}

void CTraderSpi::OnRspAuthenticate(CThostFtdcRspAuthenticateField*, CThostFtdcRspInfoField* rspInfo, int,
                                   bool isLast) {
  guardedVoid([&] {
    // A refused authentication reaches the host as a login failure, and no login is sent.
    if (rspInfo != nullptr && rspInfo->ErrorID != 0) {
      post(MSG_LOGIN, nullptr, rspInfo, isLast);
      return;
    }
    char password[sizeof(loginPassword)];
    {
      std::lock_guard<std::mutex> lock(loginTextMutex);
      std::memcpy(password, loginPassword, sizeof(password));
    }
    CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
    ReqUserLogin(login.UserID, password, login.BrokerID);
    std::memset(password, 0, sizeof(password));
  });
}

void CTraderSpi::OnRspUserLogin(CThostFtdcRspUserLoginField* answer, CThostFtdcRspInfoField* rspInfo,
                                int number, bool isLast) {
  guardedVoid([&] {
    // Answers to other request numbers still update the book below, but do not end the wait or
    // mark the session logged in.
    const bool ownRequest = number == loginRequestId.load();
    // Every answer to the login request ends its wait, so the re-login
    // worker may try again after a refusal.
    if (ownRequest) loginPending.store(false);
    if (answer == nullptr) {
      if (isLast) post(MSG_LOGIN, nullptr, rspInfo, isLast);
      return;
    }
    if (reportRspError(MSG_LOGIN, rspInfo) != 0) return;
    reloginPasses.store(0);

    CThostFtdcRspUserLoginField copy = *answer;
    // strcmp below needs a terminated string.
    copy.TradingDay[sizeof(copy.TradingDay) - 1] = '\0';
    // A flow of another trading day never holds the remembered records.
    if (replayTradingDay[0] != '\0' && std::strcmp(replayTradingDay, copy.TradingDay) != 0) replay.reset();
    platform::copyText(replayTradingDay, copy.TradingDay);
    book.setLoginAnswer(copy);
    CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
    if (FuturesExtensionApi* extension = extensionApi.load()) {
      extension->RegisterSpi(login.UserID, static_cast<IQBFuturesTraderSpiEx*>(this));
      extension->Start();
    }

    {
      char* end = nullptr;
      // Text without digits counts as 0. With MaxOrderRef "41" the counter becomes 42, and as
      // nextOrderRef increments first, the next order gets 43.
      long maxRef = std::strtol(login.MaxOrderRef, &end, 10);
      if (end == login.MaxOrderRef) maxRef = 0;
      std::lock_guard<std::mutex> lock(orderRefMutex);
      orderRefCounter = static_cast<int>(maxRef) + 1;
    }
    if (ownRequest) {
      log.line(log_text::kLoginSucceeded, login.UserID);
      loggedIn.store(true);
      std::lock_guard<std::mutex> lock(clearingOrderKeysMutex);
      clearingOrderKeys.clear();
    }
    std::shared_ptr<Manager> manager = Manager::current();
    if (manager) manager->setHostTradingDay(login.TradingDay);
    // Released before runQueryStep, whose retries can wait for a long time.
    manager.reset();
    const int step = queryStep.load();
    // Resumes one step before the stored one: with queryStep at 3, step 2 is sent again. Once
    // ready is set, a new login does not restart the chain. Passing false keeps the RESUME_QUERY
    // replay key.
    if (!ready.load() && step > 0) runQueryStep(login.UserID, step - 1, false);
    post(MSG_LOGIN, book.loginAnswerRecord(), nullptr, isLast);
  });
}

void CTraderSpi::OnRspUserLogout(CThostFtdcUserLogoutField*, CThostFtdcRspInfoField*, int, bool isLast) {
  guardedVoid([&] {
    // The host gets MSG_LOGIN without a record here, unlike after a successful login.
    loggedIn.store(false);
    post(MSG_LOGIN, nullptr, nullptr, isLast);
  });
}
