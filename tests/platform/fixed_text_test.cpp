/*
 * Pins the rules of the fixed-width text helpers. copyText keeps room for a terminator, while
 * fillField may use the full width and pads shorter text with zeros. Both cut text that is too
 * long and return false, and both treat a null source as empty text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/fixed_text.h"

using platform::copyText;

TEST(FixedText, CopiesBoundedAndTerminated) {
  char field[5];
  std::memset(field, 'x', sizeof field);
  EXPECT_TRUE(copyText(field, "abcd"));
  EXPECT_STREQ(field, "abcd");
  // Five characters need six bytes with the terminator, so the first four are kept.
  EXPECT_FALSE(copyText(field, "abcde"));
  EXPECT_STREQ(field, "abcd");
  EXPECT_TRUE(copyText(field, nullptr));
  EXPECT_STREQ(field, "");
  char small[3];
  EXPECT_FALSE(copyText(small, sizeof small, "xyz"));
  EXPECT_STREQ(small, "xy");
  EXPECT_FALSE(copyText(nullptr, 4, "a"));
}

TEST(FixedText, FitsAndFieldLength) {
  EXPECT_TRUE(platform::fitsText<5>("abcd"));
  EXPECT_FALSE(platform::fitsText<5>("abcde"));
  EXPECT_TRUE(platform::fitsText<5>(nullptr));
  char unterminated[4] = {'a', 'b', 'c', 'd'};
  // Without a terminator the length is the array's width, 4.
  EXPECT_EQ(platform::fieldLength(unterminated), 4u);
}

TEST(FixedText, FillsRecordFieldsToTheirWidthWithoutTerminator) {
  char field[4];
  std::memset(field, 'x', sizeof field);
  EXPECT_TRUE(platform::fillField(field, "ab"));
  EXPECT_EQ(std::memcmp(field, "ab\0\0", 4), 0);  // zero-padded
  EXPECT_TRUE(platform::fillField(field, "abcd"));
  EXPECT_EQ(std::memcmp(field, "abcd", 4), 0);  // fills it, no terminator
  EXPECT_FALSE(platform::fillField(field, "abcde"));
  EXPECT_EQ(std::memcmp(field, "abcd", 4), 0);
  EXPECT_TRUE(platform::fillField(field, nullptr));
  EXPECT_EQ(std::memcmp(field, "\0\0\0\0", 4), 0);
}
