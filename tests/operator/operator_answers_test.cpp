// The operator extension's answers as the host sees them: codes 1536 to
// 1555 with their records and errors on the operator session, sub-account
// password resets, and sub-account fund records in those accounts' books.
#include "book_invariants.h"
#include "books/host_message_code.h"
#include "books/trade_calculate.h"
#include "gateway/dealbridge_api.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "operator_fixture.h"
#include "platform/fixed_text.h"

namespace callbacktest {
namespace {

class OperatorAnswers : public OperatorTest {
 public:
  void SetUp() override {
    OperatorTest::SetUp();
    ASSERT_EQ(loginOperator(), 0);
    clearMessages();
  }
  // An untyped answer record: its bytes count up from `seed`.
  static std::vector<unsigned char> answerRecord(unsigned char seed) {
    std::vector<unsigned char> r(kOperatorAnswerBytes);
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<unsigned char>(seed + i);
    return r;
  }
  FundRecord fund(const char* userId = kUser) {
    std::lock_guard<std::mutex> lock(book(userId).fundMutex);
    return book(userId).fundBook.fund;
  }
};

TEST_F(OperatorAnswers, StandardAnswersBecomeTheirCodesWithRecordErrorAndLastFlag) {
  const struct {
    int slot;
    int code;
  } table[] = {{2, 1551}, {3, 1538}, {4, 1539}, {5, 1546}, {6, 1540}, {7, 1553}, {9, 1544},
               {10, 1545}, {11, 1547}, {12, 1548}, {16, 1554}, {17, 1555}};
  const CThostFtdcRspInfoField refused = error(12, "no right");
  const CThostFtdcRspInfoField fine = error(0, "ignored");
  for (const auto& row : table) {
    SCOPED_TRACE(row.code);
    clearMessages();
    const std::vector<unsigned char> record = answerRecord(static_cast<unsigned char>(row.slot));
    answer(row.slot, record.data(), static_cast<int>(record.size()), &fine, 5, false);
    answer(row.slot, record.data(), static_cast<int>(record.size()), &refused, 6, true);
    answer(row.slot, nullptr, 0, nullptr, 7, true);
    const std::vector<Message> got = messages();
    ASSERT_EQ(got.size(), 3u);
    for (const Message& m : got) {
      EXPECT_EQ(m.code, row.code);
      EXPECT_EQ(m.userId, "");  // the operator session has no account
    }
    EXPECT_EQ(got[0].payload, record);
    EXPECT_EQ(got[0].errorId, 0);
    EXPECT_EQ(got[0].errorMsg, "");  // an ErrorID of 0 copies nothing
    EXPECT_FALSE(got[0].isLast);
    EXPECT_EQ(got[1].payload, record);
    EXPECT_EQ(got[1].errorId, 12);
    EXPECT_EQ(got[1].errorMsg, "no right");
    EXPECT_TRUE(got[1].isLast);
    EXPECT_EQ(got[2].data, 0);
  }
}

TEST_F(OperatorAnswers, TheLoginAnswerIsKeptAndTheAccountAnswerShownFromByte68) {
  OperatorLoginRecord login{};
  for (std::size_t i = 0; i < sizeof login.data; ++i) login.data[i] = static_cast<char>(i + 1);
  answer(0, &login, sizeof login, nullptr, 0, true);
  answer(0, nullptr, 0, nullptr, 0, true);
  const CThostFtdcRspInfoField failed = error(3, "operator refused");
  answer(1, nullptr, 0, &failed, 4, false);

  OperatorAccountRecord account{};
  for (std::size_t i = 0; i < sizeof account.data; ++i) account.data[i] = static_cast<char>(200 - i);
  answer(8, &account, sizeof account, nullptr, 0, true, 0x01020304);

  const std::vector<Message> got = messages();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].code, MSG_OPERATOR_LOGIN);
  EXPECT_EQ(got[0].payload, std::vector<unsigned char>(login.data, login.data + sizeof login.data));
  EXPECT_EQ(got[1].code, MSG_OPERATOR_LOGIN);
  EXPECT_EQ(got[1].data, 0);
  EXPECT_EQ(got[2].code, 1537);
  EXPECT_EQ(got[2].data, 0);
  EXPECT_EQ(got[2].errorId, 3);
  EXPECT_FALSE(got[2].isLast);
  EXPECT_EQ(got[3].code, 1543);
  std::vector<unsigned char> shown(account.data + 68, account.data + sizeof account.data);
  const std::int32_t value = 0x01020304;
  const unsigned char* v = reinterpret_cast<const unsigned char*>(&value);
  shown.insert(shown.end(), v, v + sizeof value);
  EXPECT_EQ(got[3].payload, shown);
  for (int never : {1541, 1542, 1550, 1552}) EXPECT_TRUE(messages(never).empty());
}

class SubAccountAnswers : public OperatorAnswers {
 public:
  void SetUp() override {
    OperatorAnswers::SetUp();
    ASSERT_NO_FATAL_FAILURE(loginAndRunChain());
    clearMessages();
    control.qbsub_clear_requests();
  }
  CThostFtdcUserPasswordUpdateField reset(const char* userId, const char* newPassword) {
    CThostFtdcUserPasswordUpdateField r{};
    platform::copyText(r.BrokerID, "9999");
    platform::fillField(r.UserID, userId);
    platform::copyText(r.OldPassword, "pw-secret");
    platform::fillField(r.NewPassword, newPassword);
    return r;
  }
  // The password the account's next login sends.
  std::string reloginPassword() {
    control.qbsub_clear_requests();
    control.qbsub_disconnect(QBSUB_SIDE_TRADER, kUser, 0x1001);
    control.qbsub_reconnect(QBSUB_SIDE_TRADER, kUser);
    settle();
    QbSubRequestRecord r{};
    if (control.qbsub_find_request(QBSUB_REQ_USER_LOGIN, 0, &r) < 0) return "(no login)";
    CThostFtdcReqUserLoginField login{};
    std::memcpy(&login, r.record, sizeof login);
    return login.Password;
  }
};

TEST_F(SubAccountAnswers, APasswordResetIsAdoptedOnlyWhenItSucceeded) {
  CThostFtdcUserPasswordUpdateField refusedReset = reset(kUser, "not-taken");
  const CThostFtdcRspInfoField refused = error(7, "reset refused");
  answer(13, &refusedReset, sizeof refusedReset, &refused, 1, true);
  EXPECT_EQ(session()->loginPasswordText(), "pw-secret");
  EXPECT_EQ(reloginPassword(), "pw-secret");

  CThostFtdcUserPasswordUpdateField done = reset(kUser, "fresh-pw");
  answer(13, &done, sizeof done, nullptr, 2, true);
  EXPECT_EQ(session()->loginPasswordText(), "fresh-pw");
  EXPECT_EQ(reloginPassword(), "fresh-pw");

  const std::vector<Message> shown = messages(MSG_SUB_ACCOUNT_PASSWORD_RESET);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].errorId, 7);
  EXPECT_EQ(shown[0].userId, "");
  EXPECT_EQ(shown[1].errorId, 0);
  EXPECT_EQ(shown[1].as<CThostFtdcUserPasswordUpdateField>().NewPassword, std::string("fresh-pw"));
  // Passwords never reach the daily log.
  EXPECT_EQ(logText().find("fresh-pw"), std::string::npos);
  EXPECT_EQ(logText().find("pw-secret"), std::string::npos);
}

TEST_F(SubAccountAnswers, AFullWidthNewPasswordKeepsItsTerminator) {
  const std::string full(41, 'k');  // fills NewPassword, no terminator
  CThostFtdcUserPasswordUpdateField r = reset(kUser, full.c_str());
  answer(13, &r, sizeof r, nullptr, 1, true);
  EXPECT_EQ(session()->loginPasswordText(), std::string(40, 'k'));
}

TEST_F(SubAccountAnswers, AResetForNoSessionChangesNoAccount) {
  CThostFtdcUserPasswordUpdateField r = reset("9999999", "fresh-pw");
  answer(13, &r, sizeof r, nullptr, 1, true);
  answer(13, nullptr, 0, nullptr, 2, true);
  EXPECT_EQ(session()->loginPasswordText(), "pw-secret");
  EXPECT_EQ(messages(MSG_SUB_ACCOUNT_PASSWORD_RESET).size(), 2u);
}

TEST_F(SubAccountAnswers, FundRecordsSetAndAdjustTheSubAccountsExtensionAmount) {
  const FundRecord before = fund();
  ExtFundRecord amount{};
  platform::copyText(amount.UserID, kUser);
  amount.amount = 1000.0;
  std::memset(amount.head, 'h', sizeof amount.head);  // passed on unread
  answer(14, &amount, sizeof amount);
  EXPECT_DOUBLE_EQ(fund().ExtFundAmount, 1000.0);
  ASSERT_EQ(messages(MSG_TRADING_ACCOUNT).size(), 1u);
  EXPECT_DOUBLE_EQ(messages(MSG_TRADING_ACCOUNT)[0].as<FundRecord>().ExtFundAmount, 1000.0);
  EXPECT_EQ(messages(MSG_TRADING_ACCOUNT)[0].userId, kUser);

  ExtFundAdjustRecord adjust{};
  platform::copyText(adjust.UserID, kUser);
  adjust.amount = 250.5;
  for (char sign : {'1', '0', '1', 'x'}) {
    adjust.sign = sign;
    answer(15, &adjust, sizeof adjust);
  }
  EXPECT_DOUBLE_EQ(fund().ExtFundAmount, 1000.0);
  adjust.sign = '1';
  answer(15, &adjust, sizeof adjust);
  EXPECT_DOUBLE_EQ(fund().ExtFundAmount, 749.5);
  EXPECT_EQ(messages(MSG_TRADING_ACCOUNT).size(), 1u);  // adjustments post nothing
  // The account's own money is not touched.
  EXPECT_DOUBLE_EQ(fund().account.Available, before.account.Available);
  EXPECT_DOUBLE_EQ(fund().account.Balance, before.account.Balance);
  EXPECT_TRUE(qbtest::fundMatchesPositions(book()));
}

TEST_F(SubAccountAnswers, FundRecordsForNoSessionAreDropped) {
  ExtFundRecord amount{};
  platform::copyText(amount.UserID, "7777");
  amount.amount = 5.0;
  ExtFundAdjustRecord adjust{};
  platform::fillField(adjust.UserID, "ABCDEFGHIJKLMNOP");  // fills the field
  adjust.amount = 5.0;
  answer(14, &amount, sizeof amount);
  answer(15, &adjust, sizeof adjust);
  answer(14, nullptr, 0);
  answer(15, nullptr, 0);
  EXPECT_EQ(book().queuedEvents(), 0u);
  EXPECT_DOUBLE_EQ(fund().ExtFundAmount, 0.0);
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace callbacktest
