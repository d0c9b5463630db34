/*
 * Builds filled CTP request records, and one error record, for tests that call the trader API
 * directly. Every builder starts from a zeroed struct, so a text field it does not set is an empty
 * string, and takes as parameters only what the tests vary. Records are returned by value, so the
 * caller owns its copy and must keep it alive while the API call uses its address.
 */
#pragma once
// Request records the tests send on an account's interface object, for the
// requests whose exports are not the subject here.
#include "ctp/bank_fields.h"
#include "ctp/login_fields.h"
#include "ctp/order_fields.h"
#include "platform/fixed_text.h"

namespace callbacktest {

inline CThostFtdcInputOrderField limitOrder(const char* userId, const char* ref) {
  CThostFtdcInputOrderField r{};
  platform::copyText(r.BrokerID, "9999");
  platform::copyText(r.InvestorID, userId);
  platform::copyText(r.UserID, userId);
  platform::copyText(r.InstrumentID, "rb2405");
  platform::copyText(r.OrderRef, ref);
  r.OrderPriceType = '2';
  r.Direction = '0';
  platform::copyText(r.CombOffsetFlag, "0");
  platform::copyText(r.CombHedgeFlag, "1");
  r.LimitPrice = 3800;
  r.VolumeTotalOriginal = 1;
  r.TimeCondition = '3';
  r.VolumeCondition = '1';
  r.ContingentCondition = '1';
  r.ForceCloseReason = '0';
  return r;
}

// Leaves ParkedOrderID empty for the front to assign. Unlike limitOrder it names the exchange and
// sets no OrderRef and no time or volume condition.
inline CThostFtdcParkedOrderField parkedOrder(const char* userId) {
  CThostFtdcParkedOrderField r{};
  platform::copyText(r.BrokerID, "9999");
  platform::copyText(r.InvestorID, userId);
  platform::copyText(r.UserID, userId);
  platform::copyText(r.InstrumentID, "rb2405");
  platform::copyText(r.ExchangeID, "SHFE");
  r.OrderPriceType = '2';
  r.Direction = '0';
  platform::copyText(r.CombOffsetFlag, "0");
  platform::copyText(r.CombHedgeFlag, "1");
  r.LimitPrice = 3800;
  r.VolumeTotalOriginal = 1;
  return r;
}

inline CThostFtdcParkedOrderActionField parkedAction(const char* userId) {
  CThostFtdcParkedOrderActionField r{};
  platform::copyText(r.BrokerID, "9999");
  platform::copyText(r.InvestorID, userId);
  platform::copyText(r.UserID, userId);
  platform::copyText(r.InstrumentID, "rb2405");
  platform::copyText(r.ExchangeID, "SHFE");
  platform::copyText(r.OrderSysID, "1");
  r.ActionFlag = '0';
  return r;
}

// Names the order by exchange and system id; OrderRef stays empty. An id the front does not know,
// such as "404", gets the cancel refused.
inline CThostFtdcInputOrderActionField cancelOf(const char* userId, const char* orderSysId) {
  CThostFtdcInputOrderActionField r{};
  platform::copyText(r.BrokerID, "9999");
  platform::copyText(r.InvestorID, userId);
  platform::copyText(r.UserID, userId);
  platform::copyText(r.InstrumentID, "rb2405");
  platform::copyText(r.ExchangeID, "SHFE");
  platform::copyText(r.OrderSysID, orderSysId);
  r.ActionFlag = '0';
  return r;
}

// The amount is passed on unchecked, so a test can send 0 or 1e12 to provoke a refusal.
inline CThostFtdcReqTransferField transferOf(const char* userId, double amount) {
  CThostFtdcReqTransferField r{};
  platform::copyText(r.TradeCode, "202001");
  platform::copyText(r.BankID, "1");
  platform::copyText(r.BankBranchID, "0000");
  platform::copyText(r.BrokerID, "9999");
  platform::copyText(r.AccountID, userId);
  platform::copyText(r.CurrencyID, "CNY");
  // Filled so that a test can see the password is gone from the message the host gets.
  platform::copyText(r.BankPassWord, "bank-pw");
  platform::copyText(r.Password, "fund-pw");
  r.TradeAmount = amount;
  return r;
}

// Uses another trade code than transferOf and sets neither an amount nor passwords.
inline CThostFtdcReqQueryAccountField balanceQueryOf(const char* userId) {
  CThostFtdcReqQueryAccountField r{};
  platform::copyText(r.TradeCode, "204002");
  platform::copyText(r.BankID, "1");
  platform::copyText(r.BankBranchID, "0000");
  platform::copyText(r.BrokerID, "9999");
  platform::copyText(r.AccountID, userId);
  platform::copyText(r.CurrencyID, "CNY");
  return r;
}

// Goes with scripted answers and pushes. Pass a nonzero id, since 0 means no error.
inline CThostFtdcRspInfoField errorOf(int id, const char* text) {
  CThostFtdcRspInfoField e{};
  e.ErrorID = id;
  platform::copyText(e.ErrorMsg, text);
  return e;
}

}  // namespace callbacktest
