/*
 * Takes the TCP helpers through a loopback connection: listen, accept, wait, send, receive, shut
 * down and close. A wait gives 1 when ready, 0 on time-out and -1 for an invalid handle. A receive
 * gives 0 once the peer has shut down.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "platform/socket.h"

using namespace platform;

TEST(Socket, DottedAddressesOnly) {
  uint32_t a = 0;
  EXPECT_TRUE(parseDottedAddress("127.0.0.1", a));
  EXPECT_FALSE(parseDottedAddress("localhost", a));
  EXPECT_FALSE(parseDottedAddress("", a));
  EXPECT_FALSE(parseDottedAddress(nullptr, a));
  // A host name is refused here as well, so callers must pass a dotted address.
  EXPECT_EQ(tcpConnect("localhost", 80), kInvalidSocket);
}

TEST(Socket, LoopbackRoundTripWithTimeouts) {
  uint16_t port = 0;
  // Port 0 lets the system pick a free port, which comes back in `port`.
  SocketHandle listener = tcpListen("127.0.0.1", 0, &port);
  ASSERT_NE(listener, kInvalidSocket);
  ASSERT_NE(port, 0);
  EXPECT_EQ(tcpAccept(listener, 20), kInvalidSocket);  // nobody is connecting

  SocketHandle client = tcpConnect("127.0.0.1", port);
  ASSERT_NE(client, kInvalidSocket);
  SocketHandle server = tcpAccept(listener, 2000);
  ASSERT_NE(server, kInvalidSocket);

  EXPECT_EQ(socketWaitReadable(client, 20), 0);  // time-out, nothing sent yet
  EXPECT_EQ(socketWaitWritable(client, 1000), 1);
  ASSERT_EQ(socketSend(client, "QBAP", 4), 4);
  ASSERT_EQ(socketWaitReadable(server, 2000), 1);
  char buf[16] = {};
  ASSERT_EQ(socketRecv(server, buf, sizeof buf), 4);
  EXPECT_EQ(std::memcmp(buf, "QBAP", 4), 0);
  // A result of 0 means that the peer closed, so a zero-size receive has to fail instead of
  // looking like a close.
  EXPECT_EQ(socketRecv(server, buf, 0), -1);  // no zero-size receive

  // A shutdown from the peer reads as a close.
  socketShutdown(server);
  ASSERT_EQ(socketWaitReadable(client, 2000), 1);
  EXPECT_EQ(socketRecv(client, buf, sizeof buf), 0);
  // Sending into the dead link fails without killing the process.
  for (int i = 0; i < 50 && socketSend(client, "x", 1) > 0; ++i) std::this_thread::yield();

  socketClose(server);
  socketClose(client);
  socketClose(listener);
}

TEST(Socket, RefusedConnectAndInvalidHandles) {
  uint16_t port = 0;
  SocketHandle listener = tcpListen("127.0.0.1", 0, &port);
  ASSERT_NE(listener, kInvalidSocket);
  // Listening first yields a port number that was free a moment ago, so the connect below should
  // be refused.
  socketClose(listener);  // nobody listens on `port` now
  EXPECT_EQ(tcpConnect("127.0.0.1", port), kInvalidSocket);
  char b;
  EXPECT_EQ(socketSend(kInvalidSocket, &b, 1), -1);
  EXPECT_EQ(socketRecv(kInvalidSocket, &b, 1), -1);
  EXPECT_EQ(socketWaitReadable(kInvalidSocket, 0), -1);
  socketShutdown(kInvalidSocket);
  socketClose(kInvalidSocket);
}
