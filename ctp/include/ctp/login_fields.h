#pragma once
#include "ctp/ctp_types.h"

// Authentication, login, logout and password records.

struct CThostFtdcReqAuthenticateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcUserIDType UserID;
  TThostFtdcProductInfoType UserProductInfo;
  TThostFtdcAuthCodeType AuthCode;
};

struct CThostFtdcRspAuthenticateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcUserIDType UserID;
  TThostFtdcProductInfoType UserProductInfo;
};

struct CThostFtdcReqUserLoginField {
  TThostFtdcDateType TradingDay;
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcUserIDType UserID;
  TThostFtdcPasswordType Password;
  TThostFtdcProductInfoType UserProductInfo;
  TThostFtdcProductInfoType InterfaceProductInfo;
  TThostFtdcProtocolInfoType ProtocolInfo;
  TThostFtdcMacAddressType MacAddress;
  TThostFtdcPasswordType OneTimePassword;
  TThostFtdcIPAddressType ClientIPAddress;
  TThostFtdcLoginRemarkType LoginRemark;
};

struct CThostFtdcRspUserLoginField {
  TThostFtdcDateType TradingDay;
  TThostFtdcTimeType LoginTime;
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcUserIDType UserID;
  TThostFtdcSystemNameType SystemName;
  int FrontID;
  int SessionID;
  TThostFtdcOrderRefType MaxOrderRef;
  TThostFtdcTimeType SHFETime;
  TThostFtdcTimeType DCETime;
  TThostFtdcTimeType CZCETime;
  TThostFtdcTimeType FFEXTime;
  TThostFtdcTimeType INETime;
};

struct CThostFtdcUserLogoutField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcUserIDType UserID;
};

struct CThostFtdcUserPasswordUpdateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcUserIDType UserID;
  TThostFtdcPasswordType OldPassword;
  TThostFtdcPasswordType NewPassword;
};

struct CThostFtdcTradingAccountPasswordUpdateField {
  TThostFtdcBrokerIDType BrokerID;
  TThostFtdcAccountIDType AccountID;
  TThostFtdcPasswordType OldPassword;
  TThostFtdcPasswordType NewPassword;
  TThostFtdcCurrencyIDType CurrencyID;
};

static_assert(sizeof(CThostFtdcReqAuthenticateField) == 55, "authenticate layout");
static_assert(sizeof(CThostFtdcReqUserLoginField) == 224, "login request layout");
static_assert(sizeof(CThostFtdcRspUserLoginField) == 156, "login answer layout");
static_assert(sizeof(CThostFtdcUserPasswordUpdateField) == 109, "password update layout");
static_assert(sizeof(CThostFtdcTradingAccountPasswordUpdateField) == 110, "account password layout");
