#pragma once
#include <cstdint>
#include <string>
#include <thread>

#include "platform/socket.h"

// A one-shot message server on the loopback interface, the peer velgate
// speaks to: it accepts one client, sends it one framed message and waits,
// bounded, for the client to hang up.
class LoopbackMessageServer {
 public:
  static constexpr int32_t kMessageType = 0x1001;

  explicit LoopbackMessageServer(std::string payload) : payload_(std::move(payload)) {}
  ~LoopbackMessageServer();
  LoopbackMessageServer(const LoopbackMessageServer&) = delete;
  LoopbackMessageServer& operator=(const LoopbackMessageServer&) = delete;

  // Listens on 127.0.0.1 at a port the system picks; false with `error` set.
  bool start(std::string& error);
  uint16_t port() const { return port_; }
  // Waits for the serving thread (bounded by its own waits).
  void stop();

 private:
  void serve();
  std::string payload_;
  platform::SocketHandle listener_ = platform::kInvalidSocket;
  uint16_t port_ = 0;
  std::thread thread_;
};

// The 31-byte header and the payload, little-endian as the server speaks it.
std::string frameMessage(int32_t type, const std::string& payload, int64_t time);
