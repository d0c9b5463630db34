// Book events handled per second by one account's book (the book thread's
// pass), by kind, beside the cheapest alternative: handing each payload
// copy straight to the host callback in a plain loop.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "books/book_event.h"
#include "books/instrument_book.h"
#include "books/message_data.h"
#include "books/rate_manager.h"
#include "books/trade_calculate.h"
#include "ctp/bank_fields.h"
#include "platform/fixed_text.h"

namespace {

constexpr int kBatch = 1000;
int64_t delivered = 0;

void countMessage(int, std::intptr_t a, std::intptr_t) {
  delete reinterpret_cast<MessageData*>(a);
  ++delivered;
}

// A book of its own account with a long and a short side of one instrument.
struct Account {
  CTradeCalculate book;
  explicit Account(const char* userId) {
    book.setMsgCallBack(&countMessage);
    book.setLoginIdentity(userId, "9999");
    CThostFtdcInstrumentField r{};
    platform::copyText(r.InstrumentID, "bb_rb1");
    platform::copyText(r.ProductID, "bb");
    platform::copyText(r.ExchangeID, "DCE");
    r.ProductClass = '1';
    r.UnderlyingMultiple = 10;
    r.VolumeMultiple = 10;
    r.LongMarginRatio = r.ShortMarginRatio = 0.1;
    getDataInstrument().storeInstrument(&r);
    std::lock_guard<std::mutex> lock(book.positionsMutex);
    for (char direction : {'0', '1'}) {
      PositionSide* s = book.positions.findOrCreatePosition(direction, '1', "bb_rb1");
      platform::copyText(s->InstrumentID, "bb_rb1");
      s->Direction = direction;
      s->HedgeFlag = '1';
      s->Position = 5;
      s->TodayPosition = 2;
      s->TodayOpenAvgPrice = 3600;
      s->PreSettlementPrice = 3550;
    }
  }
};

template <typename Record>
void run(benchmark::State& state, Account& account, int kind, Record (*make)(int)) {
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kBatch; ++i) account.book.queueBookEvent(kind, copyBookPayload(make(++n)));
    state.ResumeTiming();
    account.book.processBookEvents();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

CThostFtdcOrderActionField actionError(int n) {
  CThostFtdcOrderActionField a{};
  a.OrderActionRef = n;
  platform::copyText(a.InstrumentID, "bb_rb1");
  return a;
}

// Every answer changes the rate, so both sides and the fund are margined again.
CThostFtdcInstrumentMarginRateField marginRate(int n) {
  CThostFtdcInstrumentMarginRateField r{};
  platform::copyText(r.InstrumentID, "bb_rb1");
  r.HedgeFlag = '1';
  r.LongMarginRatioByMoney = 0.08 + (n % 2) * 0.01;
  r.ShortMarginRatioByMoney = 0.09 + (n % 2) * 0.01;
  return r;
}

CThostFtdcRspTransferField bankTransfer(int n) {
  CThostFtdcRspTransferField t{};
  t.FutureSerial = n;
  platform::copyText(t.BankSerial, "B");
  t.TradeAmount = 100;
  return t;
}

void BM_BookEvents_OrderActionError(benchmark::State& state) {
  static Account account("bb_action");
  run(state, account, BOOK_ORDER_ACTION_ERROR, &actionError);
}
void BM_BookEvents_MarginRateChange(benchmark::State& state) {
  static Account account("bb_margin");
  run(state, account, BOOK_MARGIN_RATE, &marginRate);
}
void BM_BookEvents_BankTransfer(benchmark::State& state) {
  static Account account("bb_transfer");
  run(state, account, BOOK_BANK_TO_FUTURE_BY_BANK, &bankTransfer);
}
BENCHMARK(BM_BookEvents_OrderActionError);
BENCHMARK(BM_BookEvents_MarginRateChange);
BENCHMARK(BM_BookEvents_BankTransfer);

// The floor: a payload copy handed to the host callback and freed, per event.
void BM_PlainLoop_CopyAndPost(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      void* payload = copyBookPayload(actionError(++n));
      MessageData* m = new MessageData();
      m->data = payload;
      m->isLast = true;
      countMessage(1142, reinterpret_cast<std::intptr_t>(m), 0);
      freeBookPayload(payload);
    }
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PlainLoop_CopyAndPost);

}  // namespace

BENCHMARK_MAIN();
