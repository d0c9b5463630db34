#pragma once
// CQBTradingSession: the trading sessions of one instrument, relative to the
// trading day's midnight at UTC+8, moved by one hour while a foreign exchange's
// daylight-saving state differs from its state when the text was given.

#include <cstdint>
#include <string>
#include <vector>

#include "chart/session/session_range.h"

class CQBTradingSession {
 public:
  // Replaces sessions and exchange; false on a malformed item (the sessions
  // read before it stay, the standard-time flag is kept). Null texts are
  // refused and change nothing.
  bool SetSessions(const char* sessions, const char* exchange);
  // The sessions in force at t for that exchange (a copy).
  std::vector<QBSessionRange> SessionsAt(int64_t t, const char* exchange) const;
  int IsStandardTime(int64_t t, const char* exchange) const;
  bool IsInSession(int64_t t) const;

  bool Empty() const { return sessions_.empty(); }
  const std::vector<QBSessionRange>& Sessions() const { return sessions_; }
  int StandardTimeFlag() const { return standardTime_; }
  const std::string& Exchange() const { return exchange_; }

  // Seconds to add to every stored range at t for that exchange (0 or ±3600).
  int64_t ShiftAt(int64_t t, const char* exchange) const;

 private:
  std::vector<QBSessionRange> sessions_;
  int standardTime_ = 1;
  std::string exchange_;
};
