/*
 * Holds an instrument's sessions with the daylight-saving state seen when they were set, and
 * answers queries by applying a shift that leaves the stored ranges untouched. SetSessions must
 * come first; until then IsInSession returns false.
 */
#include "chart/session/trading_session.h"

#include "chart/session/daylight_saving.h"
#include "chart/session/exchange_groups.h"
#include "chart/session/session_text.h"
#include "chart/types/trading_time.h"
#include "platform/time.h"

namespace {

int64_t NowRoundedSeconds() {
  // Half a second added before the floor rounds to the nearest second: 1600 ms becomes 2100 and
  // gives 2.
  int64_t ms = platform::wallMs() + 500;
  return QBFloorDiv(ms, 1000);
}

}  // namespace

bool CQBTradingSession::SetSessions(const char* sessions, const char* exchange) {
  if (sessions == nullptr || exchange == nullptr) return false;
  exchange_ = exchange;
  sessions_.clear();
  if (!QBParseSessionText(sessions, sessions_)) return false;
  standardTime_ = IsStandardTime(NowRoundedSeconds(), exchange_.c_str());
  return true;
}

int CQBTradingSession::IsStandardTime(int64_t t, const char* exchange) const {
  return QBExchangeStandardTime(t, exchange);
}

int64_t CQBTradingSession::ShiftAt(int64_t t, const char* exchange) const {
  if (!QBInAmericanGroup(exchange) && !QBInEuropeanGroup(exchange)) return 0;
  int s = IsStandardTime(t, exchange);
  if (s == standardTime_) return 0;
  // The host's clock stays put: fixed foreign hours fall one hour later in
  // it while the exchange is on standard time.
  return s == 1 ? 3600 : -3600;
}

std::vector<QBSessionRange> CQBTradingSession::SessionsAt(int64_t t, const char* exchange) const {
  std::vector<QBSessionRange> out = sessions_;
  int64_t shift = ShiftAt(t, exchange);
  for (QBSessionRange& r : out) {
    r.start += shift;
    r.end += shift;
  }
  return out;
}

bool CQBTradingSession::IsInSession(int64_t t) const {
  if (sessions_.empty()) return false;
  int64_t shift = ShiftAt(t, exchange_.c_str());
  int64_t d = QBChinaTimeOfDay(t);
  // Evening times count back from the next midnight. With 21:00-02:30 stored as -10800..9000 and a
  // last end of 54000, 21:30 is 77400, becomes -9000 and falls in the night session.
  if (d > sessions_.back().end + shift) d -= kQBSecondsPerDay;
  for (const QBSessionRange& r : sessions_)
    if (r.start + shift <= d && d < r.end + shift) return true;
  return false;
}
