/*
 * Sends a session's password changes, bank transfers, bank balance queries and transfer serial
 * queries. Each method first needs a trading API, then refuses texts that do not fit their fields,
 * and only then fills a zeroed record from its arguments and a copy of the login answer. Password
 * and serial requests go out through sendRequest; the bank requests use tradingApi.call directly,
 * because their record also needs the trading day from the API. A ready session answers the serial
 * query from its book instead of sending it.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "books/host_message_code.h"
#include "ctp/bank_fields.h"
#include "gateway/order_request_texts.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"
#include "platform/local_time.h"
#include "platform/time.h"

namespace {
using order_texts::fits;

// "%2d%2d%2d" of the local hour, minute and second: space-padded, no
// separators (" 9 5 7" at 09:05:07).
void localTradeTime(char (&field)[9]) {
  platform::CivilTime now;
  // If the local time cannot be had, the zeroed time gives " 0 0 0" rather than indeterminate
  // numbers.
  if (!platform::toLocalTime(platform::wallSeconds(), now)) now = platform::CivilTime{};
  // Three two-digit parts make six characters, 12:34:56 becoming "123456", which leaves room in
  // the nine-byte field.
  char text[16] = {};
  std::snprintf(text, sizeof text, "%2d%2d%2d", now.hour, now.minute, now.second);
  platform::copyText(field, text);
}

// Passwords and bank texts go whole or not at all.
template <typename Field>
bool bankTextsFit(const char* bankId, const char* currencyId, const char* bankPassWord, const char* password) {
  // The members are named through Field, so the check follows the record type that will be filled.
  // Only texts from the caller are checked here; the trade code and branch are constants.
  return fits(&Field::BankID, bankId) && fits(&Field::CurrencyID, currencyId) &&
         fits(&Field::BankPassWord, bankPassWord) && fits(&Field::Password, password);
}

// A template because the transfer and the balance query use different record types that share
// these member names. The caller must have passed bankTextsFit for the same type, and afterwards
// adds the account, amount and flags itself.
template <typename Field>
void fillBankRecord(Field& f, const char* tradeCode, const char* bankId, const CThostFtdcRspUserLoginField& login,
                    const char* tradingDay, const char* currencyId, const char* bankPassWord, const char* password) {
  platform::copyText(f.TradeCode, tradeCode);
  platform::copyText(f.BankID, bankId);
  platform::copyText(f.BankBranchID, "0000");
  platform::copyText(f.BrokerID, login.BrokerID);
  // The date is the API's trading day while the time below is the local clock, so in a night
  // session the two need not describe the same calendar day.
  platform::copyText(f.TradeDate, tradingDay);
  localTradeTime(f.TradeTime);
  platform::copyText(f.BankPassWord, bankPassWord);
  platform::copyText(f.Password, password);
  platform::copyText(f.CurrencyID, currencyId);
}
}  // namespace

int CTraderSpi::ReqUserPasswordUpdate(const char* oldPassword, const char* newPassword) {
  // Checked before the texts, so without an API the answer is kNoTradingApi even when a password
  // is too long.
  if (!hasTradingApi()) return kNoTradingApi;
  if (!fits(&CThostFtdcUserPasswordUpdateField::OldPassword, oldPassword) ||
      !fits(&CThostFtdcUserPasswordUpdateField::NewPassword, newPassword))
    return -1;
  CThostFtdcUserPasswordUpdateField update{};
  // A copy, so the record is filled from one consistent answer without holding on to the book.
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  platform::copyText(update.BrokerID, login.BrokerID);
  platform::copyText(update.UserID, userId().c_str());
  platform::copyText(update.OldPassword, oldPassword);
  platform::copyText(update.NewPassword, newPassword);
  // The lambda refers to the record on this stack frame, so the record is valid only until this
  // method returns.
  return sendRequest(
      [&](CThostFtdcTraderApi* api, int number) { return api->ReqUserPasswordUpdate(&update, number); });
}

// Same path as ReqUserPasswordUpdate, but with the trading account's record type: the user ID goes
// into AccountID instead of UserID.
int CTraderSpi::ReqTradingAccountPasswordUpdate(const char* oldPassword, const char* newPassword) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!fits(&CThostFtdcTradingAccountPasswordUpdateField::OldPassword, oldPassword) ||
      !fits(&CThostFtdcTradingAccountPasswordUpdateField::NewPassword, newPassword))
    return -1;
  CThostFtdcTradingAccountPasswordUpdateField update{};
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  platform::copyText(update.BrokerID, login.BrokerID);
  platform::copyText(update.AccountID, userId().c_str());
  platform::copyText(update.OldPassword, oldPassword);
  platform::copyText(update.NewPassword, newPassword);
  return sendRequest(
      [&](CThostFtdcTraderApi* api, int number) { return api->ReqTradingAccountPasswordUpdate(&update, number); });
}

int CTraderSpi::ReqFromBankToFutureByFuture(const char* bankId, double tradeAmount, const char* currencyId,
                                            const char* bankPassWord, const char* password) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!bankTextsFit<CThostFtdcReqTransferField>(bankId, currencyId, bankPassWord, password)) return -1;
  // The login answer and user ID are copied before tradingApi.call, so the lambda reads no session
  // state except the next request number.
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  const std::string user = userId();
  // Reading the trading day and sending happen inside one call, so both use the same API object.
  return tradingApi.call([&](CThostFtdcTraderApi* api) {
    CThostFtdcReqTransferField t{};
    fillBankRecord(t, "202001", bankId, login, api->GetTradingDay(), currencyId, bankPassWord, password);
    t.SessionID = login.SessionID;
    platform::copyText(t.AccountID, user.c_str());
    platform::copyText(t.UserID, user.c_str());
    t.TradeAmount = tradeAmount;
    t.VerifyCertNoFlag = '1';
    // The number is drawn last, so a call that never runs the lambda uses none up.
    return api->ReqFromBankToFutureByFuture(&t, nextRequestId());
  });
}

int CTraderSpi::ReqFromFutureToBankByFuture(const char* bankId, double tradeAmount, const char* currencyId,
                                            const char* bankPassWord, const char* password) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!bankTextsFit<CThostFtdcReqTransferField>(bankId, currencyId, bankPassWord, password)) return -1;
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  const std::string user = userId();
  return tradingApi.call([&](CThostFtdcTraderApi* api) {
    CThostFtdcReqTransferField t{};
    // The trade code sets the direction: 202002 here moves money to the bank, 202001 above brings
    // it in.
    fillBankRecord(t, "202002", bankId, login, api->GetTradingDay(), currencyId, bankPassWord, password);
    t.SessionID = login.SessionID;
    platform::copyText(t.AccountID, user.c_str());
    t.TradeAmount = tradeAmount;
    t.VerifyCertNoFlag = '1';
    return api->ReqFromFutureToBankByFuture(&t, nextRequestId());
  });
}

int CTraderSpi::ReqQueryBankAccountMoneyByFuture(const char* bankId, const char* currencyId,
                                                 const char* bankPassWord, const char* password) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!bankTextsFit<CThostFtdcReqQueryAccountField>(bankId, currencyId, bankPassWord, password)) return -1;
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  const std::string user = userId();
  return tradingApi.call([&](CThostFtdcTraderApi* api) {
    CThostFtdcReqQueryAccountField q{};
    // The query shares the transfers' common part, with its own trade code and no amount.
    fillBankRecord(q, "204002", bankId, login, api->GetTradingDay(), currencyId, bankPassWord, password);
    platform::copyText(q.AccountID, user.c_str());
    platform::copyText(q.UserID, user.c_str());
    q.SecuPwdFlag = '1';
    return api->ReqQueryBankAccountMoneyByFuture(&q, nextRequestId());
  });
}

int CTraderSpi::ReqQryTransferSerial(const char* accountId, const char* bankId) {
  if (!hasTradingApi()) return kNoTradingApi;
  // A ready session posts what the book holds and sends nothing; accountId and bankId are used
  // only by the request further down.
  if (isReady()) {
    // Copies, posted after the book's mutex is let go: the host may ask
    // the book from inside its callback.
    std::vector<CThostFtdcTransferSerialField> serials;
    {
      std::lock_guard<std::mutex> lock(book.transferSerialsMutex);
      // Entries may be null and are skipped. The records are copied by value, so later changes to
      // the book cannot touch what is posted.
      for (const auto& entry : book.transferSerials)
        if (entry.second != nullptr) serials.push_back(*entry.second);
    }
    for (const CThostFtdcTransferSerialField& serial : serials) post(MSG_TRANSFER_SERIAL, &serial, nullptr, false);
    // The closing message carries no record and is posted even for an empty book, so the host can
    // always tell where the list ends.
    post(MSG_TRANSFER_SERIAL, nullptr, nullptr, true);
    return 0;
  }
  // Reached only while the session is not ready; texts that do not fit are refused before anything
  // is sent.
  if (!fits(&CThostFtdcQryTransferSerialField::AccountID, accountId) ||
      !fits(&CThostFtdcQryTransferSerialField::BankID, bankId))
    return -1;
  CThostFtdcQryTransferSerialField q{};
  platform::copyText(q.BrokerID, book.loginAnswerCopy().BrokerID);
  platform::copyText(q.AccountID, accountId);
  platform::copyText(q.BankID, bankId);
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqQryTransferSerial(&q, number); });
}
