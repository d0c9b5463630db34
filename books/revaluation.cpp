// Revaluation of an instrument's positions on new market data (dispatch
// thread). Each side is changed under positionsMutex, as the book thread
// changes them, so the fund's new-minus-old totals never lose an update.
#include <string>
#include <vector>

#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/trade_calculate.h"

bool CTradeCalculate::holdsInstrument(const char* instrumentId) const { return positions.hasPosition(instrumentId); }

// Holds positionsMutex over all sides of the instrument, while revaluePosition takes fundMutex
// inside it. That fixes the lock order: code holding fundMutex must not ask for positionsMutex.
// Messages are collected and sent after the lock is gone.
void CTradeCalculate::revaluePositions(const char* instrumentId, double lastPrice, double averagePrice) {
  if (instrumentId == nullptr) return;
  PendingPosts posts;
  bool any = false;
  {
    std::lock_guard<std::mutex> lock(positionsMutex);
    std::vector<PositionSide*> sides;
    positions.listPositions(instrumentId, sides);
    // Set by the sides found, not by the sides changed, so the account is posted even when each
    // side turned out to hold nothing.
    any = !sides.empty();
    for (PositionSide* side : sides)
      if (revaluePosition(side, lastPrice, averagePrice)) posts.add(MSG_POSITION, side, true);
  }
  if (any) posts.add(MSG_TRADING_ACCOUNT, &fundBook.fund, true);
  posts.flush(*this);
}

// Expects the caller to hold positionsMutex. A side without volume still gets the new last price,
// but returns false, and neither its profits nor the fund are touched.
bool CTradeCalculate::revaluePosition(PositionSide* side, double lastPrice, double averagePrice) {
  side->LastPrice = lastPrice;
  if (side->Position < 1) return false;
  const char h = side->HedgeFlag;
  const char d = side->Direction;
  const std::string id = fieldText(side->InstrumentID);
  const char* I = id.c_str();

  // Profits against the pushed book's last price.
  double today, history;
  // Today's volume is measured from its average open price and the older volume from the previous
  // settlement price. With Position 5 and TodayPosition 2, that is 2 from the first and 3 from the
  // second. The lastPrice argument plays no part in these two calls.
  calcProfitAtStorePrice(d, I, today, side->TodayOpenAvgPrice, side->TodayPosition);
  calcProfitAtStorePrice(d, I, history, side->PreSettlementPrice, side->Position - side->TodayPosition);
  const double oldProfit = side->PositionProfit;
  side->TodayPositionProfit = today;
  side->HistoryPositionProfit = history;
  side->PositionProfit = today + history;
  side->TotalProfit = side->CloseProfit + side->PositionProfit;
  const double profitChange = side->PositionProfit - oldProfit;

  // Today's margins follow the price only when margins are taken at the
  // last or the average price.
  FundChange change;
  // Read once, so that the test and the choice of price below rest on the same value. '2' takes
  // the last price, '3' the average.
  const char priceType = MarginPriceType;
  if (priceType == '2' || priceType == '3') {
    const double m = priceType == '2' ? lastPrice : averagePrice;
    double held, comb;
    calcMargin(h, d, I, held, m, side->TodayPosition);
    calcMargin(h, d, I, comb, m, side->CombTodayVolume);
    const double oldMargin = side->Margin;
    // The change must be taken before TodayMargin is replaced. With held 1000, comb 200 and an old
    // TodayMargin of 700, the change is 100 and TodayMargin becomes 800. The history margin does
    // not follow the price, so the whole Margin moves by the same 100.
    change.margin = held - comb - side->TodayMargin;
    side->TodayMargin = held - comb;
    side->Margin += change.margin;
    calcExchangeMargin(d, I, held, m, side->TodayPosition);
    calcExchangeMargin(d, I, comb, m, side->CombTodayVolume);
    const double oldExchMargin = side->ExchMargin;
    change.exchMargin = held - comb - side->TodayExchMargin;
    side->TodayExchMargin = held - comb;
    side->ExchMargin += change.exchMargin;
    applyMarginSideRule(*side, oldMargin, oldExchMargin, change);
  }
  updatePositionValue(h, I);

  // Taken only for the final additions. Profit and margin changes go in together before
  // recalcFund, so whoever takes this mutex next does not find one without the other.
  std::lock_guard<std::mutex> lock(fundMutex);
  FundRecord& f = fundBook.fund;
  f.account.PositionProfit += profitChange;
  addMarginChange(f, d, change);
  recalcFund();
  return true;
}

// Turns a side's margin change into the fund's. The side must already carry its new margins, since
// they are read from it as the new values. Without the larger-side rule the fund simply takes the
// side's change.
void CTradeCalculate::applyMarginSideRule(const PositionSide& side, double oldMargin, double oldExchMargin,
                                          FundChange& change) {
  change.fundMargin = change.margin;
  change.fundExchMargin = change.exchMargin;
  if (getDataInstrument().getMaxMarginSideAlgorithm(fieldText(side.InstrumentID).c_str()) != '1') return;
  // The fund carries the product's larger side, and what orders add above
  // it as frozen margin.
  const std::string product = fieldText(side.ProductID);
  double oldLarger, newLarger, oldExtra, newExtra;
  // Both calls write the same four locals. The exchange result is therefore used before the broker
  // call, and only the broker's extra reaches the frozen margin.
  exchangeMarginSides.changePositionMargin(product.c_str(), side.Direction, oldLarger, newLarger, oldExtra, newExtra,
                                           oldExchMargin, side.ExchMargin);
  change.fundExchMargin = newLarger - oldLarger;
  brokerMarginSides.changePositionMargin(product.c_str(), side.Direction, oldLarger, newLarger, oldExtra, newExtra,
                                         oldMargin, side.Margin);
  // If the larger side goes from 800 to 900 the fund takes 100; if it stays at 800 the fund takes
  // 0, even though this side's own margin changed.
  change.fundMargin = newLarger - oldLarger;
  change.frozenMargin += newExtra - oldExtra;
}

// The caller holds fundMutex and runs recalcFund afterwards. The account's totals take the fund's
// share, the long and short fields the side's own change, so under the larger-side rule long plus
// short need not equal CurrMargin.
void CTradeCalculate::addMarginChange(FundRecord& f, char direction, const FundChange& change) {
  f.account.CurrMargin += change.fundMargin;
  f.account.ExchangeMargin += change.fundExchMargin;
  if (direction == '0') {
    f.LongMargin += change.margin;
    f.LongExchMargin += change.exchMargin;
  } else {
    f.ShortMargin += change.margin;
    f.ShortExchMargin += change.exchMargin;
  }
  f.account.FrozenMargin += change.frozenMargin;
  f.account.FrozenCash += change.frozenMargin;
}
