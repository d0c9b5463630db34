#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket.h"

// A message server on 127.0.0.1 for the suites and the benchmark. It
// accepts one client at a time (a new one replaces the old), can refuse
// clients or stop listening, sends scripted bytes, and records every frame
// it receives with the wall time of its arrival (the time seam's clock).
namespace velgate_test {

struct ReceivedFrame {
  int64_t wallMs;
  int32_t type;
  std::string bytes;  // header and payload as they arrived
};

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  uint16_t port() const { return port_; }
  bool listening() const { return port_ != 0; }

  // Accepted clients are closed at once while refusing.
  void setRefusing(bool refuse);
  // Closes the listening socket; connects to port() fail from then on.
  void stopListening();

  int connections();  // clients accepted (refused ones not counted)
  std::vector<int64_t> acceptedAtWallMs();
  bool waitForConnections(int count, int timeoutMs);
  // Waits until `count` clients in all have closed or been closed.
  bool waitForClientsGone(int count, int timeoutMs);

  // Sends everything in as many send calls as the socket needs.
  bool send(const std::string& bytes);
  // Sends bytes in chunks cut at `cuts` (ascending offsets), pausing
  // pauseMs (real time) between chunks.
  bool sendSplit(const std::string& bytes, const std::vector<size_t>& cuts, int pauseMs);
  // Drops the current client.
  void closeClient();

  std::vector<ReceivedFrame> frames();
  bool waitForFrames(size_t count, int timeoutMs);
  size_t bytesReceived();
  bool waitForBytes(size_t count, int timeoutMs);

  // Waits (real time) until pred() holds, re-checked on every server event
  // and at least every 5 ms. pred runs under the server's lock.
  bool waitUntil(const std::function<bool()>& pred, int timeoutMs);

 private:
  void serve();
  void acceptOne();
  void readClient();
  void dropClientLocked();

  uint16_t port_ = 0;
  platform::SocketHandle listener_ = platform::kInvalidSocket;
  std::mutex mutex_;
  std::condition_variable changed_;
  platform::SocketHandle client_ = platform::kInvalidSocket;
  bool refusing_ = false;
  bool stopListening_ = false;
  bool quit_ = false;
  int connections_ = 0;
  int gone_ = 0;
  std::vector<int64_t> acceptedAt_;
  std::string pending_;
  size_t bytesReceived_ = 0;
  std::vector<ReceivedFrame> frames_;
  std::thread thread_;
};

// A message as the server sends it: header (magic, marker 1, `channel`,
// reference 0, `length`, time) and payload. `length` defaults to the
// payload's size.
std::string makeFrame(int32_t type, const std::string& payload, int32_t channel = 7);
std::string makeFrameWithLength(int32_t type, int32_t length, const std::string& payload, int32_t channel = 7);
// `count` records of 132 bytes, record i filled with the byte 'A' + i % 26.
std::string makeRecords(int count);

}  // namespace velgate_test
