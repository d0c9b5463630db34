#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "books/position_record.h"

class data_AccountFund;

// The account's positions: one PositionRecord per InstrumentID and hedge
// flag, created on first use and kept until the book is destroyed. Its own
// mutex guards the map and the market-value computation; callers that
// change side fields hold the book's positionsMutex (taken before this
// one, and before fundMutex).
class data_position {
 public:
  // The gateway's host trading day ("YYYYMMDD"), read when a record is made.
  using TradingDaySource = std::function<std::string()>;

  data_position() = default;
  virtual ~data_position();
  data_position(const data_position&) = delete;
  data_position& operator=(const data_position&) = delete;

  void setTradingDaySource(TradingDaySource source);
  // The long side for direction '0', else the short side, of the record of
  // InstrumentID and hedgeFlag (created with its day counts on first use).
  // Null for a missing id or one wider than the field.
  PositionSide* findOrCreatePosition(char direction, char hedgeFlag, const char* instrumentId);
  // A record of the instrument under hedge flag '1', '2' or '3'.
  bool hasPosition(const char* instrumentId) const;
  // The instrument's filled sides, hedge flags '1', '2', '3', long before short.
  void listPositions(const char* instrumentId, std::vector<PositionSide*>& out) const;
  // Every filled side in key order, long before short.
  void listAllPositions(std::vector<PositionSide*>& out) const;
  // Every record in key order, also those whose sides were never filled.
  void listRecords(std::vector<PositionRecord*>& out) const;
  // Market values and margin ratios of the record; with a fund book, its
  // market-value totals change by the difference under fundMutex, which is
  // taken here unless the caller already holds it.
  void updatePositionValue(char hedgeFlag, data_AccountFund* fund, const char* instrumentId, std::mutex& fundMutex,
                           bool fundMutexHeld);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, PositionRecord*> records_;
  TradingDaySource tradingDay_;
};
