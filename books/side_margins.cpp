// The margins of a whole position side.
#include <cmath>
#include <string>

#include "books/field_text.h"
#include "books/trade_calculate.h"

// Each margin is that of the full volume less that of the combined volume at its price. With a
// history volume of 3 and CombHistoryVolume 1, the margin of 1 is taken off the margin of 3.
void CTradeCalculate::sideMargins(PositionSide& side, double marginPrice, double tolerance, bool inclusive) const {
  const char h = side.HedgeFlag;
  const char d = side.Direction;
  const std::string id = fieldText(side.InstrumentID);
  const char* I = id.c_str();
  const double historyVolume = side.Position - side.TodayPosition;
  double held, comb;
  // Volume held as first legs of combinations is margined with them, not here.
  calcMargin(h, d, I, held, side.PreSettlementPrice, historyVolume);
  calcMargin(h, d, I, comb, side.PreSettlementPrice, side.CombHistoryVolume);
  side.HistoryMargin = held - comb;
  calcExchangeMargin(d, I, held, side.PreSettlementPrice, historyVolume);
  calcExchangeMargin(d, I, comb, side.PreSettlementPrice, side.CombHistoryVolume);
  side.HistoryExchMargin = held - comb;

  double m = marginPrice;
  double today, todayExch;
  // Both full-volume margins of today are computed before m may be switched below; the switch is
  // meant for the combined part alone.
  calcMargin(h, d, I, today, m, side.TodayPosition);
  calcExchangeMargin(d, I, todayExch, m, side.TodayPosition);
  const double gap = std::fabs(m - side.TodayOpenAvgPrice);
  // A margin price that matches today's average open price means the combined volume is priced at
  // its own average instead. The flag decides the border: with a tolerance of 0 only the inclusive
  // test can match.
  if (inclusive ? gap <= tolerance : gap < tolerance) m = side.CombTodayAvgPrice;
  calcMargin(h, d, I, comb, m, side.CombTodayVolume);
  side.TodayMargin = today - comb;
  calcExchangeMargin(d, I, comb, m, side.CombTodayVolume);
  side.TodayExchMargin = todayExch - comb;

  side.Margin = side.TodayMargin + side.HistoryMargin;
  side.ExchMargin = side.TodayExchMargin + side.HistoryExchMargin;
}

double CTradeCalculate::sideMarginPrice(const PositionSide& side) const {
  return marginPrice(fieldText(side.InstrumentID).c_str(), side.TodayOpenAvgPrice);
}
