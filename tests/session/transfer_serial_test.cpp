#include "ctp/bank_fields.h"
#include "books/host_message_code.h"
#include "session_fixture.h"

namespace sessiontest {
namespace {

// A ready session answers the transfer-serial query from its book and
// sends nothing to the front.
TEST_F(SessionTest, ReadySessionReplaysTheBooksTransferSerials) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  runChain(s, api);
  ASSERT_TRUE(s.isReady());
  {
    std::lock_guard<std::mutex> lock(s.book.transferSerialsMutex);
    for (int serial : {11, 12}) {
      auto* record = new CThostFtdcTransferSerialField();
      record->FutureSerial = serial;
      s.book.transferSerials[std::to_string(serial)] = record;
    }
  }
  clearMessages();
  const std::size_t before = api.sent().size();
  EXPECT_EQ(s.ReqQryTransferSerial("8001", "1"), 0);
  EXPECT_EQ(api.sent().size(), before);
  const std::vector<Message> list = messages();
  ASSERT_EQ(list.size(), 3u);
  for (const Message& m : list) EXPECT_EQ(m.code, MSG_TRANSFER_SERIAL);
  EXPECT_NE(list[0].data, 0);
  EXPECT_FALSE(list[0].isLast);
  EXPECT_FALSE(list[1].isLast);
  EXPECT_EQ(list[2].data, 0);
  EXPECT_TRUE(list[2].isLast);
  EXPECT_EQ(list[0].userId, "8001");
}

}  // namespace
}  // namespace sessiontest
