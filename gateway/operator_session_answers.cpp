// Answers of the operator extension on the operator session: host messages
// 1536 to 1555 on the session's (empty) UserID, password resets adopted by
// the sub-accounts' sessions and fund records queued to their books.
#include <cstring>
#include <memory>
#include <string>

#include "books/book_event.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

namespace {
// The sub-account's session named by a record's UserID field (which may
// fill its width); null when no session has it.
template <std::size_t N>
CTraderSpi* subAccountSession(const char (&userId)[N]) {
  std::shared_ptr<Manager> manager = Manager::current();
  return manager ? manager->getTrader(fieldText(userId).c_str()) : nullptr;
}

template <typename Record>
void queueFundEvent(const Record* record, int kind) {
  if (record == nullptr) return;
  if (CTraderSpi* s = subAccountSession(record->UserID)) s->getBook().queueBookEvent(kind, copyBookPayload(*record));
}

void queueFundRecordEvent(const ExtFundRecord* record) { queueFundEvent(record, BOOK_EXT_FUND_RECORD); }
void queueFundAdjustEvent(const ExtFundAdjustRecord* record) { queueFundEvent(record, BOOK_EXT_FUND_ADJUST); }
}  // namespace

void CTraderSpi::adoptLoginPassword(const char (&password)[41]) {
  std::lock_guard<std::mutex> lock(loginTextMutex);
  platform::copyField(loginPassword, password);
}

std::string CTraderSpi::loginPasswordText() {
  std::lock_guard<std::mutex> lock(loginTextMutex);
  return loginPassword;
}

void CTraderSpi::OnRspOperatorLogin(OperatorLoginRecord* record, CThostFtdcRspInfoField* rspInfo, int,
                                    bool isLast) {
  guardedVoid([&] {
    const void* kept = nullptr;
    if (record != nullptr) {
      std::memcpy(operatorAnswer, record, sizeof *record);
      kept = operatorAnswer;
    }
    post(MSG_OPERATOR_LOGIN, kept, rspInfo, isLast);
  });
}

void CTraderSpi::OnRspOperatorResult(CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] { post(MSG_OPERATOR_1537, nullptr, rspInfo, isLast); });
}

#define QB_OPERATOR_ANSWER(code)                                                                   \
  void CTraderSpi::OnRsp##code(void* record, CThostFtdcRspInfoField* rspInfo, int, bool isLast) { \
    guardedVoid([&] { post(code, record, rspInfo, isLast); });                                     \
  }
QB_OPERATOR_ANSWER(1551)
QB_OPERATOR_ANSWER(1538)
QB_OPERATOR_ANSWER(1539)
QB_OPERATOR_ANSWER(1546)
QB_OPERATOR_ANSWER(1540)
QB_OPERATOR_ANSWER(1553)
QB_OPERATOR_ANSWER(1544)
QB_OPERATOR_ANSWER(1545)
QB_OPERATOR_ANSWER(1547)
QB_OPERATOR_ANSWER(1548)
QB_OPERATOR_ANSWER(1554)
QB_OPERATOR_ANSWER(1555)
#undef QB_OPERATOR_ANSWER

void CTraderSpi::OnRspOperatorAccount(OperatorAccountRecord* record, std::int32_t value,
                                      CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    // The host reads the kept record from its byte 68 on, the value last.
    const void* shown = nullptr;
    if (record != nullptr) {
      std::memcpy(operatorAnswer, record, sizeof *record);
      std::memcpy(operatorAnswer + sizeof *record, &value, sizeof value);
      shown = operatorAnswer + 68;
    }
    post(MSG_OPERATOR_1543, shown, rspInfo, isLast);
  });
}

void CTraderSpi::OnRspResetSubAccountPassword(CThostFtdcUserPasswordUpdateField* record,
                                              CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    // A refused reset leaves the account's password as it was: adopting it
    // would break the account's next re-login.
    if (record != nullptr && !hasError(rspInfo))
      if (CTraderSpi* s = subAccountSession(record->UserID)) s->adoptLoginPassword(record->NewPassword);
    post(MSG_SUB_ACCOUNT_PASSWORD_RESET, record, rspInfo, isLast);
  });
}

void CTraderSpi::OnRtnFundRecord(ExtFundRecord* record) {
  guardedVoid([&] { queueFundRecordEvent(record); });
}

void CTraderSpi::OnRtnFundAdjust(ExtFundAdjustRecord* record) {
  guardedVoid([&] { queueFundAdjustEvent(record); });
}
