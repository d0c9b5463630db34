// Orders filed under their OrderSysID, so that a combination's leg trades
// find the combination they were traded for.
#include "books/field_text.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

bool CTradeCalculate::registerInstrument(OrderRecord* order) {
  if (order == nullptr) return false;
  const std::string id = fieldText(order->order.OrderSysID);
  if (id.empty()) return false;
  return registeredInstruments.emplace(id, order).second;
}

bool CTradeCalculate::findRegisteredInstrument(const char* orderSysId, char (&instrumentId)[31]) const {
  instrumentId[0] = '\0';
  if (orderSysId == nullptr || orderSysId[0] == '\0') return false;
  auto it = registeredInstruments.find(orderSysId);
  if (it == registeredInstruments.end()) return false;
  platform::copyField(instrumentId, it->second->order.InstrumentID);
  return true;
}
