#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "serverlink/dto_transfer.h"
#include "serverlink/tcp_data_transfer_object.h"
#include "serverlink/tcp_user_callback.h"
#include "vtable_slot.h"

using QBLib::CQBTcpDataTransferObject;
using velgate::TransferStep;

namespace {

class FixedDto : public CQBTcpDataTransferObject {
 public:
  explicit FixedDto(int bytes) : store_(static_cast<size_t>(bytes)) {
    begin = end = store_.data();
    capacity = bytes;
  }
  FixedDto(const std::string& text) : FixedDto(static_cast<int>(text.size())) {
    text.copy(begin, text.size());
    end = begin + text.size();
  }
  std::string text() { return std::string(head(), static_cast<size_t>(size())); }

 private:
  std::vector<char> store_;
};

}  // namespace

TEST(TransferObject, VirtualSlotsInInterfaceOrder) {
  using D = CQBTcpDataTransferObject;
  EXPECT_EQ(vtableSlot(&D::head), 2);
  EXPECT_EQ(vtableSlot(&D::tail), 3);
  EXPECT_EQ(vtableSlot(&D::appended), 4);
  EXPECT_EQ(vtableSlot(&D::consumed), 5);
  EXPECT_EQ(vtableSlot(&D::size), 6);
  EXPECT_EQ(vtableSlot(&D::wanted), 7);
  EXPECT_EQ(vtableSlot(&D::isReadDone), 8);
  EXPECT_EQ(vtableSlot(&D::isWriteDone), 9);
  EXPECT_EQ(vtableSlot(&D::reset), 10);
  using C = QBLib::IQBTcpUserCallback;
  EXPECT_EQ(vtableSlot(&C::onConnect), 2);
  EXPECT_EQ(vtableSlot(&C::onRead), 3);
  EXPECT_EQ(vtableSlot(&C::onWrite), 4);
  EXPECT_EQ(vtableSlot(&C::onDisconnect), 5);
  EXPECT_EQ(vtableSlot(&C::onTimeOut), 6);
}

TEST(TransferObject, AppendConsumeAndReset) {
  FixedDto d(8);
  EXPECT_EQ(d.head(), d.tail());
  EXPECT_EQ(d.wanted(), 8);
  EXPECT_TRUE(d.isWriteDone());
  EXPECT_FALSE(d.isReadDone());
  EXPECT_FALSE(d.appended(9));
  EXPECT_FALSE(d.appended(-1));
  d.tail()[0] = 'a';
  d.tail()[1] = 'b';
  d.tail()[2] = 'c';
  ASSERT_TRUE(d.appended(3));
  EXPECT_EQ(d.size(), 3);
  EXPECT_EQ(d.wanted(), 5);
  EXPECT_FALSE(d.consumed(4));
  ASSERT_TRUE(d.consumed(1));
  EXPECT_EQ(d.text(), "bc");  // the rest moved down to begin
  ASSERT_TRUE(d.appended(6));
  EXPECT_TRUE(d.isReadDone());
  d.reset();
  EXPECT_EQ(d.size(), 0);
  EXPECT_TRUE(d.isWriteDone());
}

TEST(TransferObject, SendContinuesUntilWritten) {
  FixedDto d(std::string("heartbeat"));
  std::string wire;
  auto threeAtATime = [&](const char* p, int n) {
    const int k = n < 3 ? n : 3;
    wire.append(p, static_cast<size_t>(k));
    return k;
  };
  int moved = 0;
  EXPECT_EQ(velgate::sendOnce(d, threeAtATime, moved), TransferStep::Partial);
  EXPECT_EQ(moved, 3);
  EXPECT_EQ(velgate::sendOnce(d, threeAtATime, moved), TransferStep::Partial);
  EXPECT_EQ(velgate::sendOnce(d, threeAtATime, moved), TransferStep::Done);
  EXPECT_EQ(wire, "heartbeat");
}

TEST(TransferObject, EmptySendIsDoneWithoutACall) {
  FixedDto d(0);
  int calls = 0, moved = 0;
  EXPECT_EQ(velgate::sendOnce(d, [&](const char*, int) { return ++calls; }, moved), TransferStep::Done);
  EXPECT_EQ(calls, 0);
}

// A DTO that counts itself written after any one send still gets that send.
class OneSendDto : public FixedDto {
 public:
  using FixedDto::FixedDto;
  bool isWriteDone() override { return true; }
};

TEST(TransferObject, DoneRuleIsAskedAfterTheSend) {
  OneSendDto d(std::string("abc"));
  std::string wire;
  int moved = 0;
  auto all = [&](const char* p, int n) {
    wire.append(p, static_cast<size_t>(n));
    return n;
  };
  EXPECT_EQ(velgate::sendOnce(d, all, moved), TransferStep::Done);
  EXPECT_EQ(wire, "abc");
  EXPECT_EQ(moved, 3);
}

TEST(TransferObject, SendAndReceiveFailures) {
  struct Case {
    const char* name;
    int result;
  } cases[] = {{"peer closed", 0}, {"error", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixedDto out(std::string("x"));
    FixedDto in(4);
    int moved = 0;
    EXPECT_EQ(velgate::sendOnce(out, [&](const char*, int) { return c.result; }, moved), TransferStep::Failed);
    EXPECT_EQ(velgate::receiveOnce(in, [&](char*, int) { return c.result; }, moved), TransferStep::Failed);
    EXPECT_EQ(out.size(), 1);
    EXPECT_EQ(in.size(), 0);
  }
}

// A DTO that asks for more than it can hold is never given more than its room.
class GreedyDto : public FixedDto {
 public:
  GreedyDto() : FixedDto(4) {}
  int wanted() override { return 100; }
};

TEST(TransferObject, ReceiveAsksNoMoreThanTheFreeSpace) {
  GreedyDto d;
  int asked = -1, moved = 0;
  auto recv = [&](char* p, int n) {
    asked = n;
    return n;
  };
  EXPECT_EQ(velgate::receiveOnce(d, recv, moved), TransferStep::Partial);
  EXPECT_EQ(asked, 4);
  // Full: nothing can be received, and recv is not called.
  asked = -1;
  EXPECT_EQ(velgate::receiveOnce(d, recv, moved), TransferStep::Failed);
  EXPECT_EQ(asked, -1);
}

TEST(TransferObject, ReceiveCompletesByTheDtoRule) {
  FixedDto d(5);
  int moved = 0;
  auto two = [](char* p, int n) { return n < 2 ? n : 2; };
  EXPECT_EQ(velgate::receiveOnce(d, two, moved), TransferStep::Partial);
  EXPECT_EQ(velgate::receiveOnce(d, two, moved), TransferStep::Partial);
  EXPECT_EQ(velgate::receiveOnce(d, two, moved), TransferStep::Done);
  EXPECT_EQ(moved, 1);
  // A peer claiming to have moved more than it was asked for is a failure.
  FixedDto e(5);
  EXPECT_EQ(velgate::receiveOnce(e, [](char*, int n) { return n + 1; }, moved), TransferStep::Failed);
  EXPECT_EQ(e.size(), 0);
}
