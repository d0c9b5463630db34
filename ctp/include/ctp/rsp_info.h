#pragma once
#include "ctp/ctp_types.h"

// The error part of every answer and error push; ErrorID 0 means success.
struct CThostFtdcRspInfoField {
  int ErrorID;
  TThostFtdcErrorMsgType ErrorMsg;
};
static_assert(sizeof(CThostFtdcRspInfoField) == 88, "rsp info layout");
