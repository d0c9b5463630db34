// Password changes: the login password the session logs in with again,
// and the trading account's password, which logins do not use.
#include <cstring>

#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

void CTraderSpi::OnRspUserPasswordUpdate(CThostFtdcUserPasswordUpdateField* update, CThostFtdcRspInfoField* rspInfo,
                                         int, bool) {
  guardedVoid([&] {
    if (update == nullptr) {
      post(MSG_USER_PASSWORD_UPDATE, nullptr, rspInfo, true);
      return;
    }
    if (reportRspError(MSG_USER_PASSWORD_UPDATE, rspInfo) != 0) return;
    // The host is shown the password as the session keeps it; a login call
    // may change the kept one meanwhile, so it reads a copy, and nothing
    // of it is logged.
    char shown[sizeof(loginPassword)];
    {
      std::lock_guard<std::mutex> lock(loginTextMutex);
      platform::copyField(loginPassword, update->NewPassword);
      std::memcpy(shown, loginPassword, sizeof shown);
    }
    post(MSG_USER_PASSWORD_UPDATE, shown, nullptr, true);
    volatile char* wipe = shown;
    for (std::size_t i = 0; i < sizeof shown; ++i) wipe[i] = 0;
  });
}

void CTraderSpi::OnRspTradingAccountPasswordUpdate(CThostFtdcTradingAccountPasswordUpdateField* update,
                                                   CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    if (update == nullptr) {
      if (isLast) post(MSG_ACCOUNT_PASSWORD_UPDATE, nullptr, rspInfo, isLast);
      return;
    }
    if (reportRspError(MSG_ACCOUNT_PASSWORD_UPDATE, rspInfo) != 0) return;
    post(MSG_ACCOUNT_PASSWORD_UPDATE, update, nullptr, isLast);
  });
}
