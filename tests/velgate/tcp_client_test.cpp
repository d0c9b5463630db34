#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "loopback_server.h"
#include "serverlink/tcp_client.h"
#include "tcp_recorder.h"

using QBLib::CQBTcpClient;
using velgate_test::BufferDto;
using velgate_test::LoopbackServer;
using velgate_test::TcpRecorder;

std::atomic<int> BufferDto::alive{0};

namespace {

constexpr double kScale = 20;  // virtual ms per real ms

// Time runs kScale times faster; the client is made after the clock and
// gone before it.
class TcpClientTest : public ::testing::Test {
 protected:
  TcpClientTest() : clock_(kScale, 1'800'000'000'000), scoped_(clock_) {}
  void TearDown() override {
    destroyClient();
    EXPECT_EQ(BufferDto::alive.load(), 0) << "DTOs leaked";
  }
  // Hooks on the worker read client_, so it changes only once the worker is gone.
  void destroyClient() {
    if (!client_) return;
    client_->stop();
    client_->join();
    client_.reset();
  }
  CQBTcpClient& client() {
    if (!client_) client_ = std::make_unique<CQBTcpClient>(recorder_);
    return *client_;
  }
  // A port on which nobody listens.
  static uint16_t closedPort() {
    uint16_t port = 0;
    platform::SocketHandle s = platform::tcpListen("127.0.0.1", 0, &port);
    platform::socketClose(s);
    return port;
  }

  platform::ScaledTime clock_;
  platform::ScopedTimeSource scoped_;
  LoopbackServer server_;
  TcpRecorder recorder_;
  std::unique_ptr<CQBTcpClient> client_;
};

}  // namespace

TEST_F(TcpClientTest, EmptyListFailsEveryCycle) {
  client().connect(1000);
  ASSERT_TRUE(recorder_.waitFor("connect", 3));
  client().clear();
  const auto connects = recorder_.events("connect");
  for (const auto& e : connects) {
    EXPECT_EQ(e.error, -1);
    EXPECT_EQ(e.text, "");
    EXPECT_EQ(e.port, 0);
  }
  const int64_t gap = connects[2].wallMs - connects[1].wallMs;
  EXPECT_GE(gap, 900);
  EXPECT_LE(gap, 2500);
}

TEST_F(TcpClientTest, AddressesAreTriedInOrder) {
  const uint16_t dead = closedPort();
  client().host("127.0.0.1", dead);
  client().host("127.0.0.1", server_.port());
  client().connect(1000);
  ASSERT_TRUE(recorder_.waitFor("connect", 2));
  const auto connects = recorder_.events("connect");
  EXPECT_EQ(connects[0].error, -1);
  EXPECT_EQ(connects[0].port, dead);
  EXPECT_EQ(connects[1].error, 0);
  EXPECT_EQ(connects[1].text, "127.0.0.1");
  EXPECT_EQ(connects[1].port, server_.port());
  EXPECT_TRUE(client().connected());
  EXPECT_TRUE(server_.waitForConnections(1, 5000));
}

TEST_F(TcpClientTest, NamesAndBadPortsNeverConnect) {
  client().host("localhost", server_.port());
  client().host("127.0.0.1", 70000);
  client().host(nullptr, server_.port());  // ignored
  client().connect(0);                      // one cycle
  ASSERT_TRUE(recorder_.waitFor("connect", 3));
  const auto connects = recorder_.events("connect");
  EXPECT_EQ(connects[0].text, "localhost");
  EXPECT_EQ(connects[0].error, -1);
  EXPECT_EQ(connects[1].port, 70000);
  EXPECT_EQ(connects[1].error, -1);
  EXPECT_EQ(connects[2].text, "");
  clock_.sleepMs(3000);
  EXPECT_EQ(recorder_.events("connect").size(), 3u);  // no second cycle
  EXPECT_EQ(server_.connections(), 0);
}

TEST_F(TcpClientTest, FirstTransferWaitsForTheReconnectInterval) {
  client().host("127.0.0.1", server_.port());
  recorder_.onConnectedHook = [this] { client_->read(new BufferDto(5)); };
  client().connect(2000);
  ASSERT_TRUE(server_.waitForConnections(1, 5000));
  ASSERT_TRUE(server_.send("hello"));
  ASSERT_TRUE(recorder_.waitFor("read", 1));
  const auto connect = recorder_.events("connect").at(0);
  const auto read = recorder_.events("read").at(0);
  EXPECT_EQ(read.error, 0);
  EXPECT_EQ(read.text, "hello");
  EXPECT_GE(read.wallMs - connect.wallMs, 1900);
}

TEST_F(TcpClientTest, WritesInOrderAndAnEmptyOneWithoutASend) {
  client().host("127.0.0.1", server_.port());
  recorder_.onConnectedHook = [this] {
    client_->write(new BufferDto(std::string("first")));
    client_->write(new BufferDto(0));
    client_->write(new BufferDto(std::string(200000, 'z')));
  };
  client().connect(10);
  ASSERT_TRUE(recorder_.waitFor("write", 3));
  for (const auto& e : recorder_.events("write")) EXPECT_EQ(e.error, 0);
  const size_t expected = 5 + 200000;
  EXPECT_TRUE(server_.waitForBytes(expected, 10000));
  EXPECT_EQ(server_.bytesReceived(), expected);
}

TEST_F(TcpClientTest, CloseDisconnectsWithoutReconnecting) {
  client().host("127.0.0.1", server_.port());
  recorder_.onConnectedHook = [this] { client_->read(new BufferDto(8)); };
  client().connect(100);
  ASSERT_TRUE(recorder_.waitFor("connect", 1));
  ASSERT_TRUE(client().connected());
  client().close();
  ASSERT_TRUE(recorder_.waitFor("disconnect", 1));
  EXPECT_EQ(recorder_.events("disconnect")[0].error, -1);
  // The pending read comes back failed.
  ASSERT_TRUE(recorder_.waitFor("read", 1));
  EXPECT_EQ(recorder_.events("read")[0].error, -1);
  EXPECT_TRUE(server_.waitForClientsGone(1, 5000));
  clock_.sleepMs(3000);
  EXPECT_EQ(server_.connections(), 1);
  EXPECT_FALSE(client().connected());
}

TEST_F(TcpClientTest, PeerCloseFailsPendingAndReconnects) {
  client().host("127.0.0.1", server_.port());
  recorder_.onConnectedHook = [this] {
    client_->read(new BufferDto(8));
    client_->write(new BufferDto(std::string("w")));  // sent at once
  };
  client().connect(500);
  ASSERT_TRUE(recorder_.waitFor("write", 1));
  client().write(new BufferDto(std::string("stays")));
  server_.closeClient();
  ASSERT_TRUE(recorder_.waitFor("disconnect", 1));
  ASSERT_TRUE(server_.waitForConnections(2, 10000));
  const auto reads = recorder_.events("read");
  ASSERT_GE(reads.size(), 1u);
  EXPECT_EQ(reads[0].error, -1);
}

TEST_F(TcpClientTest, InactivityClockCountsOnlyReceivedBytes) {
  client().host("127.0.0.1", server_.port());
  client().timeOut(15, CQBTcpClient::ReadTimeOut);
  // Sending on every time-out must not postpone the next one.
  recorder_.onTimeOutHook = [this] { client_->write(new BufferDto(std::string("beat"))); };
  client().connect(1000);
  ASSERT_TRUE(recorder_.waitFor("timeout", 2, 20000));
  const int64_t connectedAt = recorder_.events("connect").at(0).wallMs;
  const auto t = recorder_.events("timeout");
  EXPECT_GT(t[0].wallMs - connectedAt, 15000 - 1000);  // whole seconds: 15 s < idle <= 17 s
  EXPECT_LT(t[0].wallMs - connectedAt, 19000);
  EXPECT_GT(t[1].wallMs - t[0].wallMs, 15000 - 1000);
  EXPECT_LT(t[1].wallMs - t[0].wallMs, 19000);
  EXPECT_GE(recorder_.events("write").size(), 1u);
}

TEST_F(TcpClientTest, InactivityClockRefreshedOnlyByTheTrafficOfItsType) {
  struct Case {
    int type;
    bool timesOut;  // with a byte received every 2 s for 24 s
  } cases[] = {{CQBTcpClient::ReadTimeOut, false},
               {CQBTcpClient::ReadWriteTimeOut, false},
               {CQBTcpClient::WriteTimeOut, true},
               {3, true}};  // no known type: nothing refreshes the clock
  int accepted = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TcpRecorder recorder;
    CQBTcpClient client(recorder);
    client.host("127.0.0.1", server_.port());
    client.timeOut(15, static_cast<CQBTcpClient::TimeOutType>(c.type));
    client.connect(10);
    ASSERT_TRUE(recorder.waitFor("connect", 1));
    ASSERT_TRUE(server_.waitForConnections(++accepted, 5000));
    for (int i = 0; i < 12; ++i) client.read(new BufferDto(1));
    for (int i = 0; i < 12; ++i) {
      clock_.sleepMs(2000);
      ASSERT_TRUE(server_.send("x"));
    }
    EXPECT_EQ(!recorder.events("timeout").empty(), c.timesOut);
    client.stop();
    client.join();
  }
}

TEST_F(TcpClientTest, ConnectCycleFailsOnePendingDtoOfEachKind) {
  client().read(new BufferDto(4));
  client().read(new BufferDto(4));
  client().write(new BufferDto(std::string("a")));
  client().connect(0);
  ASSERT_TRUE(recorder_.waitFor("connect", 1));
  ASSERT_EQ(recorder_.events("read").size(), 1u);
  EXPECT_EQ(recorder_.events("read")[0].error, -1);
  ASSERT_EQ(recorder_.events("write").size(), 1u);
  EXPECT_EQ(recorder_.events("write")[0].text, "a");
}

TEST_F(TcpClientTest, QueuedAndCurrentDtosAreFreedAtDestruction) {
  client().read(new BufferDto(4));
  client().read(new BufferDto(4));
  client().write(new BufferDto(std::string("a")));
  client().write(new BufferDto(std::string("b")));
  destroyClient();
  EXPECT_EQ(BufferDto::alive.load(), 0);

  client().host("127.0.0.1", server_.port());
  recorder_.onConnectedHook = [this] {
    client_->read(new BufferDto(64));  // becomes the current read
    client_->read(new BufferDto(64));
  };
  client().connect(10);
  ASSERT_TRUE(server_.waitForConnections(1, 5000));
  ASSERT_TRUE(server_.send("part"));
  clock_.sleepMs(500);
  destroyClient();
}

TEST_F(TcpClientTest, CloseAndConnectFromAnotherThread) {
  client().host("127.0.0.1", server_.port());
  client().connect(10);
  std::thread host([this] {
    for (int i = 0; i < 100; ++i) {
      client_->read(new BufferDto(16));
      client_->close();
      std::this_thread::yield();
      client_->connect(10);
    }
  });
  host.join();
  // The last call was a connect: the link ends up established.
  for (int i = 0; i < 1000 && !client_->connected(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(client_->connected());
  destroyClient();
  const auto connects = recorder_.events("connect");
  const auto disconnects = recorder_.events("disconnect");
  size_t ok = 0;
  for (const auto& e : connects) ok += e.error == 0;
  // Every link that came up went down once (the last one maybe by destruction).
  EXPECT_GE(ok, disconnects.size());
  EXPECT_LE(ok, disconnects.size() + 1);
}
