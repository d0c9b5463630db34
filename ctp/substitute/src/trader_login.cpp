// Authentication, login, password changes and the settlement confirmation.
#include <cstring>

#include "platform/fixed_text.h"
#include "trader_api_impl.h"

namespace qbsub {

void TraderApiImpl::onAuthenticate(const CThostFtdcReqAuthenticateField& f, int id) {
  CThostFtdcRspAuthenticateField a{};
  std::memcpy(a.BrokerID, f.BrokerID, sizeof a.BrokerID);
  std::memcpy(a.UserID, f.UserID, sizeof a.UserID);
  std::memcpy(a.UserProductInfo, f.UserProductInfo, sizeof a.UserProductInfo);
  answer(&CThostFtdcTraderSpi::OnRspAuthenticate, toBytes(a), RspPart::success(), id, true);
}

void TraderApiImpl::onUserLogin(const CThostFtdcReqUserLoginField& f, int id) {
  userId_.assign(f.UserID, platform::fieldLength(f.UserID));
  brokerId_.assign(f.BrokerID, platform::fieldLength(f.BrokerID));
  frontId_ = front_.frontId;
  sessionId_ = front_.nextSessionId++;
  loggedIn_ = true;
  // written only when it changes: callers read the text without a lock
  if (front_.tradingDay != tradingDay_) platform::copyText(tradingDay_, front_.tradingDay.c_str());

  CThostFtdcRspUserLoginField a{};
  platform::copyText(a.TradingDay, front_.tradingDay.c_str());
  platform::copyText(a.LoginTime, front_.time.c_str());
  platform::copyText(a.BrokerID, brokerId_.c_str());
  platform::copyText(a.UserID, userId_.c_str());
  platform::copyText(a.SystemName, "QB substitute front");
  a.FrontID = frontId_;
  a.SessionID = sessionId_;
  platform::copyText(a.MaxOrderRef, front_.maxOrderRef.c_str());
  for (char* t : {a.SHFETime, a.DCETime, a.CZCETime, a.FFEXTime, a.INETime}) platform::copyText(t, 9, front_.time.c_str());
  answer(&CThostFtdcTraderSpi::OnRspUserLogin, toBytes(a), RspPart::success(), id, true);
  replayFlows();
}

void TraderApiImpl::onUserPasswordUpdate(const CThostFtdcUserPasswordUpdateField& f, int id) {
  answer(&CThostFtdcTraderSpi::OnRspUserPasswordUpdate, toBytes(f), RspPart::success(), id, true);
}

void TraderApiImpl::onTradingAccountPasswordUpdate(const CThostFtdcTradingAccountPasswordUpdateField& f, int id) {
  answer(&CThostFtdcTraderSpi::OnRspTradingAccountPasswordUpdate, toBytes(f), RspPart::success(), id, true);
}

void TraderApiImpl::onSettlementInfoConfirm(const CThostFtdcSettlementInfoConfirmField& f, int id) {
  CThostFtdcSettlementInfoConfirmField c = f;
  if (c.ConfirmDate[0] == '\0') platform::copyText(c.ConfirmDate, front_.tradingDay.c_str());
  platform::copyText(c.ConfirmTime, front_.time.c_str());
  // One confirmation per investor: the new one replaces the old.
  auto& confirms = front_.table(QBSUB_REQ_QRY_SETTLEMENT_INFO_CONFIRM);
  for (auto it = confirms.begin(); it != confirms.end();) {
    auto old = fromBytes<CThostFtdcSettlementInfoConfirmField>(*it);
    it = std::strncmp(old.InvestorID, c.InvestorID, sizeof c.InvestorID) == 0 ? confirms.erase(it) : it + 1;
  }
  confirms.push_back(toBytes(c));
  answer(&CThostFtdcTraderSpi::OnRspSettlementInfoConfirm, toBytes(c), RspPart::success(), id, true);
}

}  // namespace qbsub
