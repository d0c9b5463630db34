// The accounts' extension objects: their records reach the host as 1325 to
// 1327 on the account, the transfer-rate query goes through them, and an
// account's removal stops its object.
#include "books/host_message_code.h"
#include "gateway/dealbridge_api.h"
#include "operator_fixture.h"

namespace callbacktest {
namespace {

// Logs the account in and settles before both clears, so that messages still on their way from the
// login cannot land in a test's counts. What a test then finds comes from its own pushes and
// queries.
class SessionExtension : public OperatorTest {
 public:
  void SetUp() override {
    OperatorTest::SetUp();
    ASSERT_EQ(login(), 1);
    settle();
    clearMessages();
    control.qbsub_clear_requests();
  }
  // Returns the result of qbsub_ext_push but settles first, so a caller may read messages()
  // straight after it. The tests expect 0 while the account has its object and -1 once the account
  // is removed.
  int push(int slot, const void* record, int size, int value = 0, const CThostFtdcRspInfoField* rspInfo = nullptr,
           const char* userId = kUser) {
    const int r = control.qbsub_ext_push(1, userId, slot, record, size, value, rspInfo, 3, 0);
    settle();
    return r;
  }
};

TEST_F(SessionExtension, RecordsCarryTheAccountAtTheirStart) {
  // The filler byte makes each changed byte visible when the whole payload is compared.
  std::vector<unsigned char> record(kExtRecordBytes, 0xAB);
  ASSERT_EQ(push(0, record.data(), static_cast<int>(record.size())), 0);
  const CThostFtdcRspInfoField refused = error(9, "refused");
  ASSERT_EQ(push(0, record.data(), static_cast<int>(record.size()), 0, &refused), 0);  // dropped
  ASSERT_EQ(push(1, record.data(), static_cast<int>(record.size()), 0, &refused), 0);  // no error check
  const std::vector<Message> got = messages();
  // Three pushes give two messages: slot 0 without an error, and slot 1 in spite of one.
  ASSERT_EQ(got.size(), 2u);
  std::vector<unsigned char> expected = record;
  // Five bytes are the four digits and their terminator; the rest of the record must arrive as it
  // was pushed.
  std::memcpy(expected.data(), "8001", 5);
  for (const Message& m : got) {
    EXPECT_EQ(m.code, MSG_EXT_RECORD);
    EXPECT_EQ(m.payload, expected);
    EXPECT_TRUE(m.isLast);  // whatever the answer said
    EXPECT_EQ(m.userId, kUser);
    EXPECT_EQ(m.errorId, 0);
  }
}

TEST_F(SessionExtension, ResultsAndEventsBecome1326And1327) {
  const CThostFtdcRspInfoField refused = error(9, "refused");
  ASSERT_EQ(push(2, nullptr, 0, 42), 0);
  ASSERT_EQ(push(2, nullptr, 0, 0), 0);            // no value: nothing
  ASSERT_EQ(push(2, nullptr, 0, 43, &refused), 0);  // an error: nothing
  ASSERT_EQ(push(3, nullptr, 0), 0);
  const std::vector<Message> got = messages();
  // Of the four pushes, the value 42 from slot 2 and the event from slot 3 get through.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].code, MSG_EXT_RESULT);
  EXPECT_EQ(got[0].data, 42);  // the value in the data field
  EXPECT_TRUE(got[0].isLast);
  EXPECT_EQ(got[1].code, MSG_EXT_EVENT);
  EXPECT_EQ(got[1].data, 0);
  EXPECT_EQ(got[1].userId, kUser);
}

TEST_F(SessionExtension, TheTransferRateQueryGoesThroughTheAccountsObject) {
  EXPECT_EQ(ReqQryTransferRate(kUser, 7), 0);
  settle();
  QbSubRequestRecord r{};
  ASSERT_GE(control.qbsub_find_request(QBSUB_SESSION_EXT_SLOT0 + 2, 0, &r), 0);
  // The number 7 goes out as the text "7" and comes back as the data of a result message.
  EXPECT_STREQ(reinterpret_cast<const char*>(r.record), "7");
  ASSERT_EQ(messages(MSG_EXT_RESULT).size(), 1u);
  EXPECT_EQ(messages(MSG_EXT_RESULT)[0].data, 7);

  // A result set for the slot is handed to the caller unchanged. The two calls after it return -1
  // and not -4, so an unknown or null user is turned away before the slot is used.
  control.qbsub_set_ext_result(QBSUB_SESSION_EXT_SLOT0 + 2, -4);
  EXPECT_EQ(ReqQryTransferRate(kUser, 8), -4);
  EXPECT_EQ(ReqQryTransferRate("nobody", 8), -1);
  EXPECT_EQ(ReqQryTransferRate(nullptr, 8), -1);
}

TEST_F(SessionExtension, ARemovedAccountsObjectReachesNothingAndANewLoginHasItsOwn) {
  ASSERT_EQ(destroyDealbridge(kUser), 1);
  // Its object was told to call nobody.
  QbSubRequestRecord r{};
  ASSERT_GE(control.qbsub_find_request(QBSUB_SESSION_EXT_SLOT0 + 0, 0, &r), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(r.record), "");
  EXPECT_EQ(ReqQryTransferRate(kUser, 7), -1);
  std::vector<unsigned char> record(kExtRecordBytes, 1);
  // Slot 1 delivered even with an error while the account existed, so the -1 here comes from the
  // removal.
  EXPECT_EQ(push(1, record.data(), static_cast<int>(record.size())), -1);

  ASSERT_EQ(login(), 1);
  settle();
  clearMessages();
  ASSERT_EQ(push(3, nullptr, 0), 0);
  // One message and not two: the event arrives through the new object alone.
  EXPECT_EQ(messages(MSG_EXT_EVENT).size(), 1u);
  EXPECT_EQ(ReqQryTransferRate(kUser, 7), 0);
}

}  // namespace
}  // namespace callbacktest
