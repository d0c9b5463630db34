// Trades (book events of kind 1): an opening trade becomes a position
// detail; a closing trade takes volume from the open details of the other
// side, oldest first, and yields the close profit. Then the side, the fund
// and the statistics follow, and the combination legs the close touched.
#include <memory>
#include <string>

#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/position_arithmetic.h"
#include "books/stored_prices.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

namespace {
constexpr double kSideMarginTolerance = 1e-7;

// What the closing walk took from the details.
struct ClosedVolumes {
  int todayVolume = 0;
  // Amounts are price times lots without the contract multiplier, so they can be subtracted
  // directly from position times average price.
  double todayAmount = 0;
  double historyAmount = 0;
  // The combination figures count first legs only and are also contained in the plain ones.
  int combTodayVolume = 0;
  double combTodayAmount = 0;
  int combHistoryVolume = 0;
  double closeProfit = 0;
};
}  // namespace

// The trade is stored first, which yields the commission. Opening or closing then changes details
// and side and only reports its consequences in effect, so that the fund is changed once, in a
// single step under fundMutex. Messages go out after that lock is released.
void CTradeCalculate::onTradeEvent(CThostFtdcTradeField* trade) {
  if (trade == nullptr) return;
  const std::string instrumentId = fieldText(trade->InstrumentID);
  char productId[31];
  getInstrumentProductId(instrumentId.c_str(), productId);
  const double commission = storeTrade(*trade);

  TradeEffect effect;
  if (trade->OffsetFlag == '0')
    openPosition(*trade, effect);
  else
    closePosition(*trade, effect);

  {
    std::lock_guard<std::mutex> lock(fundMutex);
    FundRecord& f = fundBook.fund;
    f.account.Commission += commission;
    f.account.CloseProfit += effect.closeProfit;
    f.account.PositionProfit += effect.positionProfit;
    addMarginChange(f, effect.sideDirection, effect.margins);
    recalcFund();
  }
  postMessage(MSG_TRADING_ACCOUNT, nullptr, &fundBook.fund, true);

  StatisticsRecord* counted = stats.countTrade(fieldText(trade->ExchangeID).c_str(), instrumentId.c_str(), productId,
                                               trade->OffsetFlag, trade->Volume);
  postMessage(MSG_STATISTICS, nullptr, counted, true);

  // Matches queued by closePosition are settled last, when the side and the fund already carry the
  // trade's own effect.
  if (!pendingMatches_.empty()) settleCombinationMatches();
}

// Builds a position detail from the trade and lets bookPositionDetail add it to the side. On an
// early return the profit and margin parts of effect stay 0, so the fund takes only the
// commission.
void CTradeCalculate::openPosition(const CThostFtdcTradeField& t, TradeEffect& effect) {
  effect.sideDirection = t.Direction;
  if (t.Volume <= 0) return;  // opens nothing
  const std::string instrumentId = fieldText(t.InstrumentID);
  const char* I = instrumentId.c_str();
  double marginAt = marginPrice(I, t.Price);

  CThostFtdcInvestorPositionDetailField d{};
  platform::copyField(d.InstrumentID, t.InstrumentID);
  platform::copyField(d.BrokerID, t.BrokerID);
  platform::copyField(d.InvestorID, t.InvestorID);
  d.HedgeFlag = t.HedgeFlag;
  d.Direction = t.Direction;
  platform::copyField(d.TradeID, t.TradeID);
  platform::copyField(d.ExchangeID, t.ExchangeID);
  d.TradeType = t.TradeType;
  platform::copyText(d.OpenDate, tradingDay().c_str());
  d.Volume = t.Volume;
  d.OpenPrice = t.Price;
  // Once the detail no longer counts as opened today, closePosition measures its close profit from
  // this price.
  d.LastSettlementPrice = storedPrice(I, &CThostFtdcDepthMarketDataField::PreSettlementPrice);

  if (t.TradeType == '4') {
    // A leg of a combination order: the combination holds it too.
    char combination[31];
    bool found;
    {
      // The lock covers only the lookup, which copies the id out; addCombinationDetail below takes
      // a mutex of its own.
      std::lock_guard<std::mutex> lock(ordersMutex);
      found = findRegisteredInstrument(fieldText(t.OrderSysID).c_str(), combination);
    }
    if (found) {
      CThostFtdcInvestorPositionCombineDetailField leg{};
      leg.TotalAmt = t.Volume;
      platform::copyText(leg.CombInstrumentID, combination);
      platform::copyField(leg.InstrumentID, t.InstrumentID);
      leg.HedgeFlag = t.HedgeFlag;
      leg.Direction = t.Direction;
      platform::copyField(leg.TradeID, t.TradeID);
      platform::copyField(leg.ExchangeID, t.ExchangeID);
      platform::copyField(leg.BrokerID, t.BrokerID);
      platform::copyField(leg.InvestorID, t.InvestorID);
      // The leg shares OpenDate, TradeID and ExchangeID with the detail, the three keys by which
      // findCombinationLeg finds it again.
      platform::copyField(leg.OpenDate, d.OpenDate);
      leg.LegID = legIndexOf(combination, I);
      addCombinationDetail(leg);
      // A filled CombInstrumentID is what makes closePosition queue a combination match when this
      // detail is closed later.
      platform::copyText(d.CombInstrumentID, combination);
      // The first leg is margined with the combination: only its by-volume
      // part remains on its own.
      if (leg.LegID == 0) marginAt = 0;
    }
  }
  calcMargin(d.HedgeFlag, d.Direction, I, d.Margin, marginAt, d.Volume);
  calcExchangeMargin(d.Direction, I, d.ExchMargin, marginAt, d.Volume);
  calcProfitAtStorePrice(d.Direction, I, d.PositionProfitByDate, t.Price, d.Volume);

  // A detail held already (the same trade again) leaves the fund alone.
  FundChange change;
  if (!bookPositionDetail(d, true, &change)) return;
  effect.positionProfit = d.PositionProfitByDate;
  effect.margins = change;
}

// Works in two stages. The loop takes volume from one detail per pass, locking detailsMutex anew
// each time so that messages can be posted in between, and sums up what it took in closed. The
// side is then reduced once from those sums, and the changes for the fund are left in effect.
void CTradeCalculate::closePosition(const CThostFtdcTradeField& t, TradeEffect& effect) {
  // A trade closes the side opposite to its own direction: a sell ('1') takes from the long
  // details ('0').
  const char S = oppositeDirection(t.Direction);
  effect.sideDirection = S;
  const std::string instrumentId = fieldText(t.InstrumentID);
  const char* I = instrumentId.c_str();
  const std::string day = tradingDay();
  const bool todayOnly = t.OffsetFlag == '3' && isTodayPositionExchange(fieldText(t.ExchangeID).c_str());
  double underlying = 0, volumeMultiple = 0;
  const bool known = getInstrumentMultipliers(I, underlying, volumeMultiple);

  ClosedVolumes closed;
  int remaining = t.Volume > 0 ? t.Volume : 0;
  int index = -1;
  bool firstLookup = true;
  // Closing 5 lots against details of 3 and 4 takes 3 in the first pass and 2 in the second,
  // leaving 2 in the second detail.
  while (remaining > 0) {
    PositionDetailCopy* d = nullptr;
    int taken = 0;
    std::unique_ptr<CombinationMatch> match;
    {
      std::lock_guard<std::mutex> lock(detailsMutex);
      if (firstLookup) {
        // The open date steers only this first lookup; later passes go on from index through the
        // list, so they depend on the order of the details.
        d = findDetailByOpenDate(I, S, index, todayOnly ? day.c_str() : nullptr);
        firstLookup = false;
      } else {
        d = getDetail(I, S, ++index);
      }
      // Closed details keep their place; a trade closes only its own hedge
      // flag's positions.
      while (d != nullptr && (d->detail.Volume <= 0 || d->detail.HedgeFlag != t.HedgeFlag)) d = getDetail(I, S, ++index);
      if (d == nullptr) break;
      CThostFtdcInvestorPositionDetailField& detail = d->detail;
      // Kept before Volume is reduced: the test for a fully closed detail and the match's
      // PreviousVolume both need the old volume.
      const int held = detail.Volume;
      const double open = detail.OpenPrice;
      const bool today = fieldText(detail.OpenDate) == day;
      const bool firstLeg = detail.TradeType == '4' && legIndexOf(fieldText(detail.CombInstrumentID).c_str(), I) == 0;
      taken = remaining < held ? remaining : held;
      if (today) {
        closed.todayVolume += taken;
        closed.todayAmount += open * taken;
        if (firstLeg) {
          closed.combTodayVolume += taken;
          closed.combTodayAmount += open * taken;
        }
      } else {
        closed.historyAmount += open * taken;
        if (firstLeg) closed.combHistoryVolume += taken;
      }
      // Older lots count from the last settlement, because daily settlement has already accounted
      // for the profit up to that price. Bought at 100, settled at 105 and sold at 108, a lot
      // yields 8 per unit if opened today and 3 if opened earlier.
      const double reference = today ? open : detail.LastSettlementPrice;
      double profit = 0;
      // For an unknown instrument the profit stays 0, but the volumes are closed all the same.
      if (known) trade_formulas::profitAgainst(detail.Direction, t.Price, reference, taken, underlying, profit);
      detail.CloseVolume += taken;
      detail.Volume -= taken;
      detail.CloseProfitByDate += profit;
      if (taken == held) {
        detail.PositionProfitByDate = 0;
        detail.Margin = 0;
      }
      closed.closeProfit += profit;
      remaining -= taken;
      if (detail.CombInstrumentID[0] != '\0') {
        // The match copies what settling needs, with the volume before and after this close,
        // because it is used after detailsMutex is released.
        match.reset(new CombinationMatch());
        platform::copyField(match->InstrumentID, detail.InstrumentID);
        match->Direction = detail.Direction;
        match->HedgeFlag = detail.HedgeFlag;
        match->RemainingVolume = detail.Volume;
        match->PreviousVolume = held;
        platform::copyField(match->CombInstrumentID, detail.CombInstrumentID);
      }
    }
    if (match) {
      // The combination position is held in its first leg's direction.
      const char direction = legIndexOf(match->CombInstrumentID, I) == 0 ? match->Direction : oppositeDirection(match->Direction);
      CombinationPosition* held = nullptr;
      {
        std::lock_guard<std::mutex> lock(combinationPositionsMutex);
        held = findCombinationPosition(match->CombInstrumentID, direction);
        if (held != nullptr) {
          held->Position -= taken;
          // A combination's own close reserved its closable volume already.
          if (t.TradeType != '4') held->Closeable -= taken;
        }
      }
      if (held != nullptr) postMessage(MSG_COMBINATION_POSITION, nullptr, held, true);
      pendingMatches_.push_back(std::move(match));
    }
    // Not marked as last, since further details or the side itself may follow.
    postMessage(MSG_POSITION_DETAIL, nullptr, d, false);
  }

  // Running out of details leaves the rest of the trade unmatched: the side
  // gives up what the details gave up, no more.
  const int matched = (t.Volume > 0 ? t.Volume : 0) - remaining;
  PositionSide* side = nullptr;
  {
    std::lock_guard<std::mutex> lock(positionsMutex);
    side = positions.findOrCreatePosition(S, t.HedgeFlag, I);
    // A side without an InstrumentID has no position to reduce: its volumes and the effect on the
    // fund stay as they are.
    if (side != nullptr && side->InstrumentID[0] != '\0') {
      PositionSide& s = *side;
      // The averages below need the volumes from before the close, which the next assignments
      // overwrite.
      const int position = s.Position, todayPosition = s.TodayPosition;
      // Takes the closed lots out at their own open prices: 5 lots averaging 100, less 2 opened at
      // 90, leave (500 - 180) / 3 = 106.67.
      s.OpenAvgPrice = averageOver(position * s.OpenAvgPrice - closed.todayAmount - closed.historyAmount, position - matched);
      s.Position = position - matched;
      s.TodayPosition = todayPosition - closed.todayVolume;
      // Multiplies by the old today volume but divides by the new one, so TodayPosition must be
      // updated first.
      s.TodayOpenAvgPrice = averageOver(todayPosition * s.TodayOpenAvgPrice - closed.todayAmount, s.TodayPosition);
      // Older lots enter at the last settlement, today's at their open average: 2 older at 100 and
      // 1 of today at 106 give 306 / 3 = 102.
      s.PositionPrice = averageOver((s.Position - s.TodayPosition) * s.LastSettlementPrice + s.TodayPosition * s.TodayOpenAvgPrice,
                              s.Position);
      s.CloseVolume += matched;
      s.CloseProfit += closed.closeProfit;
      effect.closeProfit = closed.closeProfit;

      const double oldProfit = s.PositionProfit;
      // Both profits are computed anew from the reduced volumes and averages, so they have to
      // follow the updates above.
      calcProfitAtStorePrice(S, I, s.HistoryPositionProfit, s.PreSettlementPrice, s.Position - s.TodayPosition);
      calcProfitAtStorePrice(S, I, s.TodayPositionProfit, s.TodayOpenAvgPrice, s.TodayPosition);
      s.PositionProfit = s.HistoryPositionProfit + s.TodayPositionProfit;
      // The fund's PositionProfit is a running total, so it gets the difference and not the side's
      // new value.
      effect.positionProfit = s.PositionProfit - oldProfit;

      const int combToday = s.CombTodayVolume;
      s.CombTodayVolume = combToday - closed.combTodayVolume;
      s.CombTodayAvgPrice = averageOver(combToday * s.CombTodayAvgPrice - closed.combTodayAmount, s.CombTodayVolume);
      s.CombHistoryVolume -= closed.combHistoryVolume;

      // Margins depend on the volumes and averages, those of the combination included, so this
      // comes after all of them are final.
      effect.margins = remarginSide(s);
      s.TotalProfit = s.CloseProfit + s.PositionProfit;
    }
    // Runs with positionsMutex held and fundMutex free, hence the default for fundMutexHeld.
    if (side != nullptr) updatePositionValue(t.HedgeFlag, I);
  }
  if (side != nullptr) postMessage(MSG_POSITION, nullptr, side, true);
}

// sideMargins overwrites the side's margins, so the old ones are saved first to get the change:
// from 1000 to 600 gives -400. What the fund takes over is worked out separately by
// applyMarginSideRule, as it can differ from the side's own change.
CTradeCalculate::FundChange CTradeCalculate::remarginSide(PositionSide& side) {
  const double oldMargin = side.Margin, oldExchMargin = side.ExchMargin;
  sideMargins(side, sideMarginPrice(side), kSideMarginTolerance, true);
  FundChange change;
  change.margin = side.Margin - oldMargin;
  change.exchMargin = side.ExchMargin - oldExchMargin;
  applyMarginSideRule(side, oldMargin, oldExchMargin, change);
  return change;
}
