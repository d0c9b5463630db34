// Transfer and repeal pushes: filtered against the replay after a
// reconnection, then handed to the book, which moves the funds.
#include <cstdio>
#include <string>

#include "books/book_event.h"
#include "books/field_text.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

namespace {
// "%d" of FutureSerial followed by BankSerial.
template <typename Record>
std::string transferKey(const Record& r) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", r.FutureSerial);
  return number + fieldText(r.BankSerial);
}
}  // namespace

template <typename Record>
void CTraderSpi::queueTransfer(const Record* record, int resumeKind, int bookKind, bool dropErrors) {
  if (record == nullptr) return;
  if (skipReplayed(transferKey(*record).c_str(), resumeKind)) return;
  if (dropErrors && record->ErrorID != 0) return;
  book.queueBookEvent(bookKind, copyBookPayload(*record));
}

void CTraderSpi::OnRtnRepealFromBankToFutureByBank(CThostFtdcRspRepealField* repeal) {
  guardedVoid([&] { queueTransfer(repeal, RESUME_REPEAL_BANK_TO_FUTURE, BOOK_REPEAL_BANK_TO_FUTURE, true); });
}

void CTraderSpi::OnRtnRepealFromFutureToBankByBank(CThostFtdcRspRepealField* repeal) {
  guardedVoid([&] { queueTransfer(repeal, RESUME_REPEAL_FUTURE_TO_BANK, BOOK_REPEAL_FUTURE_TO_BANK, true); });
}

void CTraderSpi::OnRtnFromBankToFutureByBank(CThostFtdcRspTransferField* transfer) {
  guardedVoid([&] { queueTransfer(transfer, RESUME_BANK_TO_FUTURE_BY_BANK, BOOK_BANK_TO_FUTURE_BY_BANK, false); });
}

void CTraderSpi::OnRtnFromFutureToBankByBank(CThostFtdcRspTransferField* transfer) {
  guardedVoid([&] { queueTransfer(transfer, RESUME_FUTURE_TO_BANK_BY_BANK, BOOK_FUTURE_TO_BANK_BY_BANK, false); });
}

// The book copies these for the host itself when it handles them; a copy
// written here as well would change under the host while it reads the
// previous one on the book thread.
void CTraderSpi::OnRtnFromBankToFutureByFuture(CThostFtdcRspTransferField* transfer) {
  guardedVoid(
      [&] { queueTransfer(transfer, RESUME_BANK_TO_FUTURE_BY_FUTURE, BOOK_BANK_TO_FUTURE_BY_FUTURE, false); });
}

void CTraderSpi::OnRtnFromFutureToBankByFuture(CThostFtdcRspTransferField* transfer) {
  guardedVoid(
      [&] { queueTransfer(transfer, RESUME_FUTURE_TO_BANK_BY_FUTURE, BOOK_FUTURE_TO_BANK_BY_FUTURE, false); });
}
