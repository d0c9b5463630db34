// The position book: keys, listing order, day counts and market values.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "books/fund_book.h"
#include "books/instrument_book.h"
#include "books/position_book.h"
#include "platform/fixed_text.h"

namespace {

// The instrument goes into the book behind getDataInstrument(), which no test here empties, so the
// two tests that store one use different ids. VolumeMultiple is fixed at 10 and only
// UnderlyingMultiple is left to the caller.
void storeInstrument(const char* id, const char* expireDate, double underlyingMultiple) {
  CThostFtdcInstrumentField i{};
  platform::copyText(i.InstrumentID, id);
  platform::copyText(i.ExpireDate, expireDate);
  i.UnderlyingMultiple = underlyingMultiple;
  i.VolumeMultiple = 10;
  getDataInstrument().storeInstrument(&i);
}

class PositionBook : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source reads hostDay when it is called, not when it is set, so a test moves the trading
    // day by assigning the member.
    book.setTradingDaySource([this] { return hostDay; });
  }
  // Marks a side as reached by a position detail.
  PositionSide* fill(char direction, char hedge, const char* id) {
    PositionSide* side = book.findOrCreatePosition(direction, hedge, id);
    // A new side comes back with an empty InstrumentID. A side left that way, like the hedge flag
    // '2' record further down, stays out of the position lists.
    platform::copyText(side->InstrumentID, id);
    side->Direction = direction;
    return side;
  }
  std::vector<std::string> describe(const std::vector<PositionSide*>& sides) {
    std::vector<std::string> out;
    // The hedge flag belongs to the part both sides share, so it is read through Common. The long
    // side of pbx2405 under hedge flag '1' becomes "pbx240501".
    for (const PositionSide* s : sides) out.push_back(std::string(s->InstrumentID) + s->Direction + s->Common->HedgeFlag);
    return out;
  }

  std::string hostDay = "20240102";
  data_position book;
};

TEST_F(PositionBook, ARecordHoldsBothSidesLinkedToEachOtherAndTheirSharedPart) {
  PositionSide* longSide = book.findOrCreatePosition('0', '1', "pbx2405");
  PositionSide* shortSide = book.findOrCreatePosition('1', '1', "pbx2405");
  ASSERT_NE(longSide, nullptr);
  EXPECT_EQ(longSide->Other, shortSide);
  EXPECT_EQ(shortSide->Other, longSide);
  EXPECT_EQ(longSide->Common, shortSide->Common);
  EXPECT_STREQ(longSide->Common->InstrumentID, "pbx2405");
  EXPECT_EQ(longSide->Common->HedgeFlag, '1');
  EXPECT_STREQ(longSide->InstrumentID, "");  // no detail has reached it yet
  EXPECT_EQ(book.findOrCreatePosition('x', '1', "pbx2405"), shortSide);  // any other direction is short
  EXPECT_NE(book.findOrCreatePosition('0', '3', "pbx2405"), longSide);
  EXPECT_EQ(book.findOrCreatePosition('0', '1', nullptr), nullptr);
  // An id of 31 characters is refused like a null one, so callers have to check for nullptr before
  // they use the side.
  EXPECT_EQ(book.findOrCreatePosition('0', '1', std::string(31, 'x').c_str()), nullptr);
}

TEST_F(PositionBook, RecordsAreFoundAndListedByHedgeFlagAndSide) {
  EXPECT_FALSE(book.hasPosition("pbx2405"));
  fill('1', '3', "pbx2405");
  fill('0', '1', "pbx2405");
  fill('1', '1', "pbx2405");
  book.findOrCreatePosition('0', '2', "pbx2405");  // never filled
  fill('0', '1', "pba2405");
  EXPECT_TRUE(book.hasPosition("pbx2405"));
  std::vector<PositionSide*> sides;
  book.listPositions("pbx2405", sides);
  // The sides were filled in another order: the list sorts by hedge flag first and puts long
  // before short within a flag.
  EXPECT_EQ(describe(sides), (std::vector<std::string>{"pbx240501", "pbx240511", "pbx240513"}));
  // The same vector is passed again and ends with four entries, not seven, so the call replaces
  // earlier contents instead of appending.
  book.listAllPositions(sides);
  EXPECT_EQ(describe(sides),
            (std::vector<std::string>{"pba240501", "pbx240501", "pbx240511", "pbx240513"}));
  std::vector<PositionRecord*> records;
  book.listRecords(records);
  // Both sides share one record, and an unfilled record counts too: pbx2405 under flags 1, 2 and
  // 3, plus pba2405.
  EXPECT_EQ(records.size(), 4u);
  // A hedge flag outside 1 to 3 is kept but not counted as a position.
  data_position other;
  other.findOrCreatePosition('0', '5', "pbx2405");
  EXPECT_FALSE(other.hasPosition("pbx2405"));
}

TEST_F(PositionBook, NewRecordsCountTheDaysToExpiryFromTheHostTradingDay) {
  storeInstrument("pbd2403", "20240315", 10);
  PositionSide* side = book.findOrCreatePosition('0', '1', "pbd2403");
  // 29 days are left in January, then 29 in the leap-year February and 15 in March: 73. The month
  // count stops at 1 March, 14 days earlier.
  EXPECT_EQ(side->DaysToExpire, 73);       // 2 January to 15 March 2024
  EXPECT_EQ(side->DaysToExpireMonth, 59);  // to 1 March
  EXPECT_EQ(side->Other->DaysToExpire, 73);
  hostDay = "20240315";  // expiring on the host trading day: nothing stored
  // Each change of the trading day is tried with a hedge flag not used before, because the count
  // is made for a new record and an existing one would just be found again.
  side = book.findOrCreatePosition('0', '3', "pbd2403");
  EXPECT_EQ(side->DaysToExpire, 0);
  EXPECT_EQ(side->DaysToExpireMonth, 0);
  hostDay = "2024133";  // invalid
  EXPECT_EQ(book.findOrCreatePosition('0', '2', "pbd2403")->DaysToExpire, 0);
  hostDay = "20240102";
  // Without a stored instrument there is no expiry date to count to, so the field stays 0.
  EXPECT_EQ(book.findOrCreatePosition('0', '1', "pbunknown")->DaysToExpire, 0);
}

TEST_F(PositionBook, MarketValuesFollowThePositionsAndTheFundTakesTheDifference) {
  storeInstrument("pbv2405", "20240515", 10);
  data_AccountFund fund;
  std::mutex fundMutex;
  fund.fund.Balance = 50000;
  PositionSide* longSide = fill('0', '1', "pbv2405");
  PositionSide* shortSide = fill('1', '1', "pbv2405");
  longSide->Position = 3;
  longSide->PositionPrice = 4000;
  longSide->Margin = 5000;
  shortSide->Position = 1;
  shortSide->PositionPrice = 4100;
  // The last argument tells whether the caller already holds fundMutex. With false the lock must
  // be free; std::mutex is not recursive, so passing the wrong value could lock it twice on one
  // thread.
  book.updatePositionValue('1', &fund, "pbv2405", fundMutex, false);
  // 3 lots x 4000 x 10 = 120000 long and 1 x 4100 x 10 = 41000 short. Net is their difference,
  // gross their sum.
  EXPECT_DOUBLE_EQ(longSide->MarketValue, 120000);
  EXPECT_DOUBLE_EQ(shortSide->MarketValue, 41000);
  EXPECT_DOUBLE_EQ(longSide->Common->NetValue, 79000);
  EXPECT_DOUBLE_EQ(longSide->Common->GrossValue, 161000);
  // The ratio is a percentage of the fund's balance: 5000 / 50000 x 100 = 10.
  EXPECT_DOUBLE_EQ(longSide->MarginRatio, 10);
  EXPECT_DOUBLE_EQ(fund.fund.LongMarketValue, 120000);
  EXPECT_DOUBLE_EQ(fund.fund.ShortMarketValue, 41000);
  // Again without change: the totals move by differences, not by values.
  longSide->Position = 2;
  {
    std::lock_guard<std::mutex> held(fundMutex);
    book.updatePositionValue('1', &fund, "pbv2405", fundMutex, true);
  }
  // The call before took the long total from 120000 to 80000. This one finds no difference, so the
  // total must not drop by another 40000.
  book.updatePositionValue('1', &fund, "pbv2405", fundMutex, false);
  EXPECT_DOUBLE_EQ(fund.fund.LongMarketValue, 80000);
  EXPECT_DOUBLE_EQ(fund.fund.ShortMarketValue, 41000);
  // A balance of 0.01 or less leaves the ratios; an unknown instrument, everything.
  fund.fund.Balance = 0.01;
  // Dividing by the balance of 0.01 would give 1000000 percent; the ratio keeps its earlier 10.
  longSide->Margin = 1;
  book.updatePositionValue('1', &fund, "pbv2405", fundMutex, false);
  EXPECT_DOUBLE_EQ(longSide->MarginRatio, 10);
  PositionSide* unknown = fill('0', '1', "pbunknown");
  unknown->Position = 1;
  unknown->PositionPrice = 100;
  book.updatePositionValue('1', &fund, "pbunknown", fundMutex, false);
  EXPECT_EQ(unknown->MarketValue, 0);
}

}  // namespace
