// The larger-side margin rule of one product.
#include <gtest/gtest.h>

#include "books/margin_side_book.h"

namespace {

// larger is the bigger of the two position margins, and extra is how far a side with its orders
// rises above it. On a tie longIsLarger is 1, as the row with 600 on both sides shows.
struct SideRow {
  double longPosition, shortPosition, longOrder, shortOrder;
  double larger, extra;
  char longIsLarger;
};

class MarginSides : public ::testing::TestWithParam<SideRow> {};

TEST_P(MarginSides, KeepTheLargerSideAndWhatOrdersAddAboveIt) {
  const SideRow& row = GetParam();
  data_Margin_MaxSize book;
  double oldLarger, newLarger, oldExtra, newExtra;
  // The last two arguments are the old and the new amount, so 0 means the side held nothing
  // before.
  book.changePositionMargin("rb", '0', oldLarger, newLarger, oldExtra, newExtra, 0, row.longPosition);
  book.changePositionMargin("rb", '1', oldLarger, newLarger, oldExtra, newExtra, 0, row.shortPosition);
  EXPECT_DOUBLE_EQ(newLarger, row.larger);
  book.changeOrderMargin("rb", '0', oldExtra, newExtra, 0, row.longOrder);
  book.changeOrderMargin("rb", '1', oldExtra, newExtra, 0, row.shortOrder);
  EXPECT_DOUBLE_EQ(newExtra, row.extra);
  const MarginSideRecord r = book.snapshot().at("rb");
  EXPECT_DOUBLE_EQ(r.LargerMargin, row.larger);
  EXPECT_EQ(r.LongIsLarger, row.longIsLarger);
  double longTotal, shortTotal;
  book.getMarginTotals("rb", longTotal, shortTotal);
  EXPECT_DOUBLE_EQ(longTotal, row.longPosition + row.longOrder);
  EXPECT_DOUBLE_EQ(shortTotal, row.shortPosition + row.shortOrder);
}

// Orders on the smaller side add nothing until that side passes the larger position: 600 + 300
// stays under 1000, while 600 + 500 = 1100 adds 100. In the fifth row the short side reaches
// 600.09, yet an excess that small is expected as 0. In the last row long orders add 200 + 500 -
// 600 = 100, but longIsLarger stays 0 because it follows the positions.
INSTANTIATE_TEST_SUITE_P(Rows, MarginSides,
                         ::testing::Values(SideRow{1000, 600, 300, 0, 1000, 300, 1},
                                           SideRow{1000, 600, 0, 300, 1000, 0, 1},
                                           SideRow{1000, 600, 0, 500, 1000, 100, 1},
                                           SideRow{600, 600, 0, 0, 600, 0, 1},
                                           SideRow{200, 600, 0.05, 0.09, 600, 0, 0},
                                           SideRow{200, 600, 0.2, 0, 600, 0, 0},
                                           SideRow{200, 600, 500, 0, 600, 100, 0}));

TEST(MarginSideBook, ChangesReplaceTheOldValueAndReportBeforeAndAfter) {
  data_Margin_MaxSize book;
  double oldLarger, newLarger, oldExtra, newExtra;
  book.changePositionMargin("cu", '0', oldLarger, newLarger, oldExtra, newExtra, 0, 800);
  book.changePositionMargin("cu", '0', oldLarger, newLarger, oldExtra, newExtra, 800, 500);
  EXPECT_EQ(oldLarger, 800);
  EXPECT_EQ(newLarger, 500);
  // The short side's 900 of orders stands against the long position of 500, which leaves 400
  // extra.
  book.changeOrderMargin("cu", '1', oldExtra, newExtra, 0, 900);
  EXPECT_EQ(oldExtra, 0);
  EXPECT_EQ(newExtra, 400);
  book.changeOrderMargin("cu", '1', oldExtra, newExtra, 900, 0);
  EXPECT_EQ(oldExtra, 400);
  EXPECT_EQ(newExtra, 0);
  // Starting at 1 shows that an unknown product's totals are written as 0, not left untouched.
  double longTotal = 1, shortTotal = 1;
  book.getMarginTotals("zz", longTotal, shortTotal);
  EXPECT_EQ(longTotal, 0);
  EXPECT_EQ(shortTotal, 0);
}

}  // namespace
