#pragma once
// An account book with a recorded host callback and helpers that place
// positions and orders the way the detail and order handlers leave them.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "books/market_prices.h"
#include "books/message_data.h"
#include "books/trade_calculate.h"
#include "calculation_records.h"

namespace calctest {

struct Posted {
  int code;
  const void* data;
};

class BookCalculation : public ::testing::Test {
 protected:
  // Each test names its own account, so rates filed by other tests never apply.
  void SetUp() override {
    g_posted = &posted;
    book.setMsgCallBack(&record);
    static int runs = 0;
    section = "bc" + std::to_string(++runs);
    book.setLoginIdentity(section.c_str(), "9999");
    market_prices::setSessionPresent(true);
  }
  void TearDown() override {
    market_prices::setSessionPresent(false);
    g_posted = nullptr;
  }

  // A filled side, as a position detail leaves it.
  PositionSide* side(const char* id, char direction, int position, int today, double todayOpenPrice,
                     double preSettlement, char hedge = '1', const char* product = "cl") {
    std::lock_guard<std::mutex> lock(book.positionsMutex);
    PositionSide* s = book.positions.findOrCreatePosition(direction, hedge, id);
    platform::copyText(s->InstrumentID, id);
    platform::copyText(s->ProductID, product);
    s->Direction = direction;
    s->HedgeFlag = hedge;
    s->Position = position;
    s->TodayPosition = today;
    s->TodayOpenAvgPrice = todayOpenPrice;
    s->PreSettlementPrice = preSettlement;
    return s;
  }

  // A queueing order in the book's index.
  OrderRecord* order(const char* id, const char* ref, char direction, char offset, int volume, double price,
                     const char* exchange = "DCE", char status = '3') {
    OrderRecord* r = new OrderRecord();
    CThostFtdcOrderField& o = r->order;
    platform::copyText(o.InstrumentID, id);
    platform::copyText(o.OrderRef, ref);
    platform::copyText(o.ExchangeID, exchange);
    platform::copyText(r->ProductID, "cl");
    o.Direction = direction;
    o.CombOffsetFlag[0] = offset;
    o.CombHedgeFlag[0] = '1';
    o.VolumeTotal = volume;
    o.LimitPrice = price;
    o.OrderStatus = status;
    o.FrontID = 1;
    o.SessionID = 1;
    std::lock_guard<std::mutex> lock(book.ordersMutex);
    EXPECT_TRUE(book.insertOrder(r));
    return r;
  }

  int count(int code) const {
    int n = 0;
    for (const Posted& p : posted) n += p.code == code;
    return n;
  }
  FundRecord fund() {
    std::lock_guard<std::mutex> lock(book.fundMutex);
    return book.fundBook.fund;
  }

  static void record(int code, std::intptr_t a, std::intptr_t) {
    MessageData* m = reinterpret_cast<MessageData*>(a);
    std::lock_guard<std::mutex> lock(g_postedMutex);
    g_posted->push_back({code, m->data});
    delete m;
  }
  static inline std::mutex g_postedMutex;
  static inline std::vector<Posted>* g_posted = nullptr;

  std::string section;
  std::vector<Posted> posted;
  CTradeCalculate book;
};

}  // namespace calctest
