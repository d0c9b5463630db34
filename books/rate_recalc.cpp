#include "books/trade_calculate.h"

void CTradeCalculate::recalcPositionMargins(const char*) {}
void CTradeCalculate::recalcTradeCommissions(const CThostFtdcInstrumentCommissionRateField*) {}
