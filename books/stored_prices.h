#pragma once
#include "ctp/market_data_fields.h"

// A price field of the instrument's record in the pushed market-data book;
// 0 without a record or for "no value" (above 1.7e308).
double storedPrice(const char* instrumentId, double CThostFtdcDepthMarketDataField::*field);
