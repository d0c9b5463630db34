// What an order still in the queue freezes: margin for an opening order,
// commission at the open ratios for any order.
#include <string>

#include "books/combination_id.h"
#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/instrument_book.h"
#include "books/market_prices.h"
#include "books/trade_calculate.h"

namespace {
bool queueing(char status) { return status == '1' || status == '3'; }
}  // namespace

void CTradeCalculate::calcOrderFrozen(const OrderRecord* record, double& frozenMargin,
                                      double& frozenCommission) const {
  frozenMargin = frozenCommission = 0;
  if (record == nullptr) return;
  const CThostFtdcOrderField& o = record->order;
  if (!queueing(o.OrderStatus)) return;
  const std::string id = fieldText(o.InstrumentID);
  const double volume = o.VolumeTotal;
  const char h = o.CombHedgeFlag[0];
  const char d = o.Direction;
  const bool open = o.CombOffsetFlag[0] == '0';
  const bool plain = [&] {
    if (isTodayPositionExchange(fieldText(o.ExchangeID).c_str())) return true;
    const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(id.c_str());
    if (instrument == nullptr) return false;
    return instrument->ProductClass != '3';
  }();
  if (plain) {
    if (open) calcMargin(h, d, id.c_str(), frozenMargin, o.LimitPrice, volume);
    calcCommission('0', id.c_str(), frozenCommission, o.LimitPrice, volume);
    return;
  }
  if (getDataInstrument().getInstrument(id.c_str()) == nullptr) return;
  // A combination freezes the margin of its second leg and the commission
  // of both, at their settlement prices.
  char leg1[31] = {}, leg2[31] = {};
  splitCombinationId(id.c_str(), leg1, leg2);
  double p1 = 0, p2 = 0, c1 = 0, c2 = 0;
  market_prices::getPreSettlementPrice(leg1, &p1);
  market_prices::getPreSettlementPrice(leg2, &p2);
  if (open) calcMargin(h, d, leg2, frozenMargin, p2, volume);
  calcCommission('0', leg1, c1, p1, volume);
  calcCommission('0', leg2, c2, p2, volume);
  frozenCommission = c1 + c2;
}
