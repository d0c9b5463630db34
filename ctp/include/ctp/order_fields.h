/*
 * Lays out the fixed records that take an order through the trading interface: entry, state
 * reports, fills, actions on resting orders, parked orders, and the filters that query them.
 * Caller and trader library read the same memory, so member order, types and widths are a binary
 * contract. No packing is set here, so natural alignment pads the records. An order is known first
 * by FrontID, SessionID and OrderRef, and by ExchangeID and OrderSysID once the exchange has
 * numbered it.
 */
#pragma once
#include "ctp/ctp_types.h"

// Order entry, order reports, trades, order actions and parked orders.

struct CThostFtdcInputOrderField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
  // Text chosen by the client, above the MaxOrderRef of the login answer. This record has no
  // FrontID or SessionID, so the sender must keep both from its login to recognise the reports on
  // this order.
  TThostFtdcOrderRefType OrderRef;
  TThostFtdcUserIDType UserID;
  char OrderPriceType;
  char Direction;
  // One character per leg; an order in a single contract uses the first.
  TThostFtdcCombOffsetFlagType CombOffsetFlag;
  TThostFtdcCombHedgeFlagType CombHedgeFlag;
  double LimitPrice;
  int VolumeTotalOriginal;
  char TimeCondition;
  TThostFtdcDateType GTDDate;
  char VolumeCondition;
  int MinVolume;
  char ContingentCondition;
  double StopPrice;
  char ForceCloseReason;
  int IsAutoSuspend;
  TThostFtdcBusinessUnitType BusinessUnit;
  int RequestID;
  int UserForceClose;
  int IsSwapOrder;
};

// A full snapshot of the order, not a change, so a newer report replaces the older one. The
// members match the input order through RequestID and then part: OrderLocalID follows here,
// UserForceClose there, so a raw copy past that point would scramble fields.
struct CThostFtdcOrderField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcOrderRefType OrderRef;
  TThostFtdcUserIDType UserID;
  char OrderPriceType;
  char Direction;
  TThostFtdcCombOffsetFlagType CombOffsetFlag;
  TThostFtdcCombHedgeFlagType CombHedgeFlag;
  double LimitPrice;
  int VolumeTotalOriginal;
  char TimeCondition;
  TThostFtdcDateType GTDDate;
  char VolumeCondition;
  int MinVolume;
  char ContingentCondition;
  double StopPrice;
  char ForceCloseReason;
  int IsAutoSuspend;
  TThostFtdcBusinessUnitType BusinessUnit;
  int RequestID;
  TThostFtdcOrderLocalIDType OrderLocalID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcParticipantIDType ParticipantID;
  TThostFtdcClientIDType ClientID;
  TThostFtdcExchangeInstIDType ExchangeInstID;
  TThostFtdcTraderIDType TraderID;
  int InstallID;
  char OrderSubmitStatus;
  int NotifySequence;
  TThostFtdcDateType TradingDay;
  int SettlementID;
  // Empty until the exchange has accepted the order, and to be read together with ExchangeID.
  TThostFtdcOrderSysIDType OrderSysID;
  char OrderSource;
  char OrderStatus;
  char OrderType;
  // Lots filled so far, followed by lots still open. An order for 10 lots with 4 filled shows
  // VolumeTotalOriginal 10, VolumeTraded 4 and VolumeTotal 6.
  int VolumeTraded;
  int VolumeTotal;
  TThostFtdcDateType InsertDate;
  TThostFtdcTimeType InsertTime;
  TThostFtdcTimeType ActiveTime;
  TThostFtdcTimeType SuspendTime;
  TThostFtdcTimeType UpdateTime;
  TThostFtdcTimeType CancelTime;
  TThostFtdcTraderIDType ActiveTraderID;
  TThostFtdcParticipantIDType ClearingPartID;
  int SequenceNo;
  // Reports can cover other sessions of the same account, and two sessions may use the same
  // OrderRef, so a match needs FrontID, SessionID and OrderRef together.
  int FrontID;
  int SessionID;
  TThostFtdcProductInfoType UserProductInfo;
  TThostFtdcErrorMsgType StatusMsg;
  int UserForceClose;
  TThostFtdcUserIDType ActiveUserID;
  int BrokerOrderSeq;
  TThostFtdcOrderSysIDType RelativeOrderSysID;
  int ZCETotalTradedVolume;
  int IsSwapOrder;
};

// One fill, of which an order can have several; Volume is this fill's lots, not a running total.
// There is no FrontID or SessionID here, so tie the fill to its order by ExchangeID and
// OrderSysID.
struct CThostFtdcTradeField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcOrderRefType OrderRef;
  TThostFtdcUserIDType UserID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcTradeIDType TradeID;
  char Direction;
  TThostFtdcOrderSysIDType OrderSysID;
  TThostFtdcParticipantIDType ParticipantID;
  TThostFtdcClientIDType ClientID;
  char TradingRole;
  TThostFtdcExchangeInstIDType ExchangeInstID;
  char OffsetFlag;
  char HedgeFlag;
  double Price;
  int Volume;
  TThostFtdcDateType TradeDate;
  TThostFtdcTimeType TradeTime;
  char TradeType;
  char PriceSource;
  TThostFtdcTraderIDType TraderID;
  TThostFtdcOrderLocalIDType OrderLocalID;
  TThostFtdcParticipantIDType ClearingPartID;
  TThostFtdcBusinessUnitType BusinessUnit;
  int SequenceNo;
  TThostFtdcDateType TradingDay;
  int SettlementID;
  int BrokerOrderSeq;
  char TradeSource;
};

// Names its target in one of two ways: FrontID, SessionID and OrderRef, or ExchangeID and
// OrderSysID. The first also works before the exchange has numbered the order.
struct CThostFtdcInputOrderActionField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  int OrderActionRef;
  TThostFtdcOrderRefType OrderRef;
  int RequestID;
  int FrontID;
  int SessionID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcOrderSysIDType OrderSysID;
  char ActionFlag;
  double LimitPrice;
  int VolumeChange;
  TThostFtdcUserIDType UserID;
  TThostFtdcInstrumentIDType InstrumentID;
};

struct CThostFtdcOrderActionField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  int OrderActionRef;
  TThostFtdcOrderRefType OrderRef;
  int RequestID;
  int FrontID;
  int SessionID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcOrderSysIDType OrderSysID;
  char ActionFlag;
  double LimitPrice;
  int VolumeChange;
  TThostFtdcDateType ActionDate;
  TThostFtdcTimeType ActionTime;
  TThostFtdcTraderIDType TraderID;
  int InstallID;
  TThostFtdcOrderLocalIDType OrderLocalID;
  TThostFtdcOrderLocalIDType ActionLocalID;
  TThostFtdcParticipantIDType ParticipantID;
  TThostFtdcClientIDType ClientID;
  TThostFtdcBusinessUnitType BusinessUnit;
  char OrderActionStatus;
  TThostFtdcUserIDType UserID;
  TThostFtdcErrorMsgType StatusMsg;
  TThostFtdcInstrumentIDType InstrumentID;
};

// Follows the input order through UserForceClose, but IsSwapOrder sits at the very end here, after
// the parked-order state. Convert between the two member by member.
struct CThostFtdcParkedOrderField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcOrderRefType OrderRef;
  TThostFtdcUserIDType UserID;
  char OrderPriceType;
  char Direction;
  TThostFtdcCombOffsetFlagType CombOffsetFlag;
  TThostFtdcCombHedgeFlagType CombHedgeFlag;
  double LimitPrice;
  int VolumeTotalOriginal;
  char TimeCondition;
  TThostFtdcDateType GTDDate;
  char VolumeCondition;
  int MinVolume;
  char ContingentCondition;
  double StopPrice;
  char ForceCloseReason;
  int IsAutoSuspend;
  TThostFtdcBusinessUnitType BusinessUnit;
  int RequestID;
  int UserForceClose;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcParkedOrderIDType ParkedOrderID;
  char UserType;
  char Status;
  int ErrorID;
  TThostFtdcErrorMsgType ErrorMsg;
  int IsSwapOrder;
};

struct CThostFtdcParkedOrderActionField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  int OrderActionRef;
  TThostFtdcOrderRefType OrderRef;
  int RequestID;
  int FrontID;
  int SessionID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcOrderSysIDType OrderSysID;
  char ActionFlag;
  double LimitPrice;
  int VolumeChange;
  TThostFtdcUserIDType UserID;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcParkedOrderActionIDType ParkedOrderActionID;
  char UserType;
  char Status;
  int ErrorID;
  TThostFtdcErrorMsgType ErrorMsg;
};

// Selects the parked order by its ParkedOrderID; a parked action has its own id type and its own
// removal record.
struct CThostFtdcRemoveParkedOrderField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcParkedOrderIDType ParkedOrderID;
};

struct CThostFtdcRemoveParkedOrderActionField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcParkedOrderActionIDType ParkedOrderActionID;
};

// A filter: an empty text leaves that member unrestricted, so BrokerID and InvestorID alone ask
// for all orders of the account.
struct CThostFtdcQryOrderField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcOrderSysIDType OrderSysID;
  TThostFtdcTimeType InsertTimeStart;
  TThostFtdcTimeType InsertTimeEnd;
};

struct CThostFtdcQryTradeField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcExchangeIDType ExchangeID;
  TThostFtdcTradeIDType TradeID;
  TThostFtdcTimeType TradeTimeStart;
  TThostFtdcTimeType TradeTimeEnd;
};

struct CThostFtdcQryParkedOrderField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcExchangeIDType ExchangeID;
};

struct CThostFtdcQryParkedOrderActionField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcInvestorIDType InvestorID;
  TThostFtdcInstrumentIDType InstrumentID;
  TThostFtdcExchangeIDType ExchangeID;
};

// These checks catch a changed total but not an exchange of equal widths: swapping OrderPriceType
// and Direction, both one char, would still give 184 bytes. A small new member can also vanish
// into alignment padding.
static_assert(sizeof(CThostFtdcInputOrderField) == 184, "input order layout");
static_assert(sizeof(CThostFtdcOrderField) == 576, "order layout");
static_assert(sizeof(CThostFtdcTradeField) == 320, "trade layout");
static_assert(sizeof(CThostFtdcInputOrderActionField) == 152, "input order action layout");
static_assert(sizeof(CThostFtdcOrderActionField) == 344, "order action layout");
static_assert(sizeof(CThostFtdcParkedOrderField) == 296, "parked order layout");
static_assert(sizeof(CThostFtdcParkedOrderActionField) == 256, "parked order action layout");
