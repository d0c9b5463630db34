// Position details into the book: the detail's copy in the detail book,
// and its volume, prices, margins and profits added to its position side.
#include <memory>
#include <string>
#include <vector>

#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/position_arithmetic.h"
#include "books/stored_prices.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

namespace {

// The first detail to reach a side names it and sets its prices.
void initialiseSide(PositionSide& s, const CThostFtdcInvestorPositionDetailField& d, const char* productId,
                    const char* userId, bool today, bool todayApart, bool firstLeg) {
  // A filled InstrumentID is what marks the side as in use: bookPositionDetail tests it to choose
  // between this function and accumulateSide, so it must be set here, on the first detail.
  platform::copyField(s.InstrumentID, d.InstrumentID);
  s.Direction = d.Direction;
  s.HedgeFlag = d.HedgeFlag;
  platform::copyField(s.ExchangeID, d.ExchangeID);
  platform::copyText(s.ProductID, productId);
  if (today) {
    s.PositionPrice = d.OpenPrice;
    s.TodayPosition = d.Volume;
    s.TodayOpenAvgPrice = d.OpenPrice;
    s.TodayMargin = d.Margin;
    s.TodayExchMargin = d.ExchMargin;
    s.TodayPositionProfit = d.PositionProfitByDate;
    // Exactly one closeable counter receives the volume. A detail of 5 opened today gives
    // TodayCloseable 5 and HistoryCloseable 0 where today is kept apart, and 0 and 5 elsewhere.
    s.TodayCloseable = todayApart ? d.Volume : 0;
    s.HistoryCloseable = todayApart ? 0 : d.Volume;
    if (firstLeg) {
      s.CombTodayVolume = d.Volume;
      s.CombTodayAvgPrice = d.OpenPrice;
    }
  } else {
    // Older volume is carried at the last settlement price, not at its open price; OpenAvgPrice
    // below still keeps the real open price.
    s.PositionPrice = d.LastSettlementPrice;
    s.HistoryMargin = d.Margin;
    s.HistoryExchMargin = d.ExchMargin;
    s.HistoryPositionProfit = d.PositionProfitByDate;
    s.PreSettlementPrice = d.LastSettlementPrice;
    s.TodayCloseable = 0;
    s.HistoryCloseable = d.Volume;
    if (firstLeg) s.CombHistoryVolume = d.Volume;
  }
  s.LastSettlementPrice = d.LastSettlementPrice;
  s.OpenAvgPrice = d.OpenPrice;
  s.Position = d.Volume;
  s.Margin = d.Margin;
  s.ExchMargin = d.ExchMargin;
  s.CloseProfit = d.CloseProfitByDate;
  s.PositionProfit = d.PositionProfitByDate;
  s.CloseVolume = d.CloseVolume;
  platform::copyText(s.UserID, userId);
  s.LastPrice = storedPrice(fieldText(d.InstrumentID).c_str(), &CThostFtdcDepthMarketDataField::LastPrice);
}

// Adds a further detail to a side that initialiseSide has already filled. Identity, UserID,
// LastPrice and LastSettlementPrice stay as the first detail set them. The averages are weighted
// by the volume held so far, so each average must be computed before its volume counter is raised.
void accumulateSide(PositionSide& s, const CThostFtdcInvestorPositionDetailField& d, bool today, bool todayApart,
                    bool firstLeg) {
  if (today) {
    // Needs TodayPosition without this detail; after the increment below, the new volume would be
    // weighed twice.
    s.TodayOpenAvgPrice = weightedPrice(d.Volume, d.OpenPrice, s.TodayPosition, s.TodayOpenAvgPrice);
    s.TodayMargin += d.Margin;
    s.TodayExchMargin += d.ExchMargin;
    s.TodayPositionProfit += d.PositionProfitByDate;
    s.TodayPosition += d.Volume;
    (todayApart ? s.TodayCloseable : s.HistoryCloseable) += d.Volume;
    if (firstLeg) {
      // The same order holds for first legs: average first, then CombTodayVolume.
      s.CombTodayAvgPrice = weightedPrice(d.Volume, d.OpenPrice, s.CombTodayVolume, s.CombTodayAvgPrice);
      s.CombTodayVolume += d.Volume;
    }
  } else {
    s.HistoryPositionProfit += d.PositionProfitByDate;
    s.HistoryMargin += d.Margin;
    s.HistoryExchMargin += d.ExchMargin;
    s.HistoryCloseable += d.Volume;
    s.PreSettlementPrice = d.LastSettlementPrice;
    if (firstLeg) s.CombHistoryVolume += d.Volume;
  }
  s.OpenAvgPrice = weightedPrice(d.Volume, d.OpenPrice, s.Position, s.OpenAvgPrice);
  s.Position += d.Volume;
  s.Margin += d.Margin;
  s.ExchMargin += d.ExchMargin;
  s.CloseProfit += d.CloseProfitByDate;
  s.PositionProfit += d.PositionProfitByDate;
  s.CloseVolume += d.CloseVolume;
  // Runs last because it needs the raised Position and TodayPosition and the new
  // TodayOpenAvgPrice. With 3 older at settlement 100 and 2 of today averaging 105, the sum is 300
  // + 210 = 510 over a Position of 5.
  s.PositionPrice = averageOver((s.Position - s.TodayPosition) * s.LastSettlementPrice +
                                    s.TodayPosition * s.TodayOpenAvgPrice,
                                s.Position);
}
}  // namespace

// Books a detail without reporting a fund change, so applyMarginSideRule is not run. False means
// either a null detail or one that the book already holds.
bool CTradeCalculate::addPositionDetail(const CThostFtdcInvestorPositionDetailField* detail, bool postPosition) {
  return detail != nullptr && bookPositionDetail(*detail, postPosition, nullptr);
}

// Works in two stages under two locks taken one after the other: the copy goes into the detail
// list under detailsMutex, then the side is changed under positionsMutex. A detail without volume
// skips the first stage, but its margins, profits and CloseVolume still reach the side. False is
// returned only for a duplicate, before any side is touched.
bool CTradeCalculate::bookPositionDetail(const CThostFtdcInvestorPositionDetailField& detail, bool postPosition,
                                         FundChange* change) {
  CThostFtdcInvestorPositionDetailField d = detail;
  // Forces a terminator into the local copy, which is also what gets stored; the caller's detail
  // is left unchanged.
  d.InstrumentID[sizeof(d.InstrumentID) - 1] = '\0';
  const std::string instrumentId = fieldText(d.InstrumentID);
  char productId[31] = {};
  if (const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId.c_str()))
    platform::copyText(productId, instrument->ProductID);

  bool firstLeg = false;
  if (d.Volume > 0) {
    std::unique_ptr<PositionDetailCopy> copy(new PositionDetailCopy());
    copy->detail = d;
    platform::copyText(copy->ProductID, productId);
    // The combination must be filled in before pushDetail, because CombInstrumentID is part of the
    // sort order and of the duplicate test.
    if (d.TradeType == '4' && d.CombInstrumentID[0] == '\0')
      findCombinationOfDetail(fieldText(d.OpenDate).c_str(), fieldText(d.TradeID).c_str(),
                              fieldText(d.ExchangeID).c_str(), copy->detail.CombInstrumentID);
    {
      std::lock_guard<std::mutex> lock(detailsMutex);
      // Leaving here frees the copy through the unique_ptr and keeps the volume from being added
      // to the side a second time.
      if (!pushDetail(copy.get())) return false;  // an equal detail is held
    }
    // The list now holds the raw pointer, so the unique_ptr must give it up, and only after the
    // insert has succeeded.
    PositionDetailCopy* kept = copy.release();
    // Reads the kept copy, since a looked-up CombInstrumentID is written there and not into d.
    // Counting only leg 0 lets a combination of two legs enter the Comb volumes once rather than
    // twice.
    firstLeg = kept->detail.TradeType == '4' &&
               legIndexOf(fieldText(kept->detail.CombInstrumentID).c_str(), instrumentId.c_str()) == 0;
    postMessage(MSG_POSITION_DETAIL, nullptr, kept, false);
  }

  const bool today = fieldText(d.OpenDate) == tradingDay();
  const bool todayApart = isTodayPositionExchange(fieldText(d.ExchangeID).c_str());
  const std::string userId = fieldText(loginAnswerCopy().UserID);
  PositionSide* side = nullptr;
  {
    std::lock_guard<std::mutex> lock(positionsMutex);
    side = positions.findOrCreatePosition(d.Direction, d.HedgeFlag, instrumentId.c_str());
    // Still true: the detail itself may already be stored and posted by now, only no side could be
    // found for it.
    if (side == nullptr) return true;
    // Taken before the side changes, because applyMarginSideRule is given the margins from before
    // along with the updated side.
    const double oldMargin = side->Margin, oldExchMargin = side->ExchMargin;
    if (side->InstrumentID[0] == '\0')
      initialiseSide(*side, d, productId, userId.c_str(), today, todayApart, firstLeg);
    else
      accumulateSide(*side, d, today, todayApart, firstLeg);
    side->TotalProfit = side->CloseProfit + side->PositionProfit;
    if (change != nullptr) {
      // The change starts as the detail's own margins and is then handed to the margin-side rule
      // together with the side.
      change->margin = d.Margin;
      change->exchMargin = d.ExchMargin;
      applyMarginSideRule(*side, oldMargin, oldExchMargin, *change);
    }
    if (postPosition) updatePositionValue(d.HedgeFlag, instrumentId.c_str());
  }
  // Posted after positionsMutex is released, for the reason given in postAllPositions. The side
  // pointer stays valid because records live as long as the book.
  if (postPosition) postMessage(MSG_POSITION, nullptr, side, true);
  return true;
}

void CTradeCalculate::postAllPositions() {
  // The host may ask the book for a position from inside its callback:
  // post once positionsMutex is released.
  PendingPosts posts;
  {
    std::lock_guard<std::mutex> lock(positionsMutex);
    std::vector<PositionRecord*> records;
    positions.listRecords(records);
    for (PositionRecord* record : records) {
      // Every record is revalued and both its sides are queued, including sides that no detail
      // ever reached.
      updatePositionValue(record->common.HedgeFlag, record->common.InstrumentID);
      posts.add(MSG_POSITION, &record->Long, true);
      posts.add(MSG_POSITION, &record->Short, true);
    }
  }
  posts.flush(*this);
}
