#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ctp/instrument_fields.h"

// The process-wide book of instruments, one stored copy per upper-case
// InstrumentID. Copies are never freed while the library is loaded, so a
// record pointer handed out once stays valid on every thread.
class data_instrument {
 public:
  data_instrument() = default;
  virtual ~data_instrument();
  data_instrument(const data_instrument&) = delete;
  data_instrument& operator=(const data_instrument&) = delete;

  const CThostFtdcInstrumentField* storeInstrument(const CThostFtdcInstrumentField* record);
  const CThostFtdcInstrumentField* getInstrument(const char* instrumentId) const;
  // The exchange's margin ratios by money, from the exchange-margin answer.
  bool setMarginRatios(const char* instrumentId, double longRatio, double shortRatio);
  // Both ratios as one consistent pair (they change in place while the
  // margin calculations read them); false for an unknown instrument.
  bool getMarginRatios(const char* instrumentId, double& longRatio, double& shortRatio) const;
  bool isForwardInstrument(const char* instrumentId) const;
  const char* getProductNearInstrument(const char* productId) const;
  bool getExpireDate(const char* instrumentId, char* out) const;
  bool getExpireMonthStart(const char* instrumentId, char* out) const;
  char getMaxMarginSideAlgorithm(const char* instrumentId) const;
  bool listInstruments(std::vector<const CThostFtdcInstrumentField*>* out) const;
  std::size_t size() const;

 private:
  // Upper-cases a-z only; false for an empty text or one wider than the field.
  static bool makeKey(const char* instrumentId, std::string& key);
  const CThostFtdcInstrumentField* findLocked(const char* instrumentId) const;

  // Stored on the trader callback threads while others read and walk.
  mutable std::mutex mutex_;
  std::map<std::string, CThostFtdcInstrumentField*> byKey_;
  std::vector<CThostFtdcInstrumentField*> owned_;  // every copy ever stored
};

data_instrument& getDataInstrument();
