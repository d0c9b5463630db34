#pragma once
#include <map>
#include <memory>
#include <string>

#include "ctp/instrument_fields.h"

// One stored rate of an account: the commission part (filed under the
// InstrumentID) or the margin part (filed under InstrumentID and hedge
// flag). The part no answer fed stays zero unless "rate.ini" sets it.
struct RateRecord {
  CThostFtdcInstrumentCommissionRateField commission;
  CThostFtdcInstrumentMarginRateField margin;
};
static_assert(sizeof(CThostFtdcInstrumentCommissionRateField) == 104, "commission rate layout");
static_assert(sizeof(CThostFtdcInstrumentMarginRateField) == 104, "margin rate layout");
static_assert(sizeof(RateRecord) == 208, "RateRecord layout");

// One account's rates, by key in byte order.
struct RateSection {
  struct Entry {
    std::unique_ptr<RateRecord> record;
    // Set once the front answered this part in this run: the file never
    // puts an older value back over it.
    bool marginFromFront = false;
    bool commissionFromFront = false;
  };
  char name[16] = {};  // the account's UserID
  std::map<std::string, Entry> records;
};
