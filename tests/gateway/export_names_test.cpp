#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/dynamic_library.h"

namespace {

#if defined(_WIN32)
const char* const kLibrary = "dealbridge.dll";
#else
const char* const kLibrary = "dealbridge.so";
#endif

// The host binds every function by its plain name.
TEST(DealbridgeLibrary, ExportsEveryFunctionUnderItsPlainName) {
  auto lib = platform::DynamicLibrary::open(platform::executableDirectory() + kLibrary);
  ASSERT_TRUE(lib) << platform::DynamicLibrary::lastError();
  const char* const names[] = {
      "SetExPath", "setMsgCallBack", "setOpenOff", "setParam1",
      "getHostDay", "FreeMessageData", "ReqUserLogin", "ReqUserLoginAuth",
      "destroyDealbridge", "destroyAndQuit", "ReqUserLoginMD", "CreateMDSpi",
      "IsMDlogined", "setMDisSendMessage", "SubscribeMarketData", "UnSubscribeMarketData",
      "PushMarketData", "getOneMarketData", "getPriceFromMarketData", "PriceIsRight",
      "PriceIsOverflow", "getUpperLimitPrice", "getLowerLimitPrice", "getInstrumentUpper",
      "getInstrumentLower", "isForwardInstrument", "getProductNearInstrument", "ReqNormalOrderInsert",
      "ReqFilterOrderInsert", "ReqMarketOrderInsert", "ReqMarketOrderInsertInUpperOrLower", "ReqCancelOrderAction",
      "ReqCancelOrderActionInUpperOrLower", "ReqCancelOrderActionByFront", "ReqUpdateOrderAction", "ReqParkedNormalOrderInsert",
      "ReqParkedFilterOrderInsert", "ReqParkedMarketOrderInsert", "ReqCancelParkedOrderAction", "ReqUpdateParkedOrderAction",
      "ReqRemoveParkedOrder", "ReqRemoveParkedOrderAction", "ReqUserPasswordUpdate", "ReqTradingAccountPasswordUpdate",
      "ReqFromBankToFutureByFuture", "ReqFromFutureToBankByFuture", "ReqQueryBankAccountMoneyByFuture", "ReqQryTransferSerial",
      "ReqSettlementInfoConfirm", "ReqQrySettlementInfoConfirm", "ReqQrySettlementInfo", "ReqQryOrder",
      "ReqQryTrade", "ReqQryInvestorPosition", "ReqQryTradingAccount", "ReqQryInvestor",
      "ReqQryInstrument", "ReqQryExchange", "ReqQryInvestorPositionDetail", "ReqQryNotice",
      "ReqQryInvestorPositionCombineDetail", "ReqQryContractBank", "ReqQryParkedOrder", "ReqQryParkedOrderAction",
      "ReqQryBrokerTradingParams", "ReqQryCFMMCTradingAccountKey", "ReqQryExchangeRate", "GetOffsetFlagByFilter",
      "AccountInvestorOffset", "AccountInvestorOpenVolume", "AccountInvestorCloseVolume", "ClearPosition",
      "ClearPositionByExchangeStatus", "ClearPositionByProducts", "BackHand", "LoginOperator",
      "destroyQBDealHubEx", "ReqSetFundRight", "ReqSetVolumeRight", "ReqSetSubTradeRight",
      "ReqSetSubProductRight", "ReqSetTimeRight", "ReqSetRangeValueRight", "ReqMonitorFillTrade",
      "ReqQrySubTradeRight", "ReqQryFundRight", "ReqQryVolumeRight", "ReqQrySubProductRight",
      "ReqQryTimeRight", "ReqQryRangeValueRight", "ReqModifyOperatorPassword", "ReqSubFundTransfer",
      "ReqQryMonitorRight", "ReqQryFundAccountList", "ReqQryQBSubFund", "ReqQryFundRiskParam",
      "ReqSubChangeOwner", "ReqResetSubAccountPassword", "ReqQryMonitorTemplate", "ReqQryTransferRate",
  };
  for (const char* name : names) EXPECT_NE(lib->symbol(name), nullptr) << name;
}

}  // namespace
