#pragma once
#include <cstdint>
#include <cstring>
#include <new>

// One queued change for an account book: {kind, heap payload}. Producers
// copy the CTP record into a payload; the book frees it after handling,
// whatever the kind.
enum BookEventKind : int32_t {
  BOOK_ORDER = 0,
  BOOK_TRADE = 1,
  BOOK_ORDER_ACTION_ERROR = 2,
  BOOK_COMMISSION_RATE = 3,
  BOOK_MARGIN_RATE = 4,
  BOOK_REPEAL_BANK_TO_FUTURE = 5,
  BOOK_REPEAL_FUTURE_TO_BANK = 6,
  BOOK_BANK_TO_FUTURE_BY_BANK = 7,
  BOOK_FUTURE_TO_BANK_BY_BANK = 8,
  BOOK_BANK_TO_FUTURE_BY_FUTURE = 9,
  BOOK_FUTURE_TO_BANK_BY_FUTURE = 10,
  BOOK_EXT_FUND_RECORD = 11,
  BOOK_EXT_FUND_ADJUST = 12,
};

struct BookEvent {
  int32_t kind;
  void* data;
};
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(BookEvent) == 8, "BookEvent layout");
#endif

// Payloads are raw byte copies of plain records, so the book can free one
// without knowing its type (also for a kind it does not handle).
template <typename Record>
void* copyBookPayload(const Record& record) {
  void* p = ::operator new(sizeof(Record));
  std::memcpy(p, &record, sizeof(Record));
  return p;
}
inline void* copyBookPayload(const void* bytes, std::size_t size) {
  void* p = ::operator new(size);
  std::memcpy(p, bytes, size);
  return p;
}
inline void freeBookPayload(void* data) { ::operator delete(data); }
