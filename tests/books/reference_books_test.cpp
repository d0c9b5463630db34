/*
 * Checks the two reference books, data_instrument and data_Product, by what their calls answer.
 * Tests that store instruments build CTP records with the instrument() helper, hand them to a
 * local book and compare the pointers, texts and counts that come back. Pointer identity matters
 * here: a lookup must return the very record the latest store returned, and earlier records must
 * stay readable. The product tests follow a fill-then-freeze sequence, where the flag of the last
 * answer closes the book to further additions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "books/instrument_book.h"
#include "books/product_book.h"
#include "platform/fixed_text.h"

namespace {

// The record starts zeroed, so a test sets just the extra fields it cares about afterwards. The
// default expiry is the same for all months; the near and forward tests therefore differ by
// delivery year and month, not by expiry.
CThostFtdcInstrumentField instrument(const char* id, const char* product, int year, int month,
                                     const char* expire = "20180515") {
  CThostFtdcInstrumentField r{};
  platform::copyText(r.InstrumentID, id);
  platform::copyText(r.ProductID, product);
  platform::copyText(r.ExpireDate, expire);
  r.DeliveryYear = year;
  r.DeliveryMonth = month;
  r.ProductClass = '1';
  return r;
}

// The second store lands on the same key, so the size stays 1 and either spelling finds the new
// record. Callers hold raw pointers, which is why the first record must still read 10 after the
// one with 20 took its place.
TEST(InstrumentBook, KeyIgnoresLetterCaseAndOldCopiesStayValid) {
  data_instrument book;
  CThostFtdcInstrumentField lower = instrument("rb1805", "rb", 2018, 5);
  lower.VolumeMultiple = 10;
  const CThostFtdcInstrumentField* first = book.storeInstrument(&lower);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(book.getInstrument("RB1805"), first);
  EXPECT_STREQ(first->InstrumentID, "rb1805");

  CThostFtdcInstrumentField upper = instrument("RB1805", "rb", 2018, 5);
  upper.VolumeMultiple = 20;
  const CThostFtdcInstrumentField* second = book.storeInstrument(&upper);
  EXPECT_EQ(book.getInstrument("rb1805"), second);
  EXPECT_EQ(book.size(), 1u);
  EXPECT_EQ(first->VolumeMultiple, 10);  // replaced, not freed
}

// A miss is answered with null, or 0 for the margin algorithm. Storing null adds nothing, so the
// list ends with the one real record.
TEST(InstrumentBook, LookupsThatFindNothing) {
  data_instrument book;
  CThostFtdcInstrumentField r = instrument("IF1801", "IF", 2018, 1);
  book.storeInstrument(&r);
  EXPECT_EQ(book.storeInstrument(nullptr), nullptr);
  EXPECT_EQ(book.getInstrument(""), nullptr);
  EXPECT_EQ(book.getInstrument(nullptr), nullptr);
  EXPECT_EQ(book.getInstrument("IF1802"), nullptr);
  EXPECT_EQ(book.getInstrument(std::string(40, 'I').c_str()), nullptr);
  EXPECT_EQ(book.getMaxMarginSideAlgorithm("IF1802"), 0);
  std::vector<const CThostFtdcInstrumentField*> list;
  EXPECT_FALSE(book.listInstruments(nullptr));
  EXPECT_TRUE(book.listInstruments(&list));
  EXPECT_EQ(list.size(), 1u);
}

// CTP fills a double that has no value with a number close to the top of the range. 1.7e308 is
// below DBL_MAX and still becomes 0, so the book tests against a limit and not for equality;
// 1.6e308 passes unchanged.
TEST(InstrumentBook, NoMarginRatioIsStoredAsZero) {
  data_instrument book;
  CThostFtdcInstrumentField a = instrument("A1", "a", 2018, 1);
  a.LongMarginRatio = 1.7e308;
  a.ShortMarginRatio = 1.6e308;
  const CThostFtdcInstrumentField* stored = book.storeInstrument(&a);
  EXPECT_EQ(stored->LongMarginRatio, 0.0);
  EXPECT_EQ(stored->ShortMarginRatio, 1.6e308);
}

// The memset overwrites the terminator too. The stored copy has to end inside its own field, or a
// reader would run on into the next one.
TEST(InstrumentBook, UnterminatedFrontTextsAreCutAtTheirField) {
  data_instrument book;
  CThostFtdcInstrumentField r = instrument("x", "x", 2018, 1);
  std::memset(r.InstrumentID, 'c', sizeof(r.InstrumentID));
  const CThostFtdcInstrumentField* stored = book.storeInstrument(&r);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(std::strlen(stored->InstrumentID), sizeof(r.InstrumentID) - 1);
}

struct ForwardCase {
  const char* id;
  bool forward;
};

class ForwardMonths : public ::testing::TestWithParam<ForwardCase> {};

// Near means the first delivery month of a product, plus the second if it follows directly. rb has
// months 1 and 2, so both are near and month 5 is forward; au runs from 2017-12 to 2018-01,
// adjacent across the year end; cu jumps from 1 to 3, so just the first is near.
TEST_P(ForwardMonths, FirstTwoAdjacentMonthsAreNear) {
  data_instrument book;
  for (auto r : {instrument("RB1801", "rb", 2018, 1), instrument("RB1802", "rb", 2018, 2),
                 instrument("RB1805", "rb", 2018, 5), instrument("AU1712", "au", 2017, 12),
                 instrument("AU1801", "au", 2018, 1), instrument("AU1806", "au", 2018, 6),
                 instrument("CU1801", "cu", 2018, 1), instrument("CU1803", "cu", 2018, 3)})
    book.storeInstrument(&r);
  EXPECT_EQ(book.isForwardInstrument(GetParam().id), GetParam().forward) << GetParam().id;
}

// An id that matches no stored text counts as forward. This match is case sensitive, unlike
// getInstrument, so "rb1801" is forward while "RB1801" is not.
INSTANTIATE_TEST_SUITE_P(Table, ForwardMonths,
                         ::testing::Values(ForwardCase{"RB1801", false}, ForwardCase{"RB1802", false},
                                           ForwardCase{"RB1805", true}, ForwardCase{"AU1712", false},
                                           ForwardCase{"AU1801", false}, ForwardCase{"AU1806", true},
                                           ForwardCase{"CU1801", false}, ForwardCase{"CU1803", true},
                                           ForwardCase{"rb1801", true},  // case differs from the stored text
                                           ForwardCase{"ZZ9999", true}));

// An empty book answers "" for the near instrument, whereas a filled book answers null for a
// product it lacks. Callers have to expect both.
TEST(InstrumentBook, EmptyBookAnswers) {
  data_instrument book;
  EXPECT_TRUE(book.isForwardInstrument("RB1801"));
  EXPECT_STREQ(book.getProductNearInstrument("rb"), "");
}

// The later month is stored first, so the answer depends on the delivery month and not on the
// order of storing. The text comes back in its stored spelling.
TEST(InstrumentBook, NearInstrumentOfAProduct) {
  data_instrument book;
  for (auto r : {instrument("RB1805", "rb", 2018, 5), instrument("rb1801", "rb", 2018, 1)}) book.storeInstrument(&r);
  EXPECT_STREQ(book.getProductNearInstrument("rb"), "rb1801");
  EXPECT_EQ(book.getProductNearInstrument("cu"), nullptr);
  EXPECT_EQ(book.getProductNearInstrument(nullptr), nullptr);
}

// Nine characters hold the eight digits and the terminator. The month start keeps year and month
// and sets the day to 01. A failed call must leave the caller's buffer as it was.
TEST(InstrumentBook, ExpiryCopies) {
  data_instrument book;
  CThostFtdcInstrumentField r = instrument("RB1805", "rb", 2018, 5, "20180515");
  book.storeInstrument(&r);
  char out[9] = "unset";
  EXPECT_TRUE(book.getExpireDate("rb1805", out));
  EXPECT_STREQ(out, "20180515");
  EXPECT_TRUE(book.getExpireMonthStart("RB1805", out));
  EXPECT_STREQ(out, "20180501");
  char untouched[9] = "unset";
  EXPECT_FALSE(book.getExpireDate("RB1806", untouched));
  EXPECT_FALSE(book.getExpireMonthStart("", untouched));
  EXPECT_FALSE(book.getExpireMonthStart(nullptr, untouched));
  EXPECT_STREQ(untouched, "unset");
  EXPECT_FALSE(book.getExpireDate("RB1805", nullptr));
}

// Answers given during the walk depend on how far the writer has got, so they are not compared.
// The ids RB1000 to RB2999 are distinct, which makes the size after the join exactly 2000.
TEST(InstrumentBook, StoresWhileOtherThreadsWalk) {
  data_instrument book;
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) {
      std::string id = "RB" + std::to_string(1000 + i);
      CThostFtdcInstrumentField r = instrument(id.c_str(), "rb", 2018, 1 + i % 12);
      book.storeInstrument(&r);
    }
  });
  std::vector<const CThostFtdcInstrumentField*> list;
  for (int i = 0; i < 200; ++i) {
    book.isForwardInstrument("RB1500");
    book.getProductNearInstrument("rb");
    book.listInstruments(&list);
  }
  writer.join();
  EXPECT_EQ(book.size(), 2000u);
}

// The second argument marks the last answer: "cu" is still added, then "au" is refused. A repeated
// id keeps its first name and an empty id is skipped, which leaves 2 products.
TEST(ProductBook, FrozenAfterTheLastAnswer) {
  data_Product products;
  products.addProduct("rb", false, "rb");
  products.addProduct("rb", false, "other");  // already held
  products.addProduct("", false, "");
  products.addProduct("cu", true, "cu");       // added, then frozen
  products.addProduct("au", false, "au");
  EXPECT_TRUE(products.isComplete());
  EXPECT_EQ(products.size(), 2u);
  ProductRecord record{};
  ASSERT_TRUE(products.findProduct("rb", record));
  EXPECT_STREQ(record.name, "rb");
  EXPECT_EQ(record.MaxMarginSideAlgorithm, 0);
  // Freezing stops additions but not this change. findProduct fills a copy, so the record has to
  // be fetched again to show '1'.
  products.setMaxMarginSideAlgorithm("rb");
  ASSERT_TRUE(products.findProduct("rb", record));
  EXPECT_EQ(record.MaxMarginSideAlgorithm, '1');
  EXPECT_FALSE(products.findProduct("au", record));
}

TEST(ProductBook, AnEmptyLastCallOnlyCompletes) {
  data_Product products;
  products.addProduct("", true, "");
  EXPECT_TRUE(products.isComplete());
  EXPECT_EQ(products.size(), 0u);
}

TEST(ProductBook, SharedBooksAreSingletons) {
  EXPECT_EQ(&getDataProduct(), &getDataProduct());
  EXPECT_EQ(&getDataInstrument(), &getDataInstrument());
}

}  // namespace
