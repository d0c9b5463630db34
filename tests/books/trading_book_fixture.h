#pragma once
// An account book fed with order and trade events as the session queues
// them, and queried position details as the chain books them; the book's
// invariants are checked after every event.
#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "book_calculation_fixture.h"
#include "book_invariants.h"
#include "books/book_event.h"
#include "books/host_message_code.h"
#include "platform/fixed_text.h"

namespace tradetest {

constexpr const char* kTradingDay = "20240102";
constexpr const char* kYesterday = "20240101";
constexpr int kFrontId = 1;
constexpr int kSessionId = 5;

// Orders and trades as the front reports them.
struct OrderSpec {
  const char* instrument;
  const char* ref;
  char direction;
  char offset;
  int volume;
  double price;
  char status;
  const char* sysId;  // "" before the exchange accepted it
  const char* exchange = "DCE";
  int traded = 0;
  char contingent = '1';
  int sessionId = kSessionId;
  char hedge = '1';
};
CThostFtdcOrderField orderReport(const OrderSpec& s);

struct TradeSpec {
  const char* instrument;
  const char* tradeId;
  char direction;
  char offset;
  int volume;
  double price;
  const char* exchange = "DCE";
  const char* sysId = "";
  char tradeType = '0';
  char hedge = '1';
};
CThostFtdcTradeField tradeReport(const TradeSpec& s);

class TradingBook : public calctest::BookCalculation {
 protected:
  void SetUp() override;

  // Queues the report and lets the book thread handle it.
  void deliver(const CThostFtdcOrderField& order);
  void deliver(const CThostFtdcTradeField& trade);
  // A closing trade with its order, as the front reports them: the order
  // submitted and at the exchange (reserving its volume), the trade, the
  // order filled.
  void closeThrough(TradeSpec trade);
  // The first part: the order's reports; the trade now names the order.
  OrderSpec placeClose(TradeSpec& trade);
  void filled(OrderSpec order);
  // A position detail of the login's query, as the chain books it.
  void queried(const char* instrument, char direction, int volume, double openPrice, double settlement,
               const char* tradeId, const char* openDate = kYesterday, const char* exchange = "DCE",
               char hedge = '1');

  PositionSide sideOf(const char* instrument, char direction, char hedge = '1');
  std::vector<PositionDetailCopy> detailsOf(const char* instrument, char direction);
  StatisticsRecord statisticsOf(const char* instrument, const char* exchange = "DCE");
  OrderRecord orderOf(const char* instrument, const char* ref, int sessionId = kSessionId);
  // Codes posted since the mark.
  std::vector<int> codesFrom(std::size_t mark) const;
  std::size_t mark() const { return posted.size(); }
  void expectInvariants() { EXPECT_TRUE(qbtest::bookInvariantsHold(book)); }
  void checkAfterEvent() {
    if (checkEachEvent) expectInvariants();
  }

  bool checkEachEvent = true;
  std::deque<std::string> refs_;  // texts the specs point to
};

}  // namespace tradetest
