#pragma once
#include "ctp/ctp_types.h"

// Market-data records. A price field holding the largest double (DBL_MAX)
// carries no value.

struct CThostFtdcDepthMarketDataField {
  TThostFtdcDateType TradingDay;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcExchangeInstIDType ExchangeInstID;
  double LastPrice;
  double PreSettlementPrice;
  double PreClosePrice;
  double PreOpenInterest;
  double OpenPrice;
  double HighestPrice;
  double LowestPrice;
  int Volume;
  double Turnover;
  double OpenInterest;
  double ClosePrice;
  double SettlementPrice;
  double UpperLimitPrice;
  double LowerLimitPrice;
  double PreDelta;
  double CurrDelta;
  TThostFtdcTimeType UpdateTime;
  int UpdateMillisec;
  double BidPrice1;
  int BidVolume1;
  double AskPrice1;
  int AskVolume1;
  double BidPrice2;
  int BidVolume2;
  double AskPrice2;
  int AskVolume2;
  double BidPrice3;
  int BidVolume3;
  double AskPrice3;
  int AskVolume3;
  double BidPrice4;
  int BidVolume4;
  double AskPrice4;
  int AskVolume4;
  double BidPrice5;
  int BidVolume5;
  double AskPrice5;
  int AskVolume5;
  double AveragePrice;
  TThostFtdcDateType ActionDay;
};

// One instrument of a subscribe or unsubscribe answer.
struct CThostFtdcSpecificInstrumentField {
  TThostFtdcInstrumentIDType InstrumentID;
};

// A request for quote seen by the market-data front.
struct CThostFtdcForQuoteRspField {
  TThostFtdcDateType TradingDay;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcOrderSysIDType ForQuoteSysID;
  TThostFtdcTimeType ForQuoteTime;
  TThostFtdcDateType ActionDay;
  TThostFtdcExchangeIDType ExchangeID;
};

static_assert(sizeof(CThostFtdcDepthMarketDataField) == 408, "depth layout");
static_assert(sizeof(CThostFtdcSpecificInstrumentField) == 31, "specific instrument layout");
