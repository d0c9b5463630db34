// Offsets that the gateway, the books and the host read directly.
#include <gtest/gtest.h>

#include <cstddef>

#include "ctp/md_api.h"
#include "ctp/operator_extension.h"
#include "ctp/trader_api.h"

namespace {

struct Offset {
  const char* name;
  std::size_t actual;
  std::size_t expected;
};

TEST(RecordLayout, FieldOffsets) {
  const Offset table[] = {
      {"depth UpdateTime", offsetof(CThostFtdcDepthMarketDataField, UpdateTime), 208},
      {"depth BidPrice1", offsetof(CThostFtdcDepthMarketDataField, BidPrice1), 224},
      {"depth AveragePrice", offsetof(CThostFtdcDepthMarketDataField, AveragePrice), 384},
      {"depth ActionDay", offsetof(CThostFtdcDepthMarketDataField, ActionDay), 392},
      {"order LimitPrice", offsetof(CThostFtdcOrderField, LimitPrice), 96},
      {"order InstallID", offsetof(CThostFtdcOrderField, InstallID), 268},
      {"order OrderStatus", offsetof(CThostFtdcOrderField, OrderStatus), 318},
      {"order FrontID", offsetof(CThostFtdcOrderField, FrontID), 420},
      {"order StatusMsg", offsetof(CThostFtdcOrderField, StatusMsg), 439},
      {"trade Price", offsetof(CThostFtdcTradeField, Price), 192},
      {"instrument VolumeMultiple", offsetof(CThostFtdcInstrumentField, VolumeMultiple), 148},
      {"instrument UnderlyingMultiple", offsetof(CThostFtdcInstrumentField, UnderlyingMultiple), 280},
      {"account TradingDay", offsetof(CThostFtdcTradingAccountField, TradingDay), 192},
      {"detail CloseVolume", offsetof(CThostFtdcInvestorPositionDetailField, CloseVolume), 248},
      {"combination LegID", offsetof(CThostFtdcInvestorPositionCombineDetailField, LegID), 168},
      {"transfer TradeAmount", offsetof(CThostFtdcRspTransferField, TradeAmount), 384},
      {"transfer ErrorID", offsetof(CThostFtdcRspTransferField, ErrorID), 700},
      {"repeal ErrorID", offsetof(CThostFtdcRspRepealField, ErrorID), 740},
      {"password NewPassword", offsetof(CThostFtdcUserPasswordUpdateField, NewPassword), 68},
      {"login FrontID", offsetof(CThostFtdcRspUserLoginField, FrontID), 88},
      {"time right items", offsetof(TimeRightRecord, items), 316},
      {"time right arg7", offsetof(TimeRightRecord, arg7), 616},
      {"range value arg6", offsetof(RangeValueRightRecord, arg6), 69},
      {"monitor fill arg7", offsetof(MonitorFillTradeRecord, arg7), 91},
      {"fund adjust amount", offsetof(ExtFundAdjustRecord, amount), 53},
      {"fund record amount", offsetof(ExtFundRecord, amount), 48},
  };
  for (const Offset& o : table) EXPECT_EQ(o.actual, o.expected) << o.name;
}

}  // namespace
