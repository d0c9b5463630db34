#pragma once
// Text widths, enumerations and flag characters of the trading interface.
// Every text field is a fixed char array sized for its terminator; the
// widths below are the interface's own and fix the record layouts.

typedef char TThostFtdcDateType[9];
typedef char TThostFtdcTimeType[9];
typedef char TThostFtdcBrokerIDType[11];
typedef char TThostFtdcInvestorIDType[13];
typedef char TThostFtdcUserIDType[16];
typedef char TThostFtdcPasswordType[41];
typedef char TThostFtdcInstrumentIDType[31];
typedef char TThostFtdcExchangeIDType[9];
typedef char TThostFtdcExchangeInstIDType[31];
typedef char TThostFtdcOrderRefType[13];
typedef char TThostFtdcOrderSysIDType[21];
typedef char TThostFtdcTradeIDType[21];
typedef char TThostFtdcOrderLocalIDType[13];
typedef char TThostFtdcParticipantIDType[11];
typedef char TThostFtdcClientIDType[11];
typedef char TThostFtdcTraderIDType[21];
typedef char TThostFtdcBusinessUnitType[21];
typedef char TThostFtdcProductInfoType[11];
typedef char TThostFtdcProtocolInfoType[11];
typedef char TThostFtdcMacAddressType[21];
typedef char TThostFtdcIPAddressType[16];
typedef char TThostFtdcLoginRemarkType[36];
typedef char TThostFtdcAuthCodeType[17];
typedef char TThostFtdcSystemNameType[41];
typedef char TThostFtdcErrorMsgType[81];
typedef char TThostFtdcCombOffsetFlagType[5];
typedef char TThostFtdcCombHedgeFlagType[5];
typedef char TThostFtdcInstrumentNameType[21];
typedef char TThostFtdcProductIDType[31];
typedef char TThostFtdcExchangeNameType[61];
typedef char TThostFtdcAccountIDType[13];
typedef char TThostFtdcCurrencyIDType[4];
typedef char TThostFtdcParkedOrderIDType[13];
typedef char TThostFtdcParkedOrderActionIDType[13];
typedef char TThostFtdcSettlementGroupIDType[9];
typedef char TThostFtdcPartyNameType[81];
typedef char TThostFtdcIdentifiedCardNoType[51];
typedef char TThostFtdcTelephoneType[41];
typedef char TThostFtdcAddressType[101];
typedef char TThostFtdcMobileType[41];
typedef char TThostFtdcInvestorGroupIDType[13];
typedef char TThostFtdcContentType[501];
typedef char TThostFtdcSequenceLabelType[2];
typedef char TThostFtdcCFMMCKeyType[21];
typedef char TThostFtdcTradeCodeType[7];
typedef char TThostFtdcBankIDType[4];
typedef char TThostFtdcBankBrchIDType[5];
typedef char TThostFtdcBankNameType[101];
typedef char TThostFtdcFutureBranchIDType[31];
typedef char TThostFtdcBankSerialType[13];
typedef char TThostFtdcIndividualNameType[51];
typedef char TThostFtdcBankAccountType[41];
typedef char TThostFtdcAddInfoType[129];
typedef char TThostFtdcDigestType[36];
typedef char TThostFtdcDeviceIDType[3];
typedef char TThostFtdcBankCodingForFutureType[33];
typedef char TThostFtdcOperNoType[17];
typedef char TThostFtdcOperatorCodeType[17];
typedef char TThostFtdcUpdateTimeType[9];

// Flow subscription modes; the gateway subscribes in restart mode so the
// front replays the whole trading day after every connection.
enum THOST_TE_RESUME_TYPE { THOST_TERT_RESTART = 0, THOST_TERT_RESUME, THOST_TERT_QUICK };

// Direction
constexpr char THOST_FTDC_D_Buy = '0';
constexpr char THOST_FTDC_D_Sell = '1';
// Offset flag
constexpr char THOST_FTDC_OF_Open = '0';
constexpr char THOST_FTDC_OF_Close = '1';
constexpr char THOST_FTDC_OF_ForceClose = '2';
constexpr char THOST_FTDC_OF_CloseToday = '3';
constexpr char THOST_FTDC_OF_CloseYesterday = '4';
// Hedge flag
constexpr char THOST_FTDC_HF_Speculation = '1';
constexpr char THOST_FTDC_HF_Arbitrage = '2';
constexpr char THOST_FTDC_HF_Hedge = '3';
// Order price type
constexpr char THOST_FTDC_OPT_AnyPrice = '1';
constexpr char THOST_FTDC_OPT_LimitPrice = '2';
constexpr char THOST_FTDC_OPT_BestPrice = '3';
constexpr char THOST_FTDC_OPT_LastPrice = '4';
// Time and volume conditions
constexpr char THOST_FTDC_TC_IOC = '1';
constexpr char THOST_FTDC_TC_GFD = '3';
constexpr char THOST_FTDC_VC_AV = '1';
constexpr char THOST_FTDC_VC_CV = '3';
// Contingent condition
constexpr char THOST_FTDC_CC_Immediately = '1';
constexpr char THOST_FTDC_CC_Touch = '2';
constexpr char THOST_FTDC_CC_TouchProfit = '3';
constexpr char THOST_FTDC_CC_ParkedOrder = '4';
// Force-close reason
constexpr char THOST_FTDC_FCC_NotForceClose = '0';
// Order action flag
constexpr char THOST_FTDC_AF_Delete = '0';
constexpr char THOST_FTDC_AF_Modify = '3';
// Order status
constexpr char THOST_FTDC_OST_AllTraded = '0';
constexpr char THOST_FTDC_OST_PartTradedQueueing = '1';
constexpr char THOST_FTDC_OST_PartTradedNotQueueing = '2';
constexpr char THOST_FTDC_OST_NoTradeQueueing = '3';
constexpr char THOST_FTDC_OST_NoTradeNotQueueing = '4';
constexpr char THOST_FTDC_OST_Canceled = '5';
constexpr char THOST_FTDC_OST_Unknown = 'a';
constexpr char THOST_FTDC_OST_NotTouched = 'b';
constexpr char THOST_FTDC_OST_Touched = 'c';
// Order submit status
constexpr char THOST_FTDC_OSS_InsertSubmitted = '0';
constexpr char THOST_FTDC_OSS_CancelSubmitted = '1';
constexpr char THOST_FTDC_OSS_Accepted = '3';
constexpr char THOST_FTDC_OSS_InsertRejected = '4';
constexpr char THOST_FTDC_OSS_CancelRejected = '5';
// Order action status
constexpr char THOST_FTDC_OAS_Submitted = 'a';
constexpr char THOST_FTDC_OAS_Accepted = 'b';
constexpr char THOST_FTDC_OAS_Rejected = 'c';
// Trade type
constexpr char THOST_FTDC_TRDT_Common = '0';
constexpr char THOST_FTDC_TRDT_CombinationDerived = '4';
// Position direction
constexpr char THOST_FTDC_PD_Net = '1';
constexpr char THOST_FTDC_PD_Long = '2';
constexpr char THOST_FTDC_PD_Short = '3';
// Product class
constexpr char THOST_FTDC_PC_Futures = '1';
constexpr char THOST_FTDC_PC_Options = '2';
constexpr char THOST_FTDC_PC_Combination = '3';
// Instrument trading status
constexpr char THOST_FTDC_IS_BeforeTrading = '0';
constexpr char THOST_FTDC_IS_NoTrading = '1';
constexpr char THOST_FTDC_IS_Continous = '2';
constexpr char THOST_FTDC_IS_AuctionOrdering = '3';
constexpr char THOST_FTDC_IS_AuctionBalance = '4';
constexpr char THOST_FTDC_IS_AuctionMatch = '5';
constexpr char THOST_FTDC_IS_Closed = '6';
// Parked order status
constexpr char THOST_FTDC_PAOS_NotSend = '1';
constexpr char THOST_FTDC_PAOS_Send = '2';
constexpr char THOST_FTDC_PAOS_Deleted = '3';
// Larger-side margin rule of a product
constexpr char THOST_FTDC_MMSA_NO = '0';
constexpr char THOST_FTDC_MMSA_YES = '1';
