/*
 * Runs the real client against a loopback server on a clock that goes ten times faster, covering
 * message delivery, failed writes and the keep-alive rules. The client's events land in sink_,
 * while the server records accepted connections and frames. Both stamp with the same scaled clock,
 * so their times can be subtracted. The wait time-outs run on real time instead: 20000 ms there
 * spans 200 s of the scaled clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "com_recorder.h"
#include "loopback_server.h"
#include "serverlink/com_tcp_client.h"

using velgate::CQBComTcpClient;
using velgate::decodeComHeader;
using velgate_test::ComRecorder;
using velgate_test::LoopbackServer;

namespace {

// The keep-alive rules run on the time seam, 10 times faster than real time.
class ComTcpClientTest : public ::testing::Test {
 protected:
  ComTcpClientTest() : clock_(10, 1'800'000'000'000), scoped_(clock_) {}
  // Ends the client while the sink, the server and the scaled clock still exist.
  void TearDown() override { client_.reset(); }

  void connectToServer() {
    client_ = std::make_unique<CQBComTcpClient>(&sink_);
    client_->tcp().host("127.0.0.1", server_.port());
    client_->tcp().timeOut(15, QBLib::CQBTcpClient::ReadTimeOut);
    client_->tcp().connect(1000);
    // Both ends must report the link, since the server can accept before the client's callback has
    // run.
    ASSERT_TRUE(server_.waitForConnections(1, 5000));
    ASSERT_TRUE(sink_.waitFor("connect", 1));
  }

  platform::ScaledTime clock_;
  platform::ScopedTimeSource scoped_;
  LoopbackServer server_;
  ComRecorder sink_;
  std::unique_ptr<CQBComTcpClient> client_;
};

}  // namespace

TEST_F(ComTcpClientTest, HandsOverMessagesWithTheReceivingChannel) {
  connectToServer();
  // Two frames in one send check that the client splits the stream; their channels 77 and -5 must
  // both come out as 0.
  ASSERT_TRUE(server_.send(velgate_test::makeFrame(0x1001, "payload", 77) + velgate_test::makeFrame(0x1002, "", -5)));
  ASSERT_TRUE(sink_.waitFor("read", 2));
  const auto reads = sink_.events("read");
  EXPECT_EQ(+decodeComHeader(reads[0].header.data()).channel, 0);
  EXPECT_EQ(+decodeComHeader(reads[0].header.data()).type, 0x1001);
  EXPECT_EQ(reads[0].payload, "payload");
  EXPECT_EQ(+decodeComHeader(reads[1].header.data()).channel, 0);
  EXPECT_EQ(reads[1].payload, "<null>");
}

TEST_F(ComTcpClientTest, FailedHeartbeatReachesTheSink) {
  client_ = std::make_unique<CQBComTcpClient>(&sink_);
  client_->heartbeat();
  client_->tcp().connect(0);  // no address: the cycle fails what is pending
  ASSERT_TRUE(sink_.waitFor("write", 1));
  const auto h = decodeComHeader(sink_.events("write")[0].header.data());
  EXPECT_EQ(+h.type, 1);
  EXPECT_EQ(+h.channel, 0);
  EXPECT_EQ(sink_.events("write")[0].payload, "<null>");
}

TEST_F(ComTcpClientTest, HeartbeatAfterSixteenSecondsThenDropAfterThirtyTwo) {
  connectToServer();
  // Waits first, checks after the capture ends (a failure report would be captured too).
  testing::internal::CaptureStdout();
  const bool beat = server_.waitForFrames(1, 20000);
  const bool dropped = beat && sink_.waitFor("disconnect", 1, 20000);
  const bool back = dropped && server_.waitForConnections(2, 20000);  // reconnects by itself
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(beat && dropped && back);

  const int64_t connectedAt = server_.acceptedAtWallMs().at(0);
  const int64_t droppedAt = sink_.events("disconnect")[0].wallMs;
  const auto hb = server_.frames()[0];
  EXPECT_EQ(hb.type, 1);
  ASSERT_EQ(hb.bytes.size(), 31u);
  // The explicit size keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(hb.bytes.substr(0, 7), std::string("QBAP\x01\x00\x00", 7));
  // The bounds leave slack around 16 s and 32 s for thread scheduling, which the fast clock
  // multiplies by ten: a real delay of 100 ms counts as 1 s.
  EXPECT_GT(hb.wallMs - connectedAt, 14500);
  EXPECT_LT(hb.wallMs - connectedAt, 18000);
  EXPECT_GT(droppedAt - connectedAt, 30500);
  EXPECT_LT(droppedAt - connectedAt, 35000);
  EXPECT_EQ(sink_.events("disconnect")[0].value, 0);
  EXPECT_EQ(out, velgate::kIdleDropNotice);
}

TEST_F(ComTcpClientTest, AnsweredHeartbeatsKeepTheLink) {
  connectToServer();
  size_t answered = 0;
  // Answer every heartbeat for 50 s of virtual time.
  const int64_t until = platform::wallMs() + 50000;
  // The run outlasts the 32 s or so after which an unanswered link drops.
  while (platform::wallMs() < until) {
    if (server_.waitForFrames(answered + 1, 50)) {
      ++answered;
      ASSERT_TRUE(server_.send(velgate_test::makeFrame(1, "")));
    }
  }
  EXPECT_GE(answered, 2u);
  EXPECT_EQ(server_.connections(), 1);
  EXPECT_TRUE(sink_.events("disconnect").empty());
}
