#include <cstdio>
#include <memory>
#include <string>

#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

namespace {
CThostFtdcTransferSerialField serialOf(const CThostFtdcRspTransferField& a) {
  CThostFtdcTransferSerialField s{};
  s.PlateSerial = a.PlateSerial;
  platform::copyField(s.TradingDay, a.TradingDay);
  platform::copyField(s.TradeTime, a.TradeTime);
  platform::copyField(s.TradeCode, a.TradeCode);
  s.SessionID = a.SessionID;
  platform::copyField(s.BankID, a.BankID);
  platform::copyField(s.BankBranchID, a.BankBranchID);
  s.BankAccType = a.BankAccType;
  platform::copyField(s.BankAccount, a.BankAccount);
  platform::copyField(s.BankSerial, a.BankSerial);
  platform::copyField(s.BrokerID, a.BrokerID);
  platform::copyField(s.BrokerBranchID, a.BrokerBranchID);
  s.FutureAccType = a.BankSecuAccType;
  platform::copyField(s.AccountID, a.AccountID);
  platform::copyField(s.InvestorID, a.AccountID);
  s.FutureSerial = a.FutureSerial;
  s.IdCardType = a.IdCardType;
  platform::copyField(s.IdentifiedCardNo, a.IdentifiedCardNo);
  platform::copyField(s.CurrencyID, a.CurrencyID);
  s.TradeAmount = a.TradeAmount;
  s.CustFee = a.CustFee;
  s.BrokerFee = a.BrokerFee;
  s.AvailabilityFlag = a.ErrorID == 0 ? '1' : '0';
  platform::copyField(s.OperatorCode, a.OperNo);
  s.ErrorID = a.ErrorID;
  platform::copyField(s.ErrorMsg, a.ErrorMsg);
  return s;
}
}  // namespace

void CTradeCalculate::addTransferSerial(const CThostFtdcRspTransferField& answer) {
  const CThostFtdcTransferSerialField serial = serialOf(answer);
  char number[16];
  std::snprintf(number, sizeof number, "%d", serial.FutureSerial);
  const std::string key = number + fieldText(serial.BankSerial);
  CThostFtdcTransferSerialField* kept;
  {
    std::lock_guard<std::mutex> lock(transferSerialsMutex);
    auto it = transferSerials.find(key);
    if (it != transferSerials.end()) {
      *it->second = serial;
      kept = it->second;
    } else {
      std::unique_ptr<CThostFtdcTransferSerialField> record(new CThostFtdcTransferSerialField(serial));
      transferSerials.emplace(key, record.get());
      kept = record.release();
    }
  }
  postMessage(MSG_TRANSFER_SERIAL, nullptr, kept, true);
}
