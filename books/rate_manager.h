#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "books/rate_record.h"

// Every account's margin and commission rates, one section per UserID, and
// their file "rate.ini". One mutex covers every operation, the file's
// reading and writing included; readers get copies, never pointers.
class RateManager {
 public:
  // Reading stops here: a larger file is read up to its last whole line.
  static constexpr std::size_t kMaxFileBytes = 64u << 20;

  RateManager() = default;
  virtual ~RateManager() = default;
  RateManager(const RateManager&) = delete;
  RateManager& operator=(const RateManager&) = delete;

  // File an answer of the front. True (and a copy of the stored part in
  // `changed`, when given) when a ratio changed or when it is the part's
  // first answer in this run; false for a missing section, record or
  // InstrumentID.
  bool setMarginRate(const char* section, const CThostFtdcInstrumentMarginRateField* answer,
                     CThostFtdcInstrumentMarginRateField* changed = nullptr);
  bool setCommissionRate(const char* section, const CThostFtdcInstrumentCommissionRateField* answer,
                         CThostFtdcInstrumentCommissionRateField* changed = nullptr);

  // Copies of a stored part; false when the section, key or an argument is missing.
  bool getMarginRate(const char* section, const char* instrumentId, char hedgeFlag,
                     CThostFtdcInstrumentMarginRateField* out) const;
  bool getCommissionRate(const char* section, const char* key, CThostFtdcInstrumentCommissionRateField* out) const;

  // Loads the file into the store; false when it could not be opened.
  bool readRateFile(const std::string& path, std::size_t maxBytes = kMaxFileBytes);
  // Replaces the file with the whole store; false when it could not be written.
  bool writeRateFile(const std::string& path);

  // The same on text (the file's contents).
  void loadRateText(const char* text, std::size_t size);
  std::string rateFileText() const;

 private:
  RateSection* sectionLocked(const char* name);
  const RateSection* findSectionLocked(const char* name) const;
  RateSection::Entry& entryLocked(RateSection& section, const std::string& key);
  void loadRateTextLocked(const char* text, std::size_t size);
  void formatLocked(std::string& out) const;

  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<RateSection>> sections_;
};

// The process-wide store, made on first use and never destroyed.
RateManager& getRateManager();

// Key of a margin part: the InstrumentID with the hedge flag appended.
std::string marginRateKey(const char* instrumentId, char hedgeFlag);
