#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "books/market_data_record.h"

class marketDataStore;

// One combination of a leg: the combination's pushed-book entry, null
// until that entry exists.
struct CombinationEntry {
  MarketDataRecord* record = nullptr;
};

// The combination (spread) instruments by leg: for each leg instrument the
// combinations that contain it. A combination is priced as its first leg's
// last price minus its second's, from the own feed.
//
// The combination mutex is taken before a book mutex of the store, never
// after one.
class marketCombination {
 public:
  explicit marketCombination(marketDataStore& store) : store_(store) {}
  virtual ~marketCombination() = default;
  marketCombination(const marketCombination&) = delete;
  marketCombination& operator=(const marketCombination&) = delete;

  // Both legs of a combination id; other ids are ignored.
  void registerCombination(const char* combinationId);
  void unregisterCombination(const char* combinationId);
  bool addLegCombination(const char* leg, const char* combinationId);
  bool removeLegCombination(const char* leg, const char* combinationId);
  // The combination entries of a leg that have a record, in combination-id
  // order.
  bool listCombinationsOfLeg(const char* leg, std::vector<MarketDataRecord*>* out);
  // For a combination record: its LastPrice becomes leg1 - leg2 when both
  // legs have a traded feed price. For a leg: the stored entries of its
  // combinations are priced so.
  void priceCombination(MarketDataRecord* record);

 private:
  bool addLocked(const std::string& leg, const char* combinationId);
  bool removeLocked(const std::string& leg, const char* combinationId);
  // leg1 - leg2 of the feed, when both legs have a usable last price.
  bool spreadOf(const char* leg1, const char* leg2, double* spread) const;

  marketDataStore& store_;
  std::mutex mutex_;
  std::map<std::string, std::map<std::string, CombinationEntry>> byLeg_;
};

// The combination book, made on first use and kept for the process.
marketCombination& getMarketCombination();
