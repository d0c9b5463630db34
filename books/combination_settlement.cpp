// After a close took volume from a detail of a combination, the
// combination's other leg holds that volume as ordinary lots: its
// combination-derived details give it up to ordinary details, its side
// margins it on its own, and both legs' combination details shrink.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "books/combination_id.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/position_arithmetic.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

// Gathers details until their volumes reach `limit`; the last may overshoot. With limit 5 and
// volumes 3, 4 and 2 it returns the first two, and the caller takes 3 and then 2. It does not
// lock, so detailsMutex must be held.
std::vector<PositionDetailCopy*> CTradeCalculate::collectCombinationDetails(const char* instrumentId, char direction,
                                                                            char hedgeFlag, const char* combInstrumentId,
                                                                            int limit) const {
  std::vector<PositionDetailCopy*> out;
  if (instrumentId == nullptr || combInstrumentId == nullptr) return out;
  auto it = positionDetails.find(std::string(instrumentId) + direction);
  if (it == positionDetails.end()) return out;
  int sum = 0;
  for (PositionDetailCopy* copy : it->second) {
    const CThostFtdcInvestorPositionDetailField& d = copy->detail;
    // TradeType '4' marks a combination-derived detail. Ordinary lots of the same instrument are
    // passed over, as are details already emptied.
    if (d.Volume <= 0 || d.HedgeFlag != hedgeFlag || d.TradeType != '4' || fieldText(d.CombInstrumentID) != combInstrumentId)
      continue;
    out.push_back(copy);
    sum += d.Volume;
    if (sum >= limit) break;
  }
  return out;
}

// Works through pendingMatches_ in stages: position details, then the side, then the fund, and
// last the combination details. Each mutex taken here is released before the next is taken and
// before a message is posted.
void CTradeCalculate::settleCombinationMatches() {
  const std::string day = tradingDay();
  // Margin changes by side direction: long, short.
  FundChange sums[2];
  for (const std::unique_ptr<CombinationMatch>& m : pendingMatches_) {
    char leg1[31] = {}, leg2[31] = {};
    if (!splitCombinationId(m->CombInstrumentID, leg1, leg2)) continue;
    const bool firstLeg = fieldText(m->InstrumentID) == leg1;
    const char* other = firstLeg ? leg2 : leg1;
    const char direction = oppositeDirection(m->Direction);
    const char hedgeFlag = m->HedgeFlag;
    // A detail that went from 5 lots to 2 gives closed = 3, the volume the other leg has to
    // convert.
    const int closed = m->PreviousVolume - m->RemainingVolume;
    int left = closed;
    double openPrice = 0;
    bool today = false;
    std::vector<PositionDetailCopy*> touched;
    {
      std::lock_guard<std::mutex> lock(detailsMutex);
      // The candidates come back as a separate vector, so pushDetail can add to the book inside
      // the loop without disturbing the iteration.
      for (PositionDetailCopy* d : collectCombinationDetails(other, direction, hedgeFlag, m->CombInstrumentID, closed)) {
        const int taken = d->detail.Volume < left ? d->detail.Volume : left;
        if (taken <= 0) break;
        openPrice = d->detail.OpenPrice;
        today = fieldText(d->detail.OpenDate) == day;
        // The ordinary detail starts as a full copy, so it keeps the trade's price, date and IDs.
        // Only its type, combination and volume differ.
        std::unique_ptr<PositionDetailCopy> plain(new PositionDetailCopy(*d));
        plain->detail.TradeType = '0';
        std::memset(plain->detail.CombInstrumentID, 0, sizeof plain->detail.CombInstrumentID);
        plain->detail.Volume = taken;
        int index = -1;
        // If this trade already has an ordinary detail, the freed lots are added to it. Otherwise
        // the copy itself goes into the book.
        PositionDetailCopy* held = findDetailByTradeId(other, direction, fieldText(plain->detail.TradeID).c_str(), index);
        if (held != nullptr) {
          held->detail.Volume += taken;
        } else if (pushDetail(plain.get())) {
          // Once pushDetail has accepted the pointer the book owns it, so the unique_ptr must let
          // go or the record would be freed twice.
          held = plain.release();
        } else {
          continue;  // cannot happen: an equal ordinary detail would have been found
        }
        // What the ordinary detail gained is taken off here, so the leg's total volume stays the
        // same.
        d->detail.Volume -= taken;
        touched.push_back(d);
        touched.push_back(held);
        left -= taken;
      }
    }
    for (PositionDetailCopy* d : touched) postMessage(MSG_POSITION_DETAIL, nullptr, d, false);

    // The first leg's own side lost its combination volume in the close.
    PositionSide* side = nullptr;
    {
      std::lock_guard<std::mutex> lock(positionsMutex);
      side = positions.findOrCreatePosition(direction, hedgeFlag, other);
      if (side == nullptr || side->InstrumentID[0] == '\0' || firstLeg) {
        side = nullptr;
      } else {
        PositionSide& s = *side;
        if (today) {
          const int combToday = s.CombTodayVolume - closed;
          // Takes the converted lots out of the average at their own open price. With 5 lots
          // averaging 102 and 2 leaving at 105, (510 - 210) / 3 = 100. It needs the old volume, so
          // CombTodayVolume is overwritten only afterwards, and zero remaining lots give 0 instead
          // of a division by zero.
          s.CombTodayAvgPrice = combToday != 0 ? (s.CombTodayVolume * s.CombTodayAvgPrice - closed * openPrice) / combToday : 0;
          s.CombTodayVolume = combToday < 0 ? 0 : combToday;
        } else {
          s.CombHistoryVolume -= closed;
          if (s.CombHistoryVolume < 0) s.CombHistoryVolume = 0;
        }
        // remarginSide returns changes rather than totals. They are summed by direction over all
        // matches and applied to the fund once, after the loop.
        const FundChange change = remarginSide(s);
        FundChange& sum = sums[direction == '0' ? 0 : 1];
        sum.margin += change.margin;
        sum.exchMargin += change.exchMargin;
        sum.fundMargin += change.fundMargin;
        sum.fundExchMargin += change.fundExchMargin;
        sum.frozenMargin += change.frozenMargin;
        updatePositionValue(s.HedgeFlag, other);
      }
    }
    if (side != nullptr) postMessage(MSG_POSITION, nullptr, side, true);
  }
  {
    std::lock_guard<std::mutex> lock(fundMutex);
    addMarginChange(fundBook.fund, '0', sums[0]);
    addMarginChange(fundBook.fund, '1', sums[1]);
    recalcFund();
  }
  // Posted on each call, even when no match changed a margin.
  postMessage(MSG_TRADING_ACCOUNT, nullptr, &fundBook.fund, true);
  // Has to come last, because it empties pendingMatches_, which the loop above reads.
  applyCombinationMatch();
}

void CTradeCalculate::applyCombinationMatch() {
  std::lock_guard<std::mutex> lock(combinationDetailsMutex);
  for (const std::unique_ptr<CombinationMatch>& m : pendingMatches_) {
    const std::string leg = fieldText(m->InstrumentID);
    // The detail still shows the volume before the close, so PreviousVolume is the search key. Two
    // closes of one detail, 5 to 3 and then 3 to 1, work in list order: the first leaves the 3
    // that the second looks for.
    CThostFtdcInvestorPositionCombineDetailField* held =
        findCombinationLegForMatch(leg.c_str(), m->Direction, m->HedgeFlag, m->PreviousVolume, m->CombInstrumentID);
    if (held == nullptr) continue;
    held->TotalAmt = m->RemainingVolume;
    char leg1[31] = {}, leg2[31] = {};
    splitCombinationId(m->CombInstrumentID, leg1, leg2);
    const char* other = leg == leg1 ? leg2 : leg1;
    // The other leg is held in the opposite direction with the same volume, so it is found by the
    // same PreviousVolume and ends at the same remainder.
    if (CThostFtdcInvestorPositionCombineDetailField* otherLeg = findCombinationLegForMatch(
            other, oppositeDirection(m->Direction), m->HedgeFlag, m->PreviousVolume, m->CombInstrumentID))
      otherLeg->TotalAmt = m->RemainingVolume;
  }
  // Frees the matches, including those skipped above, so the next trade event does not settle them
  // again.
  pendingMatches_.clear();
}
