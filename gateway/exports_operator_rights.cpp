// The operator's set exports: each builds its packed record (zeroed, texts
// up to their field width) and hands it to the extension with request 0.
#include <algorithm>
#include <cstring>

#include "gateway/dealbridge_api.h"
#include "gateway/operator_hub_call.h"
#include "platform/fixed_text.h"

namespace {
// Every record starts with 32 reserved bytes and the account text; a null
// account is refused before anything is built.
template <typename Record>
bool startRecord(Record& record, const char* account) {
  if (account == nullptr) return false;
  std::memset(&record, 0, sizeof record);
  platform::fillField(record.account, account);
  return true;
}
}  // namespace

extern "C" {

QB_EXPORT int ReqSetFundRight(const char* account, int a2, char a3, double a4, char a5, char a6, char a7) {
  FundRightRecord r;
  if (!startRecord(r, account)) return -1;
  r.arg2 = a2;
  r.arg3 = a3;
  r.arg4 = a4;
  r.arg5 = a5;
  r.arg6 = a6;
  r.arg7 = a7;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqSetFundRight(&r, 0); });
}

QB_EXPORT int ReqSetVolumeRight(const char* account, const char* a2, int a3, int a4, int a5, int a6, int a7,
                                char a8) {
  VolumeRightRecord r;
  if (!startRecord(r, account)) return -1;
  platform::fillField(r.arg2, a2);
  r.arg3 = a3;
  r.arg4 = a4;
  r.arg5 = a5;
  r.arg6 = a6;
  r.arg7 = a7;
  r.arg8 = a8;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqSetVolumeRight(&r, 0); });
}

QB_EXPORT int ReqSetSubTradeRight(const char* account, char a2, const char* a3, char a4) {
  SubTradeRightRecord r;
  if (!startRecord(r, account)) return -1;
  r.arg2 = a2;
  platform::fillField(r.arg3, a3);
  r.arg4 = a4;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqSetSubTradeRight(&r, 0); });
}

QB_EXPORT int ReqSetSubProductRight(const char* account, const char* a2, char a3, char a4) {
  SubProductRightRecord r;
  if (!startRecord(r, account)) return -1;
  platform::fillField(r.arg2, a2);
  r.arg3 = a3;
  r.arg4 = a4;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqSetSubProductRight(&r, 0); });
}

QB_EXPORT int ReqSetTimeRight(const char* account, int a2, const char* a3, const char* a4, const char* items,
                              int count, char a7, const char* a8, char a9) {
  TimeRightRecord r;
  if (!startRecord(r, account)) return -1;
  r.arg2 = a2;
  platform::fillField(r.arg3, a3);
  platform::fillField(r.arg4, a4);
  // The count goes as given; at most the record's items are copied.
  r.itemCount = count;
  const int copied = items != nullptr ? std::min(std::max(count, 0), kTimeRightItems) : 0;
  std::memcpy(r.items, items != nullptr ? items : "", static_cast<std::size_t>(copied) * kTimeRightItemSize);
  r.arg7 = a7;
  platform::fillField(r.arg8, a8);
  r.arg9 = a9;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqSetTimeRight(&r, 0); });
}

QB_EXPORT int ReqSetRangeValueRight(const char* account, int a2, double a3, double a4, char a5, double a6,
                                    char a7) {
  RangeValueRightRecord r;
  if (!startRecord(r, account)) return -1;
  r.arg2 = a2;
  r.arg3 = a3;
  r.arg4 = a4;
  r.arg5 = a5;
  r.arg6 = a6;
  r.arg7 = a7;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqSetRangeValueRight(&r, 0); });
}

QB_EXPORT int ReqMonitorFillTrade(const char* account, const char* a2, char a3, char a4, char a5, double a6,
                                  int a7) {
  MonitorFillTradeRecord r;
  if (!startRecord(r, account)) return -1;
  platform::fillField(r.arg2, a2);
  r.arg3 = a3;
  r.arg4 = a4;
  r.arg5 = a5;
  r.arg6 = a6;
  r.arg7 = a7;
  return onOperatorHub(
      [&](QBDealHubEx& hub, CTraderSpi& session) { return hub.ReqMonitorFillTrade(&r, session.nextRequestId()); });
}

}  // extern "C"
