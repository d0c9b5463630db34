/*
 * Checks what RateManager reports and keeps when rates are set one at a time. A set call answers
 * whether anything changed, and that answer decides whether booked sides are calculated again, so
 * the tests pin down what counts as a change. They also cover the separate keys of margins and
 * commissions, missing arguments, and ids without a terminator.
 */
#include <gtest/gtest.h>

#include "books/rate_manager.h"
#include "platform/fixed_text.h"

namespace {

CThostFtdcInstrumentMarginRateField margin(const char* id, char hedge, double a, double b, double c, double d) {
  CThostFtdcInstrumentMarginRateField r{};
  platform::copyText(r.InstrumentID, id);
  r.HedgeFlag = hedge;
  r.LongMarginRatioByMoney = a;
  r.LongMarginRatioByVolume = b;
  r.ShortMarginRatioByMoney = c;
  r.ShortMarginRatioByVolume = d;
  return r;
}

TEST(RateStore, ChangeIsJudgedOnSixDecimalsAndTheAnswerIsKeptEitherWay) {
  RateManager store;
  const std::string file = "[8001]\r\nrb18051=0.080000|0|0.080000|1.000000\r\n";
  store.loadRateText(file.data(), file.size());

  // The first answer of the run reports a change, so sides booked from the
  // file's rates are margined again.
  CThostFtdcInstrumentMarginRateField same = margin("rb1805", '1', 0.08, 0, 0.08, 1);
  CThostFtdcInstrumentMarginRateField changed{};
  // The ratios equal the file's, yet the call returns true and hands the stored record back
  // through the third argument.
  EXPECT_TRUE(store.setMarginRate("8001", &same, &changed));
  EXPECT_EQ(changed.LongMarginRatioByMoney, 0.08);

  // Equal once printed with six decimals: no change, but stored as answered.
  CThostFtdcInstrumentMarginRateField rounded = margin("rb1805", '1', 0.0800000004, 0, 0.08, 1);
  // IsRelative is not one of the compared ratios: a new value does not count as a change but is
  // still stored.
  rounded.IsRelative = 7;
  EXPECT_FALSE(store.setMarginRate("8001", &rounded));
  CThostFtdcInstrumentMarginRateField got{};
  ASSERT_TRUE(store.getMarginRate("8001", "rb1805", '1', &got));
  // The comparison is exact on purpose. 0.0800000004 prints as 0.080000, but rounding is used only
  // to judge the change, not to store the value.
  EXPECT_EQ(got.LongMarginRatioByMoney, 0.0800000004);
  EXPECT_EQ(got.IsRelative, 7);

  // The fourth ratio up by 1e-6.
  CThostFtdcInstrumentMarginRateField fourth = margin("rb1805", '1', 0.08, 0, 0.08, 1.000001);
  // 1.000001 differs from 1.000000 in the sixth decimal, the smallest step that counts as a
  // change.
  EXPECT_TRUE(store.setMarginRate("8001", &fourth, &changed));
  EXPECT_EQ(changed.ShortMarginRatioByVolume, 1.000001);
}

TEST(RateStore, CommissionChangeOnAnyOfItsSixRatios) {
  RateManager store;
  CThostFtdcInstrumentCommissionRateField c{};
  platform::copyText(c.InstrumentID, "cu1805");
  c.OpenRatioByMoney = 0.00005;
  EXPECT_TRUE(store.setCommissionRate("8001", &c));
  // The first call found nothing stored and so reported a change; the same record again does not.
  EXPECT_FALSE(store.setCommissionRate("8001", &c));
  c.CloseTodayRatioByVolume = 0.5;
  CThostFtdcInstrumentCommissionRateField stored{};
  EXPECT_TRUE(store.setCommissionRate("8001", &c, &stored));
  EXPECT_EQ(stored.CloseTodayRatioByVolume, 0.5);
  // A commission lives under the plain InstrumentID, apart from the margins.
  CThostFtdcInstrumentMarginRateField m{};
  // A margin for this id would sit under "cu18051", so the stored commission must not be found as
  // one.
  EXPECT_FALSE(store.getMarginRate("8001", "cu1805", '1', &m));
  EXPECT_TRUE(store.getCommissionRate("8001", "cu1805", &stored));
}

TEST(RateStore, MissingArgumentsStoreAndFindNothing) {
  RateManager store;
  CThostFtdcInstrumentMarginRateField noId = margin("", '1', 0.1, 0, 0.1, 0);
  CThostFtdcInstrumentMarginRateField ok = margin("rb1805", '1', 0.1, 0, 0.1, 0);
  EXPECT_FALSE(store.setMarginRate("8001", &noId));
  EXPECT_FALSE(store.setMarginRate(nullptr, &ok));
  EXPECT_FALSE(store.setMarginRate("", &ok));
  EXPECT_FALSE(store.setMarginRate("8001", nullptr));
  EXPECT_FALSE(store.setCommissionRate("8001", nullptr));
  // Not even an empty section is left behind by the refused calls.
  EXPECT_EQ(store.rateFileText(), "");

  ASSERT_TRUE(store.setMarginRate("8001", &ok));
  CThostFtdcInstrumentMarginRateField out{};
  EXPECT_FALSE(store.getMarginRate("8002", "rb1805", '1', &out));
  // The hedge flag is part of the key, so a margin stored for '1' does not answer for '2'.
  EXPECT_FALSE(store.getMarginRate("8001", "rb1805", '2', &out));
  EXPECT_FALSE(store.getMarginRate("8001", nullptr, '1', &out));
  // A null output is refused even though the rate exists, so a false result does not prove that
  // the rate is missing.
  EXPECT_FALSE(store.getMarginRate("8001", "rb1805", '1', nullptr));
  EXPECT_TRUE(store.getMarginRate("8001", "rb1805", '1', &out));
}

TEST(RateStore, AnswerTextThatFillsItsFieldIsReadByWidth) {
  RateManager store;
  CThostFtdcInstrumentMarginRateField full = margin("", '1', 0.1, 0, 0.1, 0);
  // Every byte of the field is used, so code that looks for a terminator would run on into the
  // next field. Reading stops at the field's width.
  std::memset(full.InstrumentID, 'x', sizeof full.InstrumentID);  // no terminator
  EXPECT_TRUE(store.setMarginRate("8001", &full));
  CThostFtdcInstrumentMarginRateField out{};
  // The lookup passes an ordinary terminated string of 31 characters and must arrive at the same
  // key as the unterminated field.
  EXPECT_TRUE(store.getMarginRate("8001", std::string(31, 'x').c_str(), '1', &out));
}

}  // namespace
