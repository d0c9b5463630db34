#pragma once
#include "ctp/ctp_types.h"

// Instruments, exchanges, trading status and rates.

struct CThostFtdcInstrumentField {
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcInstrumentNameType InstrumentName;
  TThostFtdcExchangeInstIDType ExchangeInstID;
  TThostFtdcProductIDType ProductID;
  char ProductClass;
  int DeliveryYear;
  int DeliveryMonth;
  int MaxMarketOrderVolume;
  int MinMarketOrderVolume;
  int MaxLimitOrderVolume;
  int MinLimitOrderVolume;
  int VolumeMultiple;
  double PriceTick;
  TThostFtdcDateType CreateDate;
  TThostFtdcDateType OpenDate;
  TThostFtdcDateType ExpireDate;
  TThostFtdcDateType StartDelivDate;
  TThostFtdcDateType EndDelivDate;
  char InstLifePhase;
  int IsTrading;
  char PositionType;
  char PositionDateType;
  double LongMarginRatio;
  double ShortMarginRatio;
  char MaxMarginSideAlgorithm;
  TThostFtdcInstrumentIDType UnderlyingInstrID;
  double StrikePrice;
  char OptionsType;
  double UnderlyingMultiple;
  char CombinationType;
};

struct CThostFtdcQryInstrumentField {
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcExchangeInstIDType ExchangeInstID;
  TThostFtdcProductIDType ProductID;
};

struct CThostFtdcExchangeField {
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcExchangeNameType ExchangeName;
  char ExchangeProperty;
};

struct CThostFtdcQryExchangeField {
  TThostFtdcExchangeIDType ExchangeID;
};

struct CThostFtdcInstrumentStatusField {
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcExchangeInstIDType ExchangeInstID;
  TThostFtdcSettlementGroupIDType SettlementGroupID;
  TThostFtdcInstrumentIDType InstrumentID;
  char InstrumentStatus;
  int TradingSegmentSN;
  TThostFtdcTimeType EnterTime;
  char EnterReason;
};

struct CThostFtdcInstrumentMarginRateField {
  TThostFtdcInstrumentIDType InstrumentID;
  char InvestorRange;
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  char HedgeFlag;
  double LongMarginRatioByMoney;
  double LongMarginRatioByVolume;
  double ShortMarginRatioByMoney;
  double ShortMarginRatioByVolume;
  int IsRelative;
};

struct CThostFtdcQryInstrumentMarginRateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
  char HedgeFlag;
};

struct CThostFtdcInstrumentCommissionRateField {
  TThostFtdcInstrumentIDType InstrumentID;
  char InvestorRange;
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  double OpenRatioByMoney;
  double OpenRatioByVolume;
  double CloseRatioByMoney;
  double CloseRatioByVolume;
  double CloseTodayRatioByMoney;
  double CloseTodayRatioByVolume;
};

struct CThostFtdcQryInstrumentCommissionRateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
};

struct CThostFtdcExchangeMarginRateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInstrumentIDType InstrumentID;
  char HedgeFlag;
  double LongMarginRatioByMoney;
  double LongMarginRatioByVolume;
  double ShortMarginRatioByMoney;
  double ShortMarginRatioByVolume;
};

struct CThostFtdcQryExchangeMarginRateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInstrumentIDType InstrumentID;
  char HedgeFlag;
};

struct CThostFtdcExchangeRateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcCurrencyIDType FromCurrencyID;
  double FromCurrencyUnit;
  TThostFtdcCurrencyIDType ToCurrencyID;
  double ExchangeRate;
};

struct CThostFtdcQryExchangeRateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcCurrencyIDType FromCurrencyID;
  TThostFtdcCurrencyIDType ToCurrencyID;
};

static_assert(sizeof(CThostFtdcInstrumentField) == 296, "instrument layout");
static_assert(sizeof(CThostFtdcInstrumentMarginRateField) == 104, "margin rate layout");
static_assert(sizeof(CThostFtdcInstrumentCommissionRateField) == 104, "commission rate layout");
static_assert(sizeof(CThostFtdcInstrumentStatusField) == 100, "instrument status layout");
