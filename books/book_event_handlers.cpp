#include "ctp/operator_extension.h"
#include "books/trade_calculate.h"

// Handlers of the queued events. Until a handler updates its part of the
// book it leaves the book unchanged; the pump frees every payload.
void CTradeCalculate::onFundRecordEvent(const ExtFundRecord*) {}
