#pragma once
#include "ctp/ctp_types.h"

// Funds, investor, positions, position details, combination details,
// broker parameters, settlement texts and notices.

struct CThostFtdcTradingAccountField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcAccountIDType AccountID;
  double PreMortgage;
  double PreCredit;
  double PreDeposit;
  double PreBalance;
  double PreMargin;
  double InterestBase;
  double Interest;
  double Deposit;
  double Withdraw;
  double FrozenMargin;
  double FrozenCash;
  double FrozenCommission;
  double CurrMargin;
  double CashIn;
  double Commission;
  double CloseProfit;
  double PositionProfit;
  double Balance;
  double Available;
  double WithdrawQuota;
  double Reserve;
  TThostFtdcDateType TradingDay;
  int SettlementID;
  double Credit;
  double Mortgage;
  double ExchangeMargin;
  double DeliveryMargin;
  double ExchangeDeliveryMargin;
  double ReserveBalance;
  TThostFtdcCurrencyIDType CurrencyID;
  double PreFundMortgageIn;
  double PreFundMortgageOut;
  double FundMortgageIn;
  double FundMortgageOut;
  double FundMortgageAvailable;
  double MortgageableFund;
  double SpecProductMargin;
  double SpecProductFrozenMargin;
  double SpecProductCommission;
  double SpecProductFrozenCommission;
  double SpecProductPositionProfit;
  double SpecProductCloseProfit;
  double SpecProductPositionProfitByAlg;
  double SpecProductExchangeMargin;
};

struct CThostFtdcQryTradingAccountField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcCurrencyIDType CurrencyID;
};

struct CThostFtdcInvestorField {
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorGroupIDType InvestorGroupID;
  TThostFtdcPartyNameType InvestorName;
  char IdentifiedCardType;
  TThostFtdcIdentifiedCardNoType IdentifiedCardNo;
  int IsActive;
  TThostFtdcTelephoneType Telephone;
  TThostFtdcAddressType Address;
  TThostFtdcDateType OpenDate;
  TThostFtdcMobileType Mobile;
  TThostFtdcInvestorIDType CommModelID;
  TThostFtdcInvestorIDType MarginModelID;
};

struct CThostFtdcQryInvestorField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
};

struct CThostFtdcInvestorPositionField {
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  char PosiDirection;
  char HedgeFlag;
  char PositionDate;
  int YdPosition;
  int Position;
  int LongFrozen;
  int ShortFrozen;
  double LongFrozenAmount;
  double ShortFrozenAmount;
  int OpenVolume;
  int CloseVolume;
  double OpenAmount;
  double CloseAmount;
  double PositionCost;
  double PreMargin;
  double UseMargin;
  double FrozenMargin;
  double FrozenCash;
  double FrozenCommission;
  double CashIn;
  double Commission;
  double CloseProfit;
  double PositionProfit;
  double PreSettlementPrice;
  double SettlementPrice;
  TThostFtdcDateType TradingDay;
  int SettlementID;
  double OpenCost;
  double ExchangeMargin;
  int CombPosition;
  int CombLongFrozen;
  int CombShortFrozen;
  double CloseProfitByDate;
  double CloseProfitByTrade;
  int TodayPosition;
  double MarginRateByMoney;
  double MarginRateByVolume;
};

struct CThostFtdcQryInvestorPositionField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
};

struct CThostFtdcInvestorPositionDetailField {
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  char HedgeFlag;
  char Direction;
  TThostFtdcDateType OpenDate;
  TThostFtdcTradeIDType TradeID;
  int Volume;
  double OpenPrice;
  TThostFtdcDateType TradingDay;
  int SettlementID;
  char TradeType;
  TThostFtdcInstrumentIDType CombInstrumentID;
  TThostFtdcExchangeIDType ExchangeID;
  double CloseProfitByDate;
  double CloseProfitByTrade;
  double PositionProfitByDate;
  double PositionProfitByTrade;
  double Margin;
  double ExchMargin;
  double MarginRateByMoney;
  double MarginRateByVolume;
  double LastSettlementPrice;
  double SettlementPrice;
  int CloseVolume;
  double CloseAmount;
};

struct CThostFtdcQryInvestorPositionDetailField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
};

struct CThostFtdcInvestorPositionCombineDetailField {
  TThostFtdcDateType TradingDay;
  TThostFtdcDateType OpenDate;
  TThostFtdcExchangeIDType ExchangeID;
  int SettlementID;
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcTradeIDType ComTradeID;
  TThostFtdcTradeIDType TradeID;
  TThostFtdcInstrumentIDType InstrumentID;
  char HedgeFlag;
  char Direction;
  int TotalAmt;
  double Margin;
  double ExchMargin;
  double MarginRateByMoney;
  double MarginRateByVolume;
  int LegID;
  int LegMultiple;
  TThostFtdcInstrumentIDType CombInstrumentID;
  int TradeGroupID;
};

struct CThostFtdcQryInvestorPositionCombineDetailField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType CombInstrumentID;
};

struct CThostFtdcBrokerTradingParamsField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  char MarginPriceType;
  char Algorithm;
  char AvailIncludeCloseProfit;
  TThostFtdcCurrencyIDType CurrencyID;
  char OptionRoyaltyPriceType;
};

struct CThostFtdcQryBrokerTradingParamsField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcCurrencyIDType CurrencyID;
};

struct CThostFtdcSettlementInfoField {
  TThostFtdcDateType TradingDay;
  int SettlementID;
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  int SequenceNo;
  TThostFtdcContentType Content;
};

struct CThostFtdcQrySettlementInfoField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcDateType TradingDay;
};

struct CThostFtdcSettlementInfoConfirmField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcDateType ConfirmDate;
  TThostFtdcTimeType ConfirmTime;
};

struct CThostFtdcQrySettlementInfoConfirmField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
};

struct CThostFtdcNoticeField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcContentType Content;
  TThostFtdcSequenceLabelType SequenceLabel;
};

struct CThostFtdcQryNoticeField {
  TThostFtdcBrokerIDType BrokerID;
};

struct CThostFtdcCFMMCTradingAccountKeyField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcParticipantIDType ParticipantID;
  TThostFtdcAccountIDType AccountID;
  int KeyID;
  TThostFtdcCFMMCKeyType CurrentKey;
};

struct CThostFtdcQryCFMMCTradingAccountKeyField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
};

static_assert(sizeof(CThostFtdcTradingAccountField) == 376, "trading account layout");
static_assert(sizeof(CThostFtdcInvestorPositionDetailField) == 264, "position detail layout");
static_assert(sizeof(CThostFtdcInvestorPositionCombineDetailField) == 216, "combination detail layout");
