// Bank transfers started by the account and the bank balance query. A
// transfer the front accepts changes the account's funds and is answered
// by its push alone; a refused one gets the error answer and the push with
// the error. Passwords of the requests are never shown anywhere.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "ctp/account_fields.h"
#include "platform/fixed_text.h"
#include "text_fields.h"
#include "trader_api_impl.h"

namespace qbsub {

namespace {

constexpr int kBadAmount = 1;
constexpr int kNoFunds = 31;

// The front never hands a password back: answers and pushes are kept in
// the flow and reach the host.
template <class R>
R withoutPasswords(R r) {
  std::memset(r.BankPassWord, 0, sizeof r.BankPassWord);
  std::memset(r.Password, 0, sizeof r.Password);
  return r;
}

CThostFtdcRspTransferField transferAnswer(Front& front, const CThostFtdcReqTransferField& f, int id) {
  CThostFtdcRspTransferField r{};
  std::memcpy(&r, &f, offsetof(CThostFtdcReqTransferField, TransferStatus) + 1);  // the answer starts with the request
  r = withoutPasswords(r);
  r.RequestID = id;
  r.PlateSerial = front.nextNumber();
  r.FutureSerial = front.nextNumber();
  std::snprintf(r.BankSerial, sizeof r.BankSerial, "%d", front.nextNumber());
  platform::copyText(r.TradingDay, front.tradingDay.c_str());
  return r;
}

// The account's funds record, created from the default when missing.
CThostFtdcTradingAccountField* fundsOf(Front& front, const std::string& account) {
  for (Bytes& b : front.table(QBSUB_REQ_QRY_TRADING_ACCOUNT)) {
    auto* a = reinterpret_cast<CThostFtdcTradingAccountField*>(b.data());
    if (a->AccountID[0] == '\0' || std::strncmp(a->AccountID, account.c_str(), sizeof a->AccountID) == 0) {
      if (a->AccountID[0] == '\0') {
        // a shared default record: give this account its own copy
        CThostFtdcTradingAccountField own = *a;
        platform::copyText(own.AccountID, account.c_str());
        front.table(QBSUB_REQ_QRY_TRADING_ACCOUNT).push_back(toBytes(own));
        return reinterpret_cast<CThostFtdcTradingAccountField*>(front.table(QBSUB_REQ_QRY_TRADING_ACCOUNT).back().data());
      }
      return a;
    }
  }
  return nullptr;
}

}  // namespace

static_assert(offsetof(CThostFtdcRspTransferField, TransferStatus) == offsetof(CThostFtdcReqTransferField, TransferStatus),
              "a transfer answer starts with its request");
static_assert(offsetof(CThostFtdcNotifyQueryAccountField, RequestID) == offsetof(CThostFtdcReqQueryAccountField, RequestID),
              "a balance notice starts with its query");

void TraderApiImpl::onFromBankToFuture(const CThostFtdcReqTransferField& f, int id) {
  CThostFtdcRspTransferField r = transferAnswer(front_, f, id);
  if (!(f.TradeAmount > 0)) {
    const RspPart err = RspPart::error(kBadAmount, "CTP:bad transfer amount");
    r.ErrorID = err.info.ErrorID;
    platform::copyText(r.ErrorMsg, err.info.ErrorMsg);
    answer(&CThostFtdcTraderSpi::OnRspFromBankToFutureByFuture, toBytes(withoutPasswords(f)), err, id, true);
    pushPrivate(QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_FUTURE, toBytes(r), RspPart());
    return;
  }
  if (CThostFtdcTradingAccountField* a = fundsOf(front_, userId_)) {
    a->Deposit += f.TradeAmount;
    a->Balance += f.TradeAmount;
    a->Available += f.TradeAmount;
    a->WithdrawQuota += f.TradeAmount;
  }
  pushPrivate(QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_FUTURE, toBytes(r), RspPart());
}

void TraderApiImpl::onFromFutureToBank(const CThostFtdcReqTransferField& f, int id) {
  CThostFtdcRspTransferField r = transferAnswer(front_, f, id);
  CThostFtdcTradingAccountField* a = fundsOf(front_, userId_);
  RspPart err;
  if (!(f.TradeAmount > 0))
    err = RspPart::error(kBadAmount, "CTP:bad transfer amount");
  else if (a == nullptr || a->WithdrawQuota < f.TradeAmount)
    err = RspPart::error(kNoFunds, "CTP:insufficient funds");
  if (err.given) {
    r.ErrorID = err.info.ErrorID;
    platform::copyText(r.ErrorMsg, err.info.ErrorMsg);
    answer(&CThostFtdcTraderSpi::OnRspFromFutureToBankByFuture, toBytes(withoutPasswords(f)), err, id, true);
    pushPrivate(QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_FUTURE, toBytes(r), RspPart());
    return;
  }
  a->Withdraw += f.TradeAmount;
  a->Balance -= f.TradeAmount;
  a->Available -= f.TradeAmount;
  a->WithdrawQuota -= f.TradeAmount;
  pushPrivate(QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_FUTURE, toBytes(r), RspPart());
}

void TraderApiImpl::onQueryBankAccount(const CThostFtdcReqQueryAccountField& f, int id) {
  CThostFtdcNotifyQueryAccountField n{};
  std::memcpy(&n, &f, offsetof(CThostFtdcReqQueryAccountField, RequestID));
  n.RequestID = id;
  n.TID = f.TID;
  n.PlateSerial = front_.nextNumber();
  platform::copyText(n.TradingDay, front_.tradingDay.c_str());
  for (const Bytes& b : front_.table(QBSUB_TABLE_BANK_BALANCE)) {
    auto kept = fromBytes<CThostFtdcNotifyQueryAccountField>(b);
    if (kept.BankID[0] == '\0' || sameText(kept.BankID, f.BankID)) {
      n.BankUseAmount = kept.BankUseAmount;
      n.BankFetchAmount = kept.BankFetchAmount;
      break;
    }
  }
  pushPrivate(QBSUB_PUSH_QUERY_BANK_BALANCE_BY_FUTURE, toBytes(withoutPasswords(n)), RspPart());
}

}  // namespace qbsub
