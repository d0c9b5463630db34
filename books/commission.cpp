// Commissions of a volume at a price from the account's rates.
#include "books/field_text.h"
#include "books/rate_manager.h"
#include "books/trade_calculate.h"

using trade_formulas::Multipliers;
using trade_formulas::RatePair;

// Both rates are zeroed first, so a false return leaves zeros and not the caller's old values.
bool CTradeCalculate::getAccountCommissionRate(char offsetFlag, const char* instrumentId, double& byMoney,
                                               double& byVolume) const {
  byMoney = byVolume = 0;
  CThostFtdcInstrumentCommissionRateField rate;
  if (!getRateManager().getCommissionRate(rateSection().c_str(), instrumentId, &rate)) return false;
  RatePair pair;
  if (!trade_formulas::commissionPairOf(rate, offsetFlag, pair)) return false;
  byMoney = pair.byMoney;
  byVolume = pair.byVolume;
  return true;
}

bool CTradeCalculate::calcCommission(char offsetFlag, const char* instrumentId, double& commission, double price,
                                     double volume) const {
  // Set before the look-ups that can fail: calcTradeCommission ignores the result and relies on 0
  // when a rate or multiplier is missing.
  commission = 0;
  Multipliers m;
  if (!getInstrumentMultipliers(instrumentId, m.underlying, m.volume)) return false;
  RatePair rates;
  if (!getAccountCommissionRate(offsetFlag, instrumentId, rates.byMoney, rates.byVolume)) return false;
  commission = trade_formulas::rateAmount(rates, price, volume, m);
  return true;
}

bool CTradeCalculate::calcTradeCommission(TradeRecord* record) const {
  if (record == nullptr) return false;
  const CThostFtdcTradeField& t = record->trade;
  const std::string id = fieldText(t.InstrumentID);
  if (t.OffsetFlag == '0') {
    calcCommission('0', id.c_str(), record->Commission, t.Price, t.Volume);
    return true;
  }
  // A close is charged in two parts, so TodayVolume and HistoryVolume must be filled in
  // beforehand. Closing 5 lots, 2 of them opened today, charges 2 at the '3' (close today) rate
  // and 3 at the '1' (close) rate. A missing rate adds 0 and the result is still true.
  double today = 0, history = 0;
  calcCommission('3', id.c_str(), today, t.Price, record->TodayVolume);
  calcCommission('1', id.c_str(), history, t.Price, record->HistoryVolume);
  record->Commission = today + history;
  return true;
}
