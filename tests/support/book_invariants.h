#pragma once
// Invariants of one account book, for scenario tests to check after every
// event: the fund's running totals equal what the position sides hold, and
// the sides hold what their details hold.
#include <gtest/gtest.h>

class CTradeCalculate;

namespace qbtest {

// Checks, with positionsMutex and then fundMutex held:
// - LongMargin, ShortMargin, LongExchMargin, ShortExchMargin equal the sums
//   of the long / short sides' Margin and ExchMargin;
// - CurrMargin and ExchangeMargin equal the sums of the sides' margins,
//   where a product under the larger-side rule counts its LargerMargin from
//   the margin-side books instead, whose position margins in turn equal the
//   sums of the product's sides;
// - PositionProfit and CloseProfit equal the sums over every side;
// - LongMarketValue and ShortMarketValue equal the sums of the sides'
//   MarketValue.
::testing::AssertionResult fundMatchesPositions(CTradeCalculate& book, double tolerance = 1e-6);

// Checks, with detailsMutex and then positionsMutex held: the volumes of
// the open details of each instrument, direction and hedge flag sum to
// their side's Position, those opened on the book's trading day to its
// TodayPosition.
::testing::AssertionResult detailsMatchPositions(CTradeCalculate& book);

// Checks that no side can close more than it holds (TodayCloseable plus
// HistoryCloseable at most Position) and no combination position more
// than its Position.
::testing::AssertionResult closeableWithinPositions(CTradeCalculate& book);

// All of the above.
::testing::AssertionResult bookInvariantsHold(CTradeCalculate& book, double tolerance = 1e-6);

}  // namespace qbtest
