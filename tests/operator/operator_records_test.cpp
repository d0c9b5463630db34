// The operator's requests as the extension receives them: the packed rights
// records byte by byte, the texts and request numbers of the other calls,
// the results handed back, and the refusals that never reach it.
#include <functional>

#include "books/host_message_code.h"
#include "gateway/dealbridge_api.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "operator_fixture.h"

namespace callbacktest {
namespace {

class OperatorRecords : public OperatorTest {
 public:
  void SetUp() override {
    OperatorTest::SetUp();
    ASSERT_EQ(loginOperator(), 0);
    control.qbsub_clear_requests();
  }
  // The one record the export sent on `slot`.
  std::vector<unsigned char> sent(int slot) {
    std::vector<QbSubRequestRecord> calls = hubCalls(slot);
    EXPECT_EQ(calls.size(), 1u) << "slot " << slot;
    return calls.empty() ? std::vector<unsigned char>() : recordOf(calls.back());
  }
};

const char* const kAccount = "sub01";

TEST_F(OperatorRecords, EveryRightsRecordHasItsFieldsAtTheirOffsets) {
  struct Case {
    const char* name;
    int slot;
    std::function<int()> call;
    RecordBytes expected;
  };
  const std::string text128(130, 't');  // cut at the field's 128 bytes, no terminator
  const Case cases[] = {
      {"fund", 4, [] { return ReqSetFundRight(kAccount, -7, 'a', 1234.5, 'b', 'c', 'd'); },
       RecordBytes(64).text(32, 16, kAccount).int32(48, -7).byte(52, 'a').float64(53, 1234.5).byte(61, 'b')
           .byte(62, 'c').byte(63, 'd')},
      {"volume", 6, [] { return ReqSetVolumeRight(kAccount, "rb2405", 1, 2, 3, 4, 5, 'x'); },
       RecordBytes(101).text(32, 16, kAccount).text(48, 32, "rb2405").int32(80, 1).int32(84, 2).int32(88, 3)
           .int32(92, 4).int32(96, 5).byte(100, 'x')},
      {"sub-trade", 2, [&] { return ReqSetSubTradeRight(kAccount, '1', text128.c_str(), '2'); },
       RecordBytes(178).text(32, 16, kAccount).byte(48, '1').text(49, 128, text128.c_str()).byte(177, '2')},
      {"sub-product", 8, [] { return ReqSetSubProductRight(kAccount, "cu", '1', '0'); },
       RecordBytes(82).text(32, 16, kAccount).text(48, 32, "cu").byte(80, '1').byte(81, '0')},
      {"range value", 12, [] { return ReqSetRangeValueRight(kAccount, 9, 0.25, -1.5, 'r', 1e9, 's'); },
       RecordBytes(78).text(32, 16, kAccount).int32(48, 9).float64(52, 0.25).float64(60, -1.5).byte(68, 'r')
           .float64(69, 1e9).byte(77, 's')},
      {"monitor fill trade", 22, [] { return ReqMonitorFillTrade(kAccount, "IF2403", '0', '1', '3', 3850.2, 12); },
       RecordBytes(95).text(32, 16, kAccount).text(48, 32, "IF2403").byte(80, '0').byte(81, '1').byte(82, '3')
           .float64(83, 3850.2).int32(91, 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control.qbsub_clear_requests();
    EXPECT_EQ(c.call(), 0);
    EXPECT_EQ(sent(c.slot), c.expected.bytes());
  }
}

TEST_F(OperatorRecords, TheTimeRightCopiesTenItemsAndKeepsTheCountGiven) {
  char items[12][30] = {};
  for (int i = 0; i < 12; ++i) std::snprintf(items[i], sizeof items[i], "09:%02d-10:%02d item %d", i, i, i);
  ASSERT_EQ(ReqSetTimeRight(kAccount, 5, "ab", "window", items[0], 12, 'y', "cdefgh", 'z'), 0);
  RecordBytes expected(623);
  expected.text(32, 16, kAccount).int32(48, 5).text(52, 5, "ab").text(57, 255, "window").int32(312, 12);
  for (int i = 0; i < 10; ++i) expected.text(316 + 30 * i, 30, items[i]);
  expected.byte(616, 'y').text(617, 5, "cdefgh").byte(622, 'z');
  EXPECT_EQ(sent(10), expected.bytes());

  // Three items copy three; a count of 0 or below, or no array, none.
  for (int count : {3, 0, -4}) {
    control.qbsub_clear_requests();
    ASSERT_EQ(ReqSetTimeRight(kAccount, 5, "ab", "window", items[0], count, 'y', "cd", 'z'), 0);
    const std::vector<unsigned char> r = sent(10);
    ASSERT_EQ(r.size(), 623u);
    for (int i = 0; i < 10; ++i) {
      const bool copied = i < count;
      EXPECT_EQ(r[316 + 30 * i], copied ? static_cast<unsigned char>(items[i][0]) : 0) << count << " item " << i;
    }
    std::int32_t stored = 0;
    std::memcpy(&stored, &r[312], sizeof stored);
    EXPECT_EQ(stored, count);
  }
  control.qbsub_clear_requests();
  ASSERT_EQ(ReqSetTimeRight(kAccount, 5, nullptr, nullptr, nullptr, 4, 'y', nullptr, 'z'), 0);
  EXPECT_EQ(sent(10), RecordBytes(623).text(32, 16, kAccount).int32(48, 5).int32(312, 4).byte(616, 'y')
                          .byte(622, 'z').bytes());
}

TEST_F(OperatorRecords, AnAccountTextOfSixteenFillsItsFieldWithoutTerminator) {
  const char* full = "ABCDEFGHIJKLMNOP";
  ASSERT_EQ(ReqSetFundRight(full, 1, '1', 1.0, '1', '1', '1'), 0);
  const std::vector<unsigned char> r = sent(4);
  ASSERT_EQ(r.size(), 64u);
  EXPECT_EQ(std::string(r.begin() + 32, r.begin() + 48), full);
  EXPECT_EQ(r[48], 1);  // the next field follows at once

  control.qbsub_clear_requests();
  ASSERT_EQ(ReqSetFundRight("ABCDEFGHIJKLMNOPQRS", 1, '1', 1.0, '1', '1', '1'), 0);  // cut to the field
  const std::vector<unsigned char> cut = sent(4);
  ASSERT_EQ(cut.size(), 64u);
  EXPECT_EQ(std::string(cut.begin() + 32, cut.begin() + 48), full);
}

TEST_F(OperatorRecords, SetExportsWithoutAnAccountAreRefusedBeforeTheExtension) {
  const char items[1][30] = {"x"};
  EXPECT_EQ(ReqSetFundRight(nullptr, 1, '1', 1.0, '1', '1', '1'), -1);
  EXPECT_EQ(ReqSetVolumeRight(nullptr, "rb", 1, 2, 3, 4, 5, '1'), -1);
  EXPECT_EQ(ReqSetSubTradeRight(nullptr, '1', "t", '1'), -1);
  EXPECT_EQ(ReqSetSubProductRight(nullptr, "cu", '1', '1'), -1);
  EXPECT_EQ(ReqSetTimeRight(nullptr, 1, "a", "b", items[0], 1, '1', "c", '1'), -1);
  EXPECT_EQ(ReqSetRangeValueRight(nullptr, 1, 1.0, 2.0, '1', 3.0, '1'), -1);
  EXPECT_EQ(ReqMonitorFillTrade(nullptr, "IF2403", '0', '1', '3', 1.0, 1), -1);
  EXPECT_EQ(control.qbsub_request_count(), 0);
}

TEST_F(OperatorRecords, TextCallsPassTheirArgumentsAndRequestNumbers) {
  struct Case {
    int slot;
    std::function<int()> call;
    const char* recorded;
  };
  const Case cases[] = {
      {3, [] { return ReqQrySubTradeRight("s1"); }, "s1"},
      {5, [] { return ReqQryFundRight("s2"); }, "s2"},
      {7, [] { return ReqQryVolumeRight("s3"); }, "s3"},
      {9, [] { return ReqQrySubProductRight("s4"); }, "s4"},
      {11, [] { return ReqQryTimeRight("s5"); }, "s5"},
      {13, [] { return ReqQryRangeValueRight("s6"); }, "s6"},
      {14, [] { return ReqModifyOperatorPassword(3, "op", "old-pw", "new-pw"); }, "3|op|old-pw|new-pw"},
      {15, [] { return ReqSubFundTransfer("a", "b", "c", 4, 1500.25, 6, 7); }, "a|b|c|4|1500.25|6|7"},
      {16, [] { return ReqQryMonitorRight("m1", "m2"); }, "m1|m2"},
      {17, [] { return ReqQryFundAccountList("f"); }, "f"},
      {18, [] { return ReqSubChangeOwner("o", 8, 9); }, "o|8|9"},
      {19, [] { return ReqResetSubAccountPassword("8001", "fresh"); }, "8001|fresh"},
      {20, [] { return ReqQryQBSubFund("q"); }, "q"},
      {21, [] { return ReqQryFundRiskParam("r"); }, "r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    control.qbsub_clear_requests();
    EXPECT_EQ(c.call(), 0);
    const std::vector<QbSubRequestRecord> calls = hubCalls(c.slot);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(textOf(calls[0]), c.recorded);
    EXPECT_EQ(calls[0].requestId, 0);
  }
  // The operator's passwords reach the extension only.
  EXPECT_EQ(logText().find("old-pw"), std::string::npos);
  EXPECT_EQ(logText().find("new-pw"), std::string::npos);
}

TEST_F(OperatorRecords, MonitorCallsTakeTheOperatorSessionsNextRequestNumbers) {
  ASSERT_EQ(ReqMonitorFillTrade(kAccount, "IF2403", '0', '1', '3', 1.0, 1), 0);
  ASSERT_EQ(ReqQryMonitorTemplate("t1"), 0);
  ASSERT_EQ(ReqMonitorFillTrade(kAccount, "IF2403", '0', '1', '3', 1.0, 1), 0);
  const std::vector<QbSubRequestRecord> fills = hubCalls(22);
  const std::vector<QbSubRequestRecord> templates = hubCalls(23);
  ASSERT_EQ(fills.size(), 2u);
  ASSERT_EQ(templates.size(), 1u);
  EXPECT_EQ(textOf(templates[0]), "t1");
  EXPECT_EQ(templates[0].requestId, fills[0].requestId + 1);
  EXPECT_EQ(fills[1].requestId, fills[0].requestId + 2);
}

TEST_F(OperatorRecords, MissingTextsAreRefusedBeforeTheExtension) {
  const std::vector<std::function<int()>> calls = {
      [] { return ReqQrySubTradeRight(nullptr); },
      [] { return ReqQryFundRight(nullptr); },
      [] { return ReqQryVolumeRight(nullptr); },
      [] { return ReqQrySubProductRight(nullptr); },
      [] { return ReqQryTimeRight(nullptr); },
      [] { return ReqQryRangeValueRight(nullptr); },
      [] { return ReqModifyOperatorPassword(1, "op", nullptr, "new"); },
      [] { return ReqSubFundTransfer("a", nullptr, "c", 1, 1.0, 1, 1); },
      [] { return ReqQryMonitorRight("a", nullptr); },
      [] { return ReqQryFundAccountList(nullptr); },
      [] { return ReqQryQBSubFund(nullptr); },
      [] { return ReqQryFundRiskParam(nullptr); },
      [] { return ReqSubChangeOwner(nullptr, 1, 2); },
      [] { return ReqResetSubAccountPassword(nullptr, "x"); },
      [] { return ReqQryMonitorTemplate(nullptr); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](), -1) << i;
  EXPECT_EQ(control.qbsub_request_count(), 0);
}

TEST_F(OperatorRecords, TheExtensionsResultsComeBackUnchanged) {
  control.qbsub_set_ext_result(QBSUB_HUB_SLOT0 + 4, 17);
  control.qbsub_set_ext_result(QBSUB_HUB_SLOT0 + 5, -3);
  control.qbsub_set_ext_result(QBSUB_HUB_SLOT0 + 15, 2);
  control.qbsub_set_ext_result(QBSUB_HUB_SLOT0 + 1, -9);
  EXPECT_EQ(ReqSetFundRight(kAccount, 1, '1', 1.0, '1', '1', '1'), 17);
  EXPECT_EQ(ReqQryFundRight(kAccount), -3);
  EXPECT_EQ(ReqSubFundTransfer("a", "b", "c", 1, 1.0, 1, 1), 2);
  EXPECT_EQ(LoginOperator('0', 2, 3, 4), -9);
}

}  // namespace
}  // namespace callbacktest
