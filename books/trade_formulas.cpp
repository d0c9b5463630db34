#include "books/trade_formulas.h"

namespace trade_formulas {

double rateAmount(RatePair rates, double price, double volume, Multipliers m) {
  // An instrument without a volume multiple would divide by zero and carry
  // inf or NaN into the fund.
  const double byVolume = m.volume != 0 ? m.underlying * rates.byVolume / m.volume : 0.0;
  return (byVolume + rates.byMoney * price * m.underlying) * volume;
}

double exchangeMarginAmount(double ratio, double price, double volume, double underlying) {
  return price * volume * underlying * ratio;
}

bool profitAgainst(char direction, double lastPrice, double price, double volume, double underlying, double& out) {
  out = 0;
  if (direction == '0') {
    out = (lastPrice - price) * underlying * volume;
    return true;
  }
  if (direction == '1') {
    out = (price - lastPrice) * underlying * volume;
    return true;
  }
  return false;
}

bool marginPairOf(const CThostFtdcInstrumentMarginRateField& rate, char direction, RatePair& out) {
  out = RatePair{0, 0};
  if (direction == '0') {
    out = RatePair{rate.LongMarginRatioByMoney, rate.LongMarginRatioByVolume};
    return true;
  }
  if (direction == '1') {
    out = RatePair{rate.ShortMarginRatioByMoney, rate.ShortMarginRatioByVolume};
    return true;
  }
  return false;
}

bool commissionPairOf(const CThostFtdcInstrumentCommissionRateField& rate, char offsetFlag, RatePair& out) {
  out = RatePair{0, 0};
  switch (offsetFlag) {
    case '0':
      out = RatePair{rate.OpenRatioByMoney, rate.OpenRatioByVolume};
      return true;
    case '1':
    case '2':
    case '4':
      out = RatePair{rate.CloseRatioByMoney, rate.CloseRatioByVolume};
      return true;
    case '3':
      out = RatePair{rate.CloseTodayRatioByMoney, rate.CloseTodayRatioByVolume};
      return true;
    default:
      return false;
  }
}

const char* marginHedgeFallbacks(char hedgeFlag) {
  switch (hedgeFlag) {
    case '3': return "12";
    case '2': return "13";
    case '1': return "32";
    default: return "";
  }
}

}  // namespace trade_formulas
