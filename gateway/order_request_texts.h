#pragma once
#include <cstdio>

#include "ctp/order_fields.h"
#include "platform/fixed_text.h"

// Texts of the host's order requests: each must fit its CTP field whole.
// A cut InstrumentID, OrderRef or OrderSysID would reach another order or
// instrument, so a request with a text that does not fit is refused.
namespace order_texts {
template <typename Field, std::size_t N>
bool fits(const char (Field::*)[N], const char* text) {
  return platform::fitsText<N>(text);
}
// A non-empty InstrumentID that fits, with offset and hedge flags that fit.
inline bool orderFits(const char* instrumentId, const char* combOffsetFlag, const char* combHedgeFlag) {
  return instrumentId != nullptr && instrumentId[0] != '\0' &&
         fits(&CThostFtdcInputOrderField::InstrumentID, instrumentId) &&
         fits(&CThostFtdcInputOrderField::CombOffsetFlag, combOffsetFlag) &&
         fits(&CThostFtdcInputOrderField::CombHedgeFlag, combHedgeFlag);
}

// An order reference number as the front takes it: "%012d".
template <std::size_t N>
void formatOrderRef(char (&field)[N], int number) {
  char text[16] = {};
  std::snprintf(text, sizeof text, "%012d", number);
  platform::copyText(field, text);
}
}  // namespace order_texts
