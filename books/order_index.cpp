/*
 * Keeps two indexes over the same order records: by instrument and then front, session and order
 * reference, and by exchange and system id. Neither the lookups nor the inserts lock, so callers
 * have to guard the maps. Every key is built from the text form of the fields, and lookups must
 * build it the same way.
 */
#include <cstdio>
#include <cstring>

#include "books/trade_calculate.h"
#include "books/field_text.h"
#include "platform/fixed_text.h"

std::string CTradeCalculate::orderKey(int frontId, int sessionId, const char* orderRef) {
  char numbers[32];
  // Two ints need at most 22 characters, so the buffer cannot truncate them.
  std::snprintf(numbers, sizeof(numbers), "%d%d", frontId, sessionId);
  return std::string(numbers) + (orderRef != nullptr ? orderRef : "");
}

OrderRecord* CTradeCalculate::findOrder(int frontId, int sessionId, const char* orderRef,
                                        const char* instrumentId) const {
  if (orderRef == nullptr || orderRef[0] == '\0' || instrumentId == nullptr || instrumentId[0] == '\0')
    return nullptr;
  auto instrument = ordersByInstrument.find(instrumentId);
  if (instrument == ordersByInstrument.end()) return nullptr;
  auto it = instrument->second.find(orderKey(frontId, sessionId, orderRef));
  return it == instrument->second.end() ? nullptr : it->second;
}

OrderRecord* CTradeCalculate::findOrderBySysId(const char* exchangeId, const char* orderSysId) const {
  // An order without a system id is never in this index, so an empty id is answered at once.
  if (exchangeId == nullptr || orderSysId == nullptr || exchangeId[0] == '\0' || orderSysId[0] == '\0')
    return nullptr;
  auto it = ordersBySysId.find(std::string(exchangeId) + orderSysId);
  return it == ordersBySysId.end() ? nullptr : it->second;
}

bool CTradeCalculate::insertOrder(OrderRecord* record) {
  const CThostFtdcOrderField& order = record->order;
  std::string key = orderKey(order.FrontID, order.SessionID, fieldText(order.OrderRef).c_str());
  // Creates the instrument's map on its first order.
  auto& orders = ordersByInstrument[fieldText(order.InstrumentID)];
  auto it = orders.find(key);
  if (it != orders.end()) {
    // Copying into the held record keeps pointers to it valid. True means the index now holds the
    // caller's pointer.
    if (it->second != record) *it->second = *record;  // the caller keeps and frees its record
    return false;
  }
  orders.emplace(key, record);
  return true;
}

bool CTradeCalculate::insertOrderBySysId(OrderRecord* record) {
  std::string sysId = fieldText(record->order.OrderSysID);
  if (sysId.empty()) return false;
  // A repeated id simply points to the latest record.
  ordersBySysId[fieldText(record->order.ExchangeID) + sysId] = record;
  return true;
}
