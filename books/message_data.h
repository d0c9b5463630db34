#pragma once
#include <cstddef>

#include "ctp/rsp_info.h"

// The record handed to the host with every session-form message. The host
// owns it from the call on and gives it back with FreeMessageData; the
// payload stays the library's and is valid only during the callback.
struct MessageData {
  void* data;  // payload, null, or a small integer in the pointer's place
  CThostFtdcRspInfoField rspInfo;  // all zero unless the message carries an error
  bool isLast;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(MessageData) == 96, "MessageData layout");
static_assert(offsetof(MessageData, rspInfo) == 4, "MessageData layout");
static_assert(offsetof(MessageData, isLast) == 92, "MessageData layout");
#endif
