#pragma once
#include <mutex>

#include "ctp/order_fields.h"

// Where the replay of one record kind ends after a reconnection: the key
// of the last record delivered, and whether the replay has passed it.
struct ResumePoint {
  char key[161];
  bool passed;
};

// Record kinds with a resume point of their own.
enum ResumeKind : int {
  RESUME_QUERY = 0,  // answers of the query chain and the bank queries
  RESUME_ORDER = 1,
  RESUME_TRADE = 2,
  RESUME_REPEAL_BANK_TO_FUTURE = 3,
  RESUME_REPEAL_FUTURE_TO_BANK = 4,
  RESUME_BANK_TO_FUTURE_BY_BANK = 5,
  RESUME_FUTURE_TO_BANK_BY_BANK = 6,
  RESUME_BANK_TO_FUTURE_BY_FUTURE = 7,
  RESUME_FUTURE_TO_BANK_BY_FUTURE = 8,
  RESUME_KINDS = 9,
};

// The replay filters of one session. A front in restart mode replays the
// whole trading day after every connection; each filter drops what was
// delivered before the disconnection, up to and including the last record.
class ReplayFilters {
 public:
  ReplayFilters();

  // Generic kinds (keys built by the caller): true when the record must be
  // dropped as a replay.
  bool skipReplayed(const char* key, int kind);
  // Orders: true to drop. Remembers every delivered order.
  bool skipOrder(const CThostFtdcOrderField& order);
  // 0 drop, 1 drop and end the replay, 2 deliver and end it; only
  // meaningful while the order replay has not passed.
  int decideReplayedOrder(const CThostFtdcOrderField& order) const;
  void rememberOrderState(const CThostFtdcOrderField& order);
  bool orderReplayPassed() const;
  // Trades: true to drop; key = TradeID, OrderSysID and ExchangeID.
  bool skipTrade(const CThostFtdcTradeField& trade);

  // A disconnection: every kind replays from now on.
  void arm();
  // Forgets every key (a new trading day replays another day's flow).
  void reset();
  // Empties one kind's key, so its next records pass.
  void clearKey(int kind);
  bool passed(int kind) const;

 private:
  struct RememberedOrder {
    int FrontID;
    int SessionID;
    char OrderRef[14];
    int SequenceNo;
    int VolumeTraded;
    char OrderStatus;
  };
  bool skipLocked(const char* key, ResumePoint& point);
  int decideLocked(const CThostFtdcOrderField& order) const;
  void rememberLocked(const CThostFtdcOrderField& order);

  mutable std::mutex mutex_;  // filters run on the callback thread, keys are cleared from host threads
  ResumePoint points_[RESUME_KINDS];
  RememberedOrder order_;
};
