#pragma once
#include "ctp/instrument_fields.h"

// The formulas every valuation of the books uses, as pure functions of
// rates, prices and volumes. The book's calculators look the inputs up.
namespace trade_formulas {

// An instrument's UnderlyingMultiple and VolumeMultiple.
struct Multipliers {
  double underlying;
  double volume;
};

// A ratio by money and a ratio by volume.
struct RatePair {
  double byMoney;
  double byVolume;
};

// Margin or commission of a volume at a price:
// (UM x byVolume / VM + byMoney x price x UM) x volume. A VolumeMultiple of
// 0 has no by-volume part.
double rateAmount(RatePair rates, double price, double volume, Multipliers m);
// Exchange margin: price x volume x UM x ratio.
double exchangeMarginAmount(double ratio, double price, double volume, double underlying);
// Position or close profit against the last price; false for a direction
// other than '0' (long) and '1' (short).
bool profitAgainst(char direction, double lastPrice, double price, double volume, double underlying, double& out);

// The long pair for direction '0', the short pair for '1'; false otherwise.
bool marginPairOf(const CThostFtdcInstrumentMarginRateField& rate, char direction, RatePair& out);
// The open pair for offset '0', the close pair for '1', '2' and '4', the
// close-today pair for '3'; false otherwise.
bool commissionPairOf(const CThostFtdcInstrumentCommissionRateField& rate, char offsetFlag, RatePair& out);
// The hedge flags whose margin rates stand in, in order, when the account
// has none for h: hedge '3' takes speculation then arbitrage, arbitrage '2'
// speculation then hedge, speculation '1' hedge then arbitrage. Empty for
// any other flag.
const char* marginHedgeFallbacks(char hedgeFlag);

}  // namespace trade_formulas
