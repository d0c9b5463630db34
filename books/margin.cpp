// Margins of a volume at a price: from the account's rates, and from the
// instrument's exchange ratios.
#include <string>

#include "books/instrument_book.h"
#include "books/market_prices.h"
#include "books/rate_manager.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

using trade_formulas::Multipliers;
using trade_formulas::RatePair;

bool CTradeCalculate::getInstrumentMultipliers(const char* instrumentId, double& underlying, double& volume) const {
  underlying = volume = 0;
  const CThostFtdcInstrumentField* r = getDataInstrument().getInstrument(instrumentId);
  if (r == nullptr) return false;
  underlying = r->UnderlyingMultiple;
  volume = static_cast<double>(r->VolumeMultiple);
  return true;
}

bool CTradeCalculate::getInstrumentProductId(const char* instrumentId, char (&productId)[31]) const {
  productId[0] = '\0';
  const CThostFtdcInstrumentField* r = getDataInstrument().getInstrument(instrumentId);
  if (r == nullptr) return false;
  platform::copyText(productId, r->ProductID);
  return true;
}

bool CTradeCalculate::getAccountMarginRate(char direction, const char* instrumentId, char hedgeFlag,
                                           double& byMoney, double& byVolume) const {
  byMoney = byVolume = 0;
  CThostFtdcInstrumentMarginRateField rate;
  if (!getRateManager().getMarginRate(rateSection().c_str(), instrumentId, hedgeFlag, &rate)) return false;
  RatePair pair;
  if (!trade_formulas::marginPairOf(rate, direction, pair)) return false;
  byMoney = pair.byMoney;
  byVolume = pair.byVolume;
  return true;
}

bool CTradeCalculate::calcMargin(char hedgeFlag, char direction, const char* instrumentId, double& margin,
                                 double price, double volume) const {
  margin = 0;
  Multipliers m;
  if (instrumentId == nullptr || !getInstrumentMultipliers(instrumentId, m.underlying, m.volume)) return false;
  RatePair rates{0, 0};
  if (!getAccountMarginRate(direction, instrumentId, hedgeFlag, rates.byMoney, rates.byVolume)) {
    const char* fallbacks = trade_formulas::marginHedgeFallbacks(hedgeFlag);
    bool found = false;
    for (const char* h = fallbacks; *h != '\0' && !found; ++h)
      found = getAccountMarginRate(direction, instrumentId, *h, rates.byMoney, rates.byVolume);
    // Other hedge flags go on with no ratios and a margin of 0.
    if (!found && fallbacks[0] != '\0') return false;
  }
  margin = trade_formulas::rateAmount(rates, price, volume, m);
  return true;
}

bool CTradeCalculate::calcExchangeMargin(char direction, const char* instrumentId, double& margin, double price,
                                         double volume) const {
  margin = 0;
  double underlying, volumeMultiple, longRatio, shortRatio;
  if (!getInstrumentMultipliers(instrumentId, underlying, volumeMultiple)) return false;
  if (!getDataInstrument().getMarginRatios(instrumentId, longRatio, shortRatio)) return false;
  margin = trade_formulas::exchangeMarginAmount(direction == '0' ? longRatio : shortRatio, price, volume, underlying);
  return true;
}

double CTradeCalculate::marginPrice(const char* instrumentId, double fallback) const {
  double price = 0;
  switch (MarginPriceType) {
    case '1':
      market_prices::getPreSettlementPrice(instrumentId, &price);
      return price;
    case '2':
      market_prices::getLastPrice(instrumentId, &price);
      return price;
    case '3':
      market_prices::getAveragePrice(instrumentId, &price);
      return price;
    default:
      return fallback;
  }
}
