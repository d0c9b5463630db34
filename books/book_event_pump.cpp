#include "ctp/operator_extension.h"
#include "books/trade_calculate.h"

void CTradeCalculate::queueBookEvent(int32_t kind, void* data) {
  BookEvent* event = new BookEvent{kind, data};
  std::lock_guard<std::mutex> lock(eventQueueMutex);
  eventQueue_.push_back(event);
  ++eventsQueued_;
}

std::size_t CTradeCalculate::queuedEvents() const {
  std::lock_guard<std::mutex> lock(eventQueueMutex);
  return eventQueue_.size();
}

void CTradeCalculate::processBookEvents() {
  std::deque<BookEvent*> pass;
  {
    // Producers can queue again while this pass runs.
    std::lock_guard<std::mutex> lock(eventQueueMutex);
    pass.swap(eventQueue_);
  }
  while (!pass.empty()) {
    BookEvent* event = pass.front();
    pass.pop_front();
    struct Release {
      BookEvent* event;
      std::atomic<uint64_t>& handled;
      ~Release() {
        freeBookPayload(event->data);
        delete event;
        ++handled;
      }
    } release{event, eventsHandled_};
    try {
      handleEvent(*event);
    } catch (...) {
      // The rest of this pass goes back to the front of the queue, so a
      // failed handler loses none of the later events.
      std::lock_guard<std::mutex> lock(eventQueueMutex);
      eventQueue_.insert(eventQueue_.begin(), pass.begin(), pass.end());
      throw;
    }
  }
}

void CTradeCalculate::handleEvent(BookEvent& event) {
  void* data = event.data;
  switch (event.kind) {
    case BOOK_ORDER:
      if (data != nullptr) onOrderEvent(static_cast<CThostFtdcOrderField*>(data));
      break;
    case BOOK_TRADE:
      if (data != nullptr) onTradeEvent(static_cast<CThostFtdcTradeField*>(data));
      break;
    case BOOK_ORDER_ACTION_ERROR:
      // The copy is freed right after the host's callback returns.
      if (data != nullptr) postMessage(1142, nullptr, data, true);
      break;
    case BOOK_COMMISSION_RATE:
      if (data != nullptr) onCommissionRateEvent(static_cast<CThostFtdcInstrumentCommissionRateField*>(data));
      break;
    case BOOK_MARGIN_RATE:
      if (data != nullptr) onMarginRateEvent(static_cast<CThostFtdcInstrumentMarginRateField*>(data));
      break;
    case BOOK_REPEAL_BANK_TO_FUTURE:
      if (data != nullptr) onRepealBankToFuture(static_cast<CThostFtdcRspRepealField*>(data));
      break;
    case BOOK_REPEAL_FUTURE_TO_BANK:
      if (data != nullptr) onRepealFutureToBank(static_cast<CThostFtdcRspRepealField*>(data));
      break;
    case BOOK_BANK_TO_FUTURE_BY_BANK:
      if (data != nullptr) onBankToFutureByBank(static_cast<CThostFtdcRspTransferField*>(data));
      break;
    case BOOK_FUTURE_TO_BANK_BY_BANK:
      if (data != nullptr) onFutureToBankByBank(static_cast<CThostFtdcRspTransferField*>(data));
      break;
    case BOOK_BANK_TO_FUTURE_BY_FUTURE:
      if (data != nullptr) onBankToFutureByFuture(static_cast<CThostFtdcRspTransferField*>(data));
      break;
    case BOOK_FUTURE_TO_BANK_BY_FUTURE:
      if (data != nullptr) onFutureToBankByFuture(static_cast<CThostFtdcRspTransferField*>(data));
      break;
    case BOOK_EXT_FUND_RECORD:
      if (data != nullptr) onFundRecordEvent(static_cast<const ExtFundRecord*>(data));
      break;
    case BOOK_EXT_FUND_ADJUST:
      if (data != nullptr) {
        const ExtFundAdjustRecord* adjust = static_cast<const ExtFundAdjustRecord*>(data);
        double amount = adjust->amount;  // packed field: read by value
        std::lock_guard<std::mutex> lock(fundMutex);
        if (adjust->sign == '1')
          fundBook.fund.ExtFundAmount -= amount;
        else
          fundBook.fund.ExtFundAmount += amount;
      }
      break;
    default:
      break;  // unknown kinds are dropped
  }
}
