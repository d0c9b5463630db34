// Rate answers of the front (book events kinds 3 and 4): stored per
// account, and a changed rate is applied to what the book holds.
#include "books/field_text.h"
#include "books/rate_manager.h"
#include "books/trade_calculate.h"

void CTradeCalculate::onMarginRateEvent(CThostFtdcInstrumentMarginRateField* rate) {
  if (getRateManager().setMarginRate(rateSection().c_str(), rate))
    recalcPositionMargins(fieldText(rate->InstrumentID).c_str());
}

void CTradeCalculate::onCommissionRateEvent(CThostFtdcInstrumentCommissionRateField* rate) {
  CThostFtdcInstrumentCommissionRateField stored;
  if (getRateManager().setCommissionRate(rateSection().c_str(), rate, &stored)) recalcTradeCommissions(&stored);
}
