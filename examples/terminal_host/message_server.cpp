#include "message_server.h"

#include <chrono>

namespace {

constexpr int kAcceptWaitMs = 5000;
constexpr int kHangUpWaitMs = 5000;

void putLe(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool sendAll(platform::SocketHandle s, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    int n = platform::socketSend(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string frameMessage(int32_t type, const std::string& payload, int64_t time) {
  std::string frame = "QBAP";                                   // 0 magic
  putLe(frame, 1, 1);                                           // 4 marker
  putLe(frame, 0, 2);                                           // 5 reserved
  putLe(frame, static_cast<uint32_t>(type), 4);                 // 7 type
  putLe(frame, static_cast<uint32_t>(-1), 4);                   // 11 channel
  putLe(frame, static_cast<uint32_t>(-1), 4);                   // 15 reference
  putLe(frame, static_cast<uint32_t>(payload.size()), 4);       // 19 length
  putLe(frame, static_cast<uint64_t>(time), 8);                 // 23 time
  return frame + payload;                                       // 31 payload
}

LoopbackMessageServer::~LoopbackMessageServer() { stop(); }

bool LoopbackMessageServer::start(std::string& error) {
  if (!platform::socketStartup()) {
    error = "the socket layer did not start";
    return false;
  }
  listener_ = platform::tcpListen("127.0.0.1", 0, &port_, 1);
  if (listener_ == platform::kInvalidSocket) {
    error = "cannot listen on 127.0.0.1";
    return false;
  }
  thread_ = std::thread([this] { serve(); });
  return true;
}

void LoopbackMessageServer::stop() {
  if (thread_.joinable()) thread_.join();
  if (listener_ != platform::kInvalidSocket) platform::socketClose(listener_);
  listener_ = platform::kInvalidSocket;
}

void LoopbackMessageServer::serve() {
  platform::SocketHandle client = platform::tcpAccept(listener_, kAcceptWaitMs);
  if (client == platform::kInvalidSocket) return;
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  if (sendAll(client, frameMessage(kMessageType, payload_, now))) {
    // Until the client hangs up; what it sends (heartbeats) is not needed.
    char sink[256];
    while (platform::socketWaitReadable(client, kHangUpWaitMs) == 1 &&
           platform::socketRecv(client, sink, sizeof sink) > 0) {
    }
  }
  platform::socketClose(client);
}
