#pragma once
#include "gateway/interface_slot.h"

class CThostFtdcTraderApi;

// Result of a request on a session whose trading interface object is gone.
constexpr int kNoTradingApi = -8888;

// Holder of a session's trading interface object: the connect installs it
// before its Init (so callbacks already find it), the removal detaches it
// and releases it once the requests in flight have returned.
using TraderApiSlot = InterfaceSlot<CThostFtdcTraderApi, kNoTradingApi>;
