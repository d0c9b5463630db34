// What the host may still trade on an account, answered from the book
// alone: the offset flag an order should carry, the lots it can open at a
// price and the lots it can close.
#include <cmath>
#include <limits>
#include <string>

#include "books/combination_id.h"
#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/instrument_book.h"
#include "books/market_data_store.h"
#include "books/position_arithmetic.h"
#include "books/trade_calculate.h"

namespace {
constexpr double kTolerance = 1e-7;

bool sideFilled(const PositionSide* side) { return side != nullptr && side->InstrumentID[0] != '\0'; }

// Whole lots of a quotient, toward zero; 0 for a negative one or no number
// at all, and never beyond what an int holds (an almost-free lot would
// otherwise overflow the conversion).
int wholeLots(double quotient) {
  if (!(quotient > 0)) return 0;
  const double whole = std::trunc(quotient);
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

void setOutput(int* out, int value) {
  if (out != nullptr) *out = value;
}
}  // namespace

char CTradeCalculate::GetOffsetFlagByFilter(char hedgeFlag, char direction, const char* instrumentId) {
  std::lock_guard<std::mutex> lock(positionsMutex);
  const PositionSide* side = positions.findOrCreatePosition(oppositeDirection(direction), hedgeFlag, instrumentId);
  if (!sideFilled(side) || side->Position <= 0) return '0';
  // Where the exchange keeps today's lots apart they are closed first.
  if (isTodayPositionExchange(fieldText(side->ExchangeID).c_str()) && side->TodayCloseable > 0) return '3';
  return side->HistoryCloseable > 0 ? '1' : '0';
}

int CTradeCalculate::maxOpenVolume(char hedgeFlag, char direction, const char* instrumentId, double price) {
  const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId);
  const std::string productId = instrument != nullptr ? fieldText(instrument->ProductID) : std::string();
  // Under the larger-side rule, opening on the smaller side up to the
  // larger side's total adds no margin.
  double credit = 0;
  if (instrument != nullptr && instrument->MaxMarginSideAlgorithm == '1') {
    double longTotal = 0, shortTotal = 0;
    brokerMarginSides.getMarginTotals(productId.c_str(), longTotal, shortTotal);
    credit = direction == '1' ? longTotal - shortTotal : shortTotal - longTotal;
    if (credit < 0) credit = 0;
  }
  double margin = 0, commission = 0;
  if (instrument != nullptr && instrument->ProductClass == '3') {
    // A combination is margined by its first leg at the leg's last settlement.
    char leg1[31] = {}, leg2[31] = {};
    splitCombinationId(instrumentId, leg1, leg2);
    const double settlement = getMarketDataStore().readPreSettlementPrice(leg1);
    calcMargin(hedgeFlag, direction, leg1, margin, settlement, 1);
    calcCommission('0', leg1, commission, settlement, 1);
  } else {
    calcMargin(hedgeFlag, direction, instrumentId, margin, price, 1);
    calcCommission('0', instrumentId, commission, price, 1);
  }
  if (margin < kTolerance || commission < kTolerance) return 0;
  double available = 0;
  {
    std::lock_guard<std::mutex> lock(fundMutex);
    available = fundBook.fund.account.Available;
  }
  return wholeLots((available + credit) / (margin + commission));
}

void CTradeCalculate::closeVolumes(char hedgeFlag, char direction, const char* instrumentId, int& closeToday,
                                   int& close) {
  closeToday = close = 0;
  const char side = oppositeDirection(direction);
  if (isCombinationInstrument(instrumentId)) {
    std::lock_guard<std::mutex> lock(combinationPositionsMutex);
    const CombinationPosition* combination = findCombinationPosition(instrumentId, side);
    if (combination != nullptr) close = combination->Closeable;
    return;
  }
  std::lock_guard<std::mutex> lock(positionsMutex);
  const PositionSide* held = positions.findOrCreatePosition(side, hedgeFlag, instrumentId);
  if (!sideFilled(held)) return;
  closeToday = held->TodayCloseable;
  close = held->HistoryCloseable;
}

void CTradeCalculate::AccountInvestorOffset(char hedgeFlag, char direction, const char* instrumentId, int* maxOpen,
                                            int* closeToday, int* close, double price) {
  setOutput(maxOpen, 0);
  setOutput(closeToday, 0);
  setOutput(close, 0);
  AccountInvestorOpenVolume(hedgeFlag, direction, instrumentId, maxOpen, price);
  AccountInvestorCloseVolume(hedgeFlag, direction, instrumentId, closeToday, close);
}

void CTradeCalculate::AccountInvestorOpenVolume(char hedgeFlag, char direction, const char* instrumentId,
                                                int* maxOpen, double price) {
  setOutput(maxOpen, maxOpenVolume(hedgeFlag, direction, instrumentId, price));
}

void CTradeCalculate::AccountInvestorCloseVolume(char hedgeFlag, char direction, const char* instrumentId,
                                                 int* closeToday, int* close) {
  int today = 0, history = 0;
  closeVolumes(hedgeFlag, direction, instrumentId, today, history);
  setOutput(closeToday, today);
  setOutput(close, history);
}
