// A changed rate applied to what the book holds (book thread): margins of
// the instrument's positions and queueing orders, or commissions of its
// trades, summaries and queueing orders.
#include <string>
#include <vector>

#include "books/combination_id.h"
#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/trade_calculate.h"

using trade_formulas::Multipliers;
using trade_formulas::RatePair;

namespace {

// Counts just two statuses as still queueing: '1', partly traded, and '3', not traded yet. Orders
// in another status keep the frozen amounts they have.
bool queueing(const OrderRecord& r) { return r.order.OrderStatus == '1' || r.order.OrderStatus == '3'; }

// An order index key of the instrument itself or of a combination with it as a leg.
bool concerns(const std::string& key, const char* instrumentId) {
  // The plain match comes first, so the key is split only when it is not the instrument itself. A
  // key that cannot be split concerns no other instrument.
  if (key == instrumentId) return true;
  char leg1[31] = {}, leg2[31] = {};
  if (!splitCombinationId(key.c_str(), leg1, leg2)) return false;
  return std::string(leg1) == instrumentId || std::string(leg2) == instrumentId;
}

// Commission of a trade or summary from the instrument's ratios.
double commissionOf(const CThostFtdcInstrumentCommissionRateField& r, Multipliers m, const char* exchangeId,
                    char offsetFlag, double price, double volume, double todayVolume, double historyVolume) {
  // Where the exchange tells today's positions apart, the offset flag alone picks the ratios for
  // the whole volume, and a flag without ratios costs 0. Elsewhere a close is charged in two
  // parts.
  RatePair pair;
  if (isTodayPositionExchange(exchangeId)) {
    if (!trade_formulas::commissionPairOf(r, offsetFlag, pair)) return 0;
    return trade_formulas::rateAmount(pair, price, volume, m);
  }
  // An opening has no today and history parts, so the whole volume goes at the opening ratios.
  if (offsetFlag == '0') {
    trade_formulas::commissionPairOf(r, '0', pair);
    return trade_formulas::rateAmount(pair, price, volume, m);
  }
  // Closing flags other than '0' all end here: the split comes from the two volumes, not from the
  // flag. A close of 5 with todayVolume 2 and historyVolume 3 pays for 2 at the '3' ratios and for
  // 3 at the '1' ratios.
  RatePair today;
  trade_formulas::commissionPairOf(r, '3', today);
  trade_formulas::commissionPairOf(r, '1', pair);
  return trade_formulas::rateAmount(today, price, todayVolume, m) +
         trade_formulas::rateAmount(pair, price, historyVolume, m);
}

}  // namespace

// Works in three stages, each under its own mutex that is released before the next is taken:
// positions, orders, fund. The first two rewrite the records and gather new-minus-old differences
// in locals; the fund then takes the totals in one step. Adding differences rather than new values
// keeps what other instruments contributed.
void CTradeCalculate::recalcPositionMargins(const char* instrumentId) {
  if (instrumentId == nullptr || instrumentId[0] == '\0') return;
  const bool largerSide = getDataInstrument().getMaxMarginSideAlgorithm(instrumentId) == '1';
  PendingPosts posts;
  FundChange sums[2];  // long, short
  double frozenMargin = 0;
  if (holdsInstrument(instrumentId)) {
    std::lock_guard<std::mutex> lock(positionsMutex);
    std::vector<PositionSide*> sides;
    positions.listPositions(instrumentId, sides);
    for (PositionSide* side : sides) {
      if (side->Position <= 0) continue;
      // Both old margins are read before sideMargins overwrites them; afterwards the differences
      // could no longer be formed.
      const double oldMargin = side->Margin;
      const double oldExchMargin = side->ExchMargin;
      // The last two arguments ask for a strict comparison: combined volume of today is priced at
      // its own average only when the margin price is less than 1e-10 away from today's average
      // open price.
      sideMargins(*side, sideMarginPrice(*side), 1e-10, false);
      FundChange change;
      change.margin = side->Margin - oldMargin;
      change.exchMargin = side->ExchMargin - oldExchMargin;
      // Needs the side's new margins already in place, with the old ones passed beside them. It
      // sets the fund's share of the change, which can differ from the side's own change.
      applyMarginSideRule(*side, oldMargin, oldExchMargin, change);
      // Kept apart by direction because addMarginChange books one direction per call. The frozen
      // part goes to a separate total, so it is not put into sums.
      FundChange& sum = sums[side->Direction == '0' ? 0 : 1];
      sum.margin += change.margin;
      sum.exchMargin += change.exchMargin;
      sum.fundMargin += change.fundMargin;
      sum.fundExchMargin += change.fundExchMargin;
      frozenMargin += change.frozenMargin;
      updatePositionValue(side->HedgeFlag, side->InstrumentID);
      posts.add(MSG_POSITION, side, true);
    }
  }
  double frozenCommission = 0;
  {
    std::lock_guard<std::mutex> lock(ordersMutex);
    for (auto& instrument : ordersByInstrument) {
      if (!concerns(instrument.first, instrumentId)) continue;
      for (auto& entry : instrument.second) {
        OrderRecord& order = *entry.second;
        if (!queueing(order)) continue;
        // calcOrderFrozen writes straight into the order's two frozen fields, so the old values
        // have to be saved first.
        const double oldCommission = order.FrozenCommission;
        const double oldMargin = order.FrozenMargin;
        calcOrderFrozen(&order, order.FrozenMargin, order.FrozenCommission);
        frozenCommission += order.FrozenCommission - oldCommission;
        posts.add(MSG_ORDER, &order, true);
        // Under the larger-side rule the fund does not take the order's own change but the change
        // of the extra that orders add above the larger side. If the extra goes from 100 to 130,
        // the fund's frozen margin rises by 30, whatever this order's margin did.
        if (largerSide) {
          double oldExtra, newExtra;
          brokerMarginSides.changeOrderMargin(fieldText(order.ProductID).c_str(), order.order.Direction, oldExtra,
                                              newExtra, oldMargin, order.FrozenMargin);
          frozenMargin += newExtra - oldExtra;
        } else {
          frozenMargin += order.FrozenMargin - oldMargin;
          posts.add(MSG_ORDER, &order, true);
        }
      }
    }
  }
  {
    std::lock_guard<std::mutex> lock(fundMutex);
    FundRecord& f = fundBook.fund;
    addMarginChange(f, '0', sums[0]);
    addMarginChange(f, '1', sums[1]);
    // The loop left the frozen part out of sums, so it is added here once. Frozen margin and
    // frozen commission each go into their own field and also into FrozenCash, which has to move
    // with both. recalcFund comes last, when all its inputs are updated, and still under the lock.
    f.account.FrozenMargin += frozenMargin;
    f.account.FrozenCash += frozenMargin;
    f.account.FrozenCommission += frozenCommission;
    f.account.FrozenCash += frozenCommission;
    recalcFund();
  }
  posts.add(MSG_TRADING_ACCOUNT, &fundBook.fund, true);
  // Flushing reaches the callback, so it waits until the mutexes taken above are released.
  posts.flush(*this);
}

// Trades and summaries are charged from the ratios in r itself. Queueing orders go through
// calcOrderFrozen, which is not handed r. Without an InstrumentID or multipliers nothing is
// changed or posted.
void CTradeCalculate::recalcTradeCommissions(const CThostFtdcInstrumentCommissionRateField* r) {
  if (r == nullptr) return;
  const std::string id = fieldText(r->InstrumentID);
  Multipliers m;
  if (id.empty() || !getInstrumentMultipliers(id.c_str(), m.underlying, m.volume)) return;
  PendingPosts posts;
  double commission = 0;
  {
    std::lock_guard<std::mutex> lock(tradesMutex);
    auto it = tradesByInstrument.find(id);
    if (it != tradesByInstrument.end()) {
      for (TradeRecord* t : it->second) {
        // The old commission is taken off before it is overwritten and the new one added after, so
        // the total ends as the net change: a trade going from 12 to 15 adds 3.
        commission -= t->Commission;
        t->Commission = commissionOf(*r, m, fieldText(t->trade.ExchangeID).c_str(), t->trade.OffsetFlag, t->trade.Price,
                                     t->trade.Volume, t->TodayVolume, t->HistoryVolume);
        commission += t->Commission;
        posts.add(MSG_TRADE, t, true);
      }
    }
  }
  {
    std::lock_guard<std::mutex> lock(tradeSummaryMutex);
    auto it = tradeSummaries.find(id);
    if (it != tradeSummaries.end()) {
      for (auto& entry : it->second) {
        TradeSummaryRecord* s = entry.second;
        // Summaries get their new commission but do not enter the total; the fund's change comes
        // from the single trades, and adding both would count it twice.
        s->Commission = commissionOf(*r, m, fieldText(s->ExchangeID).c_str(), s->OffsetFlag, s->Price, s->Volume,
                                     s->TodayVolume, s->HistoryVolume);
        posts.add(MSG_TRADE_SUMMARY, s, true);
      }
    }
  }
  double frozen = 0;
  {
    std::lock_guard<std::mutex> lock(ordersMutex);
    for (auto& instrument : ordersByInstrument) {
      if (!concerns(instrument.first, id.c_str())) continue;
      for (auto& entry : instrument.second) {
        OrderRecord& order = *entry.second;
        if (!queueing(order)) continue;
        // calcOrderFrozen delivers margin and commission together. A commission change needs only
        // the second, so the margin goes to a local that is dropped.
        double unusedMargin;
        frozen -= order.FrozenCommission;
        calcOrderFrozen(&order, unusedMargin, order.FrozenCommission);
        frozen += order.FrozenCommission;
        posts.add(MSG_ORDER, &order, true);
      }
    }
  }
  {
    std::lock_guard<std::mutex> lock(fundMutex);
    FundRecord& f = fundBook.fund;
    // Commission of trades goes into Commission alone, while the frozen commission of orders is
    // also part of FrozenCash.
    f.account.Commission += commission;
    f.account.FrozenCommission += frozen;
    f.account.FrozenCash += frozen;
    recalcFund();
  }
  posts.add(MSG_TRADING_ACCOUNT, &fundBook.fund, true);
  posts.flush(*this);
}
