#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gateway/dealbridge_api.h"
#include "gateway/manager.h"

namespace {

struct Case {
  const char* name;
  std::function<bool()> holds;  // calls the export and checks its answer
};

class NoGateway : public ::testing::Test {
 protected:
  void SetUp() override { destroyAndQuit(); }
  void TearDown() override { destroyAndQuit(); }
};

// Every export that may not create the gateway, with its fixed answer.
std::vector<Case> nonCreatingExports(int* out) {
  const char* u = "U1";
  char ids[] = "IF2501";
  return {
      {"setOpenOff", [] { setOpenOff('1'); return true; }},
      {"getHostDay", [] { return getHostDay() == nullptr; }},
      {"destroyDealbridge", [=] { return destroyDealbridge(u) == 0; }},
      {"destroyAndQuit", [] { return destroyAndQuit() == 0; }},
      {"IsMDlogined", [] { return IsMDlogined() == 0; }},
      {"setMDisSendMessage", [] { setMDisSendMessage(1); return true; }},
      {"SubscribeMarketData", [&] { return SubscribeMarketData(ids, 1) == 0; }},
      {"UnSubscribeMarketData", [&] { return UnSubscribeMarketData(ids, 1) == 0; }},
      {"PushMarketData", [] { PushMarketData(nullptr); return true; }},
      {"getOneMarketData", [] { return getOneMarketData("IF2501") == nullptr; }},
      {"getPriceFromMarketData", [] { return getPriceFromMarketData("IF2501", '1') == 0.0; }},
      {"PriceIsRight", [] { return PriceIsRight("IF2501", 1.0) == 0; }},
      {"PriceIsOverflow", [] { return PriceIsOverflow("IF2501", 1.0) == 1; }},
      {"getUpperLimitPrice", [] { return getUpperLimitPrice("IF2501") == 0.0; }},
      {"getLowerLimitPrice", [] { return getLowerLimitPrice("IF2501") == 0.0; }},
      {"getInstrumentUpper", [] { return getInstrumentUpper("IF2501") == -1; }},
      {"getInstrumentLower", [] { return getInstrumentLower("IF2501") == -1; }},
      {"isForwardInstrument", [] { return isForwardInstrument("IF2501") == -1; }},
      {"getProductNearInstrument", [] { return std::string(getProductNearInstrument("IF")).empty(); }},
      {"ReqNormalOrderInsert", [=] { return ReqNormalOrderInsert(u, "IF2501", '0', "0", 1, 1.0, "1", '0', 0) == -1; }},
      {"ReqFilterOrderInsert", [=] { return ReqFilterOrderInsert(u, "IF2501", '0', "0", 1, 1.0, "1", '1', 1.0) == -1; }},
      {"ReqMarketOrderInsert", [=] { return ReqMarketOrderInsert(u, "IF2501", '0', "0", 1, "1") == -1; }},
      {"ReqMarketOrderInsertInUpperOrLower", [=] { return ReqMarketOrderInsertInUpperOrLower(u, "IF2501", '0', "0", 1, "1") == -1; }},
      {"ReqCancelOrderAction", [=] { return ReqCancelOrderAction(u, "1", "CFFEX") == -1; }},
      {"ReqCancelOrderActionInUpperOrLower", [=] { return ReqCancelOrderActionInUpperOrLower(u, "1", "CFFEX", "IF2501", '0') == -1; }},
      {"ReqCancelOrderActionByFront", [=] { return ReqCancelOrderActionByFront(u, 1, 1, "1") == -1; }},
      {"ReqUpdateOrderAction", [=] { return ReqUpdateOrderAction(u, "1", "CFFEX", 1.0, 1) == -1; }},
      {"ReqParkedNormalOrderInsert", [=] { return ReqParkedNormalOrderInsert(u, "IF2501", '0', "0", 1, 1.0, "1") == -1; }},
      {"ReqParkedFilterOrderInsert", [=] { return ReqParkedFilterOrderInsert(u, "IF2501", '0', "0", 1, 1.0, "1", '1', 1.0) == -1; }},
      {"ReqParkedMarketOrderInsert", [=] { return ReqParkedMarketOrderInsert(u, "IF2501", '0', "0", 1, "1") == -1; }},
      {"ReqCancelParkedOrderAction", [=] { return ReqCancelParkedOrderAction(u, "1", "CFFEX", "IF2501") == -1; }},
      {"ReqUpdateParkedOrderAction", [=] { return ReqUpdateParkedOrderAction(u, "1", "CFFEX", 1.0, 1) == -1; }},
      {"ReqRemoveParkedOrder", [=] { return ReqRemoveParkedOrder(u, "1") == -1; }},
      {"ReqRemoveParkedOrderAction", [=] { return ReqRemoveParkedOrderAction(u, "1") == -1; }},
      {"ReqUserPasswordUpdate", [=] { return ReqUserPasswordUpdate(u, "a", "b") == -1; }},
      {"ReqTradingAccountPasswordUpdate", [=] { return ReqTradingAccountPasswordUpdate(u, "a", "b") == -1; }},
      {"ReqFromBankToFutureByFuture", [=] { return ReqFromBankToFutureByFuture(u, "1", 1.0, "CNY", "a", "b") == -1; }},
      {"ReqFromFutureToBankByFuture", [=] { return ReqFromFutureToBankByFuture(u, "1", 1.0, "CNY", "a", "b") == -1; }},
      {"ReqQueryBankAccountMoneyByFuture", [=] { return ReqQueryBankAccountMoneyByFuture(u, "1", 0, "CNY", "a", "b") == -1; }},
      {"ReqQryTransferSerial", [=] { return ReqQryTransferSerial(u, "1", "1") == -1; }},
      {"ReqSettlementInfoConfirm", [=] { return ReqSettlementInfoConfirm(u) == -1; }},
      {"ReqQrySettlementInfoConfirm", [=] { return ReqQrySettlementInfoConfirm(u) == -1; }},
      {"ReqQrySettlementInfo", [=] { return ReqQrySettlementInfo(u, nullptr) == -1; }},
      {"ReqQryOrder", [=] { return ReqQryOrder(u) == -1; }},
      {"ReqQryTrade", [=] { return ReqQryTrade(u) == -1; }},
      {"ReqQryInvestorPosition", [=] { return ReqQryInvestorPosition(u) == -1; }},
      {"ReqQryTradingAccount", [=] { return ReqQryTradingAccount(u) == -1; }},
      {"ReqQryInvestor", [=] { return ReqQryInvestor(u) == -1; }},
      {"ReqQryInstrument", [=] { return ReqQryInstrument(u) == -1; }},
      {"ReqQryExchange", [=] { return ReqQryExchange(u) == -1; }},
      {"ReqQryInvestorPositionDetail", [=] { return ReqQryInvestorPositionDetail(u) == -1; }},
      {"ReqQryNotice", [=] { return ReqQryNotice(u) == -1; }},
      {"ReqQryInvestorPositionCombineDetail", [=] { return ReqQryInvestorPositionCombineDetail(u) == -1; }},
      {"ReqQryContractBank", [=] { return ReqQryContractBank(u) == -1; }},
      {"ReqQryParkedOrder", [=] { return ReqQryParkedOrder(u) == -1; }},
      {"ReqQryParkedOrderAction", [=] { return ReqQryParkedOrderAction(u) == -1; }},
      {"ReqQryBrokerTradingParams", [=] { return ReqQryBrokerTradingParams(u) == -1; }},
      {"ReqQryCFMMCTradingAccountKey", [=] { return ReqQryCFMMCTradingAccountKey(u) == -1; }},
      {"ReqQryExchangeRate", [=] { return ReqQryExchangeRate(u, "USD", "CNY") == -1; }},
      {"GetOffsetFlagByFilter", [=] { return GetOffsetFlagByFilter(u, '1', '0', "IF2501") == 0; }},
      {"AccountInvestorOffset", [=] { AccountInvestorOffset(u, '1', '0', "IF2501", 1.0, out, out + 1, out + 2); return true; }},
      {"AccountInvestorOpenVolume", [=] { AccountInvestorOpenVolume(u, '1', '0', "IF2501", 1.0, out); return true; }},
      {"AccountInvestorCloseVolume", [=] { AccountInvestorCloseVolume(u, '1', '0', "IF2501", out, out + 1); return true; }},
      {"ClearPosition", [=] { return ClearPosition(u, 0, 0, 0) == -1; }},
      {"ClearPositionByExchangeStatus", [=] { return ClearPositionByExchangeStatus(u, 0, 0, 0) == -1; }},
      {"ClearPositionByProducts", [=] { return ClearPositionByProducts(u, 0, 0, "IF") == -1; }},
      {"BackHand", [=] { return BackHand(u, "IF2501", '0', '1', 0) == -1; }},
      {"destroyQBDealHubEx", [] { return destroyQBDealHubEx() == -1; }},
      {"ReqSetFundRight", [] { return ReqSetFundRight("A", 1, '1', 1.0, '1', '1', '1') == -1; }},
      {"ReqSetVolumeRight", [] { return ReqSetVolumeRight("A", "IF", 1, 2, 3, 4, 5, '1') == -1; }},
      {"ReqSetSubTradeRight", [] { return ReqSetSubTradeRight("A", '1', "x", '1') == -1; }},
      {"ReqSetSubProductRight", [] { return ReqSetSubProductRight("A", "IF", '1', '1') == -1; }},
      {"ReqSetTimeRight", [] { return ReqSetTimeRight("A", 1, "a", "b", nullptr, 0, '1', "c", '1') == -1; }},
      {"ReqSetRangeValueRight", [] { return ReqSetRangeValueRight("A", 1, 1.0, 2.0, '1', 3.0, '1') == -1; }},
      {"ReqMonitorFillTrade", [] { return ReqMonitorFillTrade("A", "IF", '1', '1', '1', 1.0, 1) == -1; }},
      {"ReqQrySubTradeRight", [] { return ReqQrySubTradeRight("A") == -1; }},
      {"ReqQryFundRight", [] { return ReqQryFundRight("A") == -1; }},
      {"ReqQryVolumeRight", [] { return ReqQryVolumeRight("A") == -1; }},
      {"ReqQrySubProductRight", [] { return ReqQrySubProductRight("A") == -1; }},
      {"ReqQryTimeRight", [] { return ReqQryTimeRight("A") == -1; }},
      {"ReqQryRangeValueRight", [] { return ReqQryRangeValueRight("A") == -1; }},
      {"ReqModifyOperatorPassword", [] { return ReqModifyOperatorPassword(1, "a", "b", "c") == -1; }},
      {"ReqSubFundTransfer", [] { return ReqSubFundTransfer("a", "b", "c", 1, 1.0, 1, 1) == -1; }},
      {"ReqQryMonitorRight", [] { return ReqQryMonitorRight("a", "b") == -1; }},
      {"ReqQryFundAccountList", [] { return ReqQryFundAccountList("a") == -1; }},
      {"ReqQryQBSubFund", [] { return ReqQryQBSubFund("a") == -1; }},
      {"ReqQryFundRiskParam", [] { return ReqQryFundRiskParam("a") == -1; }},
      {"ReqSubChangeOwner", [] { return ReqSubChangeOwner("a", 1, 1) == -1; }},
      {"ReqResetSubAccountPassword", [] { return ReqResetSubAccountPassword("a", "b") == -1; }},
      {"ReqQryMonitorTemplate", [] { return ReqQryMonitorTemplate("a") == -1; }},
      {"ReqQryTransferRate", [=] { return ReqQryTransferRate(u, 1) == -1; }},
      {"FreeMessageData", [] { FreeMessageData(nullptr); return true; }},
  };
}

TEST_F(NoGateway, EveryOtherExportAnswersItsFixedValueAndCreatesNothing) {
  int out[3] = {7, 7, 7};
  for (const Case& c : nonCreatingExports(out)) {
    EXPECT_TRUE(c.holds()) << c.name;
    EXPECT_EQ(Manager::current(), nullptr) << c.name;
  }
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[1], 7);
  EXPECT_EQ(out[2], 7);
}

TEST_F(NoGateway, EachCreatingExportBuildsTheGateway) {
  const std::vector<std::pair<const char*, std::function<void()>>> creating = {
      {"ReqUserLogin", [] { ReqUserLogin(1, "tcp://x", "U1", "p", "b", "", "", "", 0); }},
      {"ReqUserLoginAuth", [] { ReqUserLoginAuth(1, "tcp://x", "U1", "p", "b", "", "", "", 0, "", "", ""); }},
      {"ReqUserLoginMD", [] { ReqUserLoginMD(1, "tcp://x", "U1", "p", "b", "", ""); }},
      {"SetExPath", [] { SetExPath("./"); }},
      {"CreateMDSpi", [] { CreateMDSpi(); }},
      {"setMsgCallBack", [] { setMsgCallBack(nullptr); }},
      {"setParam1", [] { setParam1("U1", 1); }},
      {"LoginOperator", [] { LoginOperator('0', 0, 0, 0); }},
  };
  for (const auto& c : creating) {
    ASSERT_EQ(destroyAndQuit(), 0);
    ASSERT_EQ(Manager::current(), nullptr);
    c.second();
    EXPECT_NE(Manager::current(), nullptr) << c.first;
  }
}

TEST_F(NoGateway, UnknownNullOrEmptyUserIdIsRefusedOnceTheGatewayExists) {
  SetExPath("./");
  int out[3] = {7, 7, 7};
  for (const char* u : {static_cast<const char*>(nullptr), "", "NOBODY", "A-USERID-FAR-TOO-LONG-FOR-ANY-FIELD"}) {
    EXPECT_EQ(ReqQryOrder(u), -1);
    EXPECT_EQ(ReqNormalOrderInsert(u, "IF2501", '0', "0", 1, 1.0, "1", '0', 0), -1);
    EXPECT_EQ(ReqQryExchangeRate(u, nullptr, nullptr), -1);
    EXPECT_EQ(static_cast<unsigned char>(GetOffsetFlagByFilter(u, '1', '0', "IF2501")), 0xFF);
    AccountInvestorOffset(u, '1', '0', "IF2501", 1.0, out, out + 1, out + 2);
    AccountInvestorCloseVolume(u, '1', '0', "IF2501", out, out + 1);
    EXPECT_EQ(destroyDealbridge(u), 0);
    EXPECT_EQ(setParam1(u, 1), nullptr);
  }
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[1], 7);
  EXPECT_EQ(out[2], 7);
  EXPECT_EQ(ClearPosition("NOBODY", 0, 0, 0), -1);
  EXPECT_EQ(ClearPosition("", 0, 0, 0), 0);  // every session: there is none
  EXPECT_EQ(ClearPosition(nullptr, 0, -1, 0), -1);
  EXPECT_EQ(BackHand(nullptr, "IF2501", '0', '1', 0), -1);
  EXPECT_EQ(BackHand("A;B", nullptr, '0', '1', 0), -1);
  EXPECT_EQ(BackHand("A;B", "IF2501", '0', '1', -1), -1);
  EXPECT_EQ(BackHand("A;B", "IF2501", '0', '1', 0), 0);  // no item names a session
}

}  // namespace
