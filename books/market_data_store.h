#pragma once
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "books/market_data_record.h"

// The process-wide store of the latest depth record of every instrument.
// The pushed book holds host-pushed and combination records and answers
// every price question; the feed book holds the own market-data feed and
// only supplies combination legs. Entries are created once and never freed,
// so their pointers can be handed to the host and queued.
//
// Every write of an entry is one complete update under its book's mutex;
// the copy readers take the same mutex, so they never see a torn record.
// Nothing else is locked while a book's mutex is held.
class marketDataStore {
 public:
  marketDataStore() = default;
  virtual ~marketDataStore();
  marketDataStore(const marketDataStore&) = delete;
  marketDataStore& operator=(const marketDataStore&) = delete;

  // Null for a null record or one whose InstrumentID fills its field
  // without a terminator (a cut id would alias another instrument).
  MarketDataRecord* storeFeedMarketData(const CThostFtdcDepthMarketDataField* depth);
  MarketDataRecord* storeCombinationMarketData(const CThostFtdcDepthMarketDataField* depth);
  // Also queues the entry for the dispatch worker when it is new or its
  // last price moved on a traded record.
  MarketDataRecord* storePushedMarketData(const CThostFtdcDepthMarketDataField* depth);

  // The entry itself (the host reads it in place); null when absent.
  MarketDataRecord* findMarketData(const char* instrumentId);
  MarketDataRecord* findFeedMarketData(const char* instrumentId);
  // Consistent copies; false when there is no entry.
  bool copyMarketData(const char* instrumentId, MarketDataRecord* out) const;
  bool copyFeedMarketData(const char* instrumentId, MarketDataRecord* out) const;
  // Copy of a pushed-book entry by its pointer.
  void copyPushedEntry(const MarketDataRecord* entry, MarketDataRecord* out) const;
  // In-place changes of a pushed-book entry (combination prices, the
  // exchange of a combination's depth record).
  void setPushedLastPrice(MarketDataRecord* entry, double lastPrice);
  void setPushedExchangeId(MarketDataRecord* entry, const char* exchangeId);

  // Oldest queued entry (its queued flag cleared), or null.
  MarketDataRecord* popPushedMarketData();
  std::size_t queuedCount() const;

  // True when the price lies inside the entry's limit band, or there is no
  // usable band (no entry, a limit near 0 or above 1e14).
  bool checkPriceInBand(const char* instrumentId, double price) const;
  // Fields of the pushed-book entry; 0 without one.
  double readUpperLimitPrice(const char* instrumentId) const;
  double readLowerLimitPrice(const char* instrumentId) const;
  double readPreSettlementPrice(const char* instrumentId) const;

 private:
  using Book = std::map<std::string, MarketDataRecord*>;
  // The entry of the record's id under `book`, created when absent; null
  // for a bad id. Caller holds the book's mutex. `created` tells a new one.
  static MarketDataRecord* entryLocked(Book& book, const CThostFtdcDepthMarketDataField& depth, bool* created);
  static MarketDataRecord* findLocked(const Book& book, const char* instrumentId);
  void queue(MarketDataRecord* entry);
  double readField(const char* instrumentId, double CThostFtdcDepthMarketDataField::*field) const;

  Book pushedBook;
  Book feedBook;
  mutable std::mutex pushedBookMutex;
  mutable std::mutex feedBookMutex;
  mutable std::mutex dispatchQueueMutex;
  std::deque<MarketDataRecord*> dispatchQueue;
};

// The store, made on first use and kept for the life of the process.
marketDataStore& getMarketDataStore();

// The price rules of host-pushed and combination records, applied to a
// stored entry: average price per lot, and a last price of 0 or outside the
// limits replaced by the pre-settlement price.
void applyStorePriceRules(MarketDataRecord& entry);
