// The session's extension object from the trader library: its records and
// results reach the host as 1325 to 1327, on the account's UserID.
#include <cstring>
#include <string>

#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

namespace {
// The records carry the account they belong to at their start: the
// session's UserID with its terminator (16 bytes at most).
void stampUserId(char* record, const std::string& userId) {
  if (record != nullptr) std::memcpy(record, userId.c_str(), userId.size() + 1);
}
}  // namespace

int CTraderSpi::ReqQryTransferRate(std::int32_t value) {
  FuturesExtensionApi* extension = extensionApi.load();
  return extension != nullptr ? extension->ReqQryTransferRate(value) : -1;
}

void CTraderSpi::stopExtension() {
  // The object has no release of its own and stays with the library; with
  // no callback object registered it has nothing to call.
  if (FuturesExtensionApi* extension = extensionApi.exchange(nullptr)) extension->RegisterSpi("", nullptr);
}

void CTraderSpi::OnRspExtRecord(char* record, CThostFtdcRspInfoField* rspInfo, int, bool) {
  guardedVoid([&] {
    stampUserId(record, userId());
    if (!hasError(rspInfo)) post(MSG_EXT_RECORD, record, nullptr, true);
  });
}

void CTraderSpi::OnRtnExtRecord(char* record) {
  guardedVoid([&] {
    stampUserId(record, userId());
    post(MSG_EXT_RECORD, record, nullptr, true);
  });
}

void CTraderSpi::OnRspTransferRate(std::int32_t value, CThostFtdcRspInfoField* rspInfo, int, bool) {
  guardedVoid([&] {
    if (value != 0 && !hasError(rspInfo)) postValue(MSG_EXT_RESULT, value, true);
  });
}

void CTraderSpi::OnExtEvent() {
  guardedVoid([&] { post(MSG_EXT_EVENT, nullptr, nullptr, true); });
}
