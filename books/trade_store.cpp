// A trade as the book files it: the trade record, its instrument's
// summary per direction, offset and hedge flag, the commission charged,
// and the traded volume and average price of its order.
#include <memory>
#include <string>

#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/position_arithmetic.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

double CTradeCalculate::storeTrade(const CThostFtdcTradeField& trade) {
  const std::string instrumentId = fieldText(trade.InstrumentID);
  const std::string userId = fieldText(loginAnswerCopy().UserID);
  std::unique_ptr<TradeRecord> record(new TradeRecord());
  record->trade = trade;
  platform::copyText(record->UserID, userId.c_str());
  if (const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId.c_str()))
    platform::copyText(record->ProductID, instrument->ProductID);
  if (record->trade.UserID[0] == '\0') platform::copyText(record->trade.UserID, userId.c_str());
  const int volume = trade.Volume;
  const double price = trade.Price;

  TradeSummaryRecord* summary = nullptr;
  {
    std::lock_guard<std::mutex> lock(tradeSummaryMutex);
    summary = findTradeSummary(instrumentId.c_str(), trade.Direction, trade.OffsetFlag, trade.HedgeFlag);
    if (summary != nullptr) {
      summary->Price = weightedPrice(volume, price, summary->Volume, summary->Price);
      summary->Volume += volume;
    } else {
      std::unique_ptr<TradeSummaryRecord> fresh(new TradeSummaryRecord());
      platform::copyField(fresh->InstrumentID, trade.InstrumentID);
      platform::copyField(fresh->ExchangeID, trade.ExchangeID);
      fresh->Direction = trade.Direction;
      fresh->OffsetFlag = trade.OffsetFlag;
      fresh->HedgeFlag = trade.HedgeFlag;
      platform::copyText(fresh->UserID, userId.c_str());
      fresh->Price = price;
      fresh->Volume = volume;
      platform::copyField(fresh->ProductID, record->ProductID);
      if (insertTradeSummary(fresh.get()))
        summary = fresh.release();
      else
        summary = findTradeSummary(instrumentId.c_str(), trade.Direction, trade.OffsetFlag, trade.HedgeFlag);
    }
    splitTradeCommission(record.get(), summary);
  }

  OrderRecord* order = nullptr;
  {
    std::lock_guard<std::mutex> lock(ordersMutex);
    order = findOrderBySysId(fieldText(trade.ExchangeID).c_str(), fieldText(trade.OrderSysID).c_str());
    if (order != nullptr) {
      order->AvgTradePrice = weightedPrice(volume, price, order->TradedVolume, order->AvgTradePrice);
      order->TradedVolume += volume;
      if (order->order.OrderPriceType != '1') order->PriceDifference = order->order.LimitPrice - order->AvgTradePrice;
      record->UserForceClose = order->order.UserForceClose;
    }
  }
  const double commission = record->Commission;
  TradeRecord* filed = record.get();
  {
    std::lock_guard<std::mutex> lock(tradesMutex);
    addTradeRecord(filed);
    record.release();
  }
  if (order != nullptr) postMessage(MSG_ORDER, nullptr, order, true);
  postMessage(MSG_TRADE, nullptr, filed, true);
  postMessage(MSG_TRADE_SUMMARY, nullptr, summary, true);
  return commission;
}

void CTradeCalculate::splitTradeCommission(TradeRecord* record, TradeSummaryRecord* summary) {
  const CThostFtdcTradeField& t = record->trade;
  const std::string instrumentId = fieldText(t.InstrumentID);
  if (isTodayPositionExchange(fieldText(t.ExchangeID).c_str())) {
    // These exchanges name close-today in the offset flag itself.
    calcCommission(t.OffsetFlag, instrumentId.c_str(), record->Commission, t.Price, t.Volume);
  } else {
    if (t.OffsetFlag == '0') {
      summary->TodayVolume += t.Volume;
    } else {
      // Elsewhere the lots opened today in the other direction are closed
      // first, at the close-today ratios.
      const char opened = oppositeDirection(t.Direction);
      TradeSummaryRecord* opening = findTradeSummary(instrumentId.c_str(), opened, '0', t.HedgeFlag);
      if (opening == nullptr) {
        record->TodayVolume = 0;
        record->HistoryVolume = t.Volume;
      } else if (opening->TodayVolume < t.Volume) {
        record->TodayVolume = opening->TodayVolume;
        record->HistoryVolume = t.Volume - opening->TodayVolume;
        opening->TodayVolume = 0;
      } else {
        record->TodayVolume = t.Volume;
        record->HistoryVolume = 0;
        opening->TodayVolume -= t.Volume;
      }
      summary->TodayVolume += record->TodayVolume;
      summary->HistoryVolume += record->HistoryVolume;
    }
    calcTradeCommission(record);
  }
  summary->Commission += record->Commission;
}
