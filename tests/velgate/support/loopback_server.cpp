/*
 * Serves one client at a time on a loopback port and records what arrives, cut into protocol
 * frames, for tests to wait on. A single thread runs serve(), alternating between accepting and
 * reading; it alone closes sockets until the destructor has joined it. Test threads set flags,
 * send bytes and read results under mutex_, and the server thread acts on the flags on a later
 * turn.
 */
#include "loopback_server.h"

#include <chrono>

#include "platform/time.h"

namespace velgate_test {
namespace {

void putLe(std::string& s, size_t at, uint64_t v, int n) {
  // Low byte first: 0x1002 in four bytes becomes 02 10 00 00.
  for (int i = 0; i < n; ++i, v >>= 8) s[at + i] = static_cast<char>(v & 0xFF);
}

int32_t getLe32(const std::string& s, size_t at) {
  uint32_t v = 0;
  // Without the unsigned cast, a byte from 0x80 up would sign-extend where char is signed and set
  // all the higher bits.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return static_cast<int32_t>(v);
}

constexpr size_t kHeader = 31;

}  // namespace

// The length field takes the given value and not the payload's size, so a test can build a header
// that disagrees with what follows it.
std::string makeFrameWithLength(int32_t type, int32_t length, const std::string& payload, int32_t channel) {
  std::string f(kHeader, '\0');
  f.replace(0, 4, "QBAP");
  f[4] = 1;
  putLe(f, 7, static_cast<uint32_t>(type), 4);
  putLe(f, 11, static_cast<uint32_t>(channel), 4);
  putLe(f, 15, 0, 4);
  putLe(f, 19, static_cast<uint32_t>(length), 4);
  putLe(f, 23, static_cast<uint64_t>(platform::wallSeconds()), 8);
  return f + payload;
}

std::string makeFrame(int32_t type, const std::string& payload, int32_t channel) {
  return makeFrameWithLength(type, static_cast<int32_t>(payload.size()), payload, channel);
}

std::string makeRecords(int count) {
  std::string s;
  // Each record is 132 equal bytes: A for the first, B for the second and A again for the 27th.
  for (int i = 0; i < count; ++i) s.append(132, static_cast<char>('A' + i % 26));
  return s;
}

LoopbackServer::LoopbackServer() {
  // Port 0 lets the system pick a free port, so suites running side by side do not collide.
  listener_ = platform::tcpListen("127.0.0.1", 0, &port_);
  if (listener_ == platform::kInvalidSocket) port_ = 0;
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  // Joined without the lock, since serve() needs it to see quit_; only then can the sockets be
  // closed from this thread.
  thread_.join();
  platform::socketClose(client_);
  platform::socketClose(listener_);
}

void LoopbackServer::setRefusing(bool refuse) {
  std::lock_guard<std::mutex> lock(mutex_);
  refusing_ = refuse;
}

void LoopbackServer::stopListening() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopListening_ = true;
  }
  // The server thread closes the listener; wait until it has.
  waitUntil([this] { return listener_ == platform::kInvalidSocket; }, 5000);
}

int LoopbackServer::connections() {
  std::lock_guard<std::mutex> lock(mutex_);
  return connections_;
}

std::vector<int64_t> LoopbackServer::acceptedAtWallMs() {
  std::lock_guard<std::mutex> lock(mutex_);
  return acceptedAt_;
}

bool LoopbackServer::waitForConnections(int count, int timeoutMs) {
  return waitUntil([&] { return connections_ >= count; }, timeoutMs);
}

bool LoopbackServer::waitForClientsGone(int count, int timeoutMs) {
  return waitUntil([&] { return gone_ >= count; }, timeoutMs);
}

bool LoopbackServer::waitForFrames(size_t count, int timeoutMs) {
  return waitUntil([&] { return frames_.size() >= count; }, timeoutMs);
}

bool LoopbackServer::waitForBytes(size_t count, int timeoutMs) {
  return waitUntil([&] { return bytesReceived_ >= count; }, timeoutMs);
}

std::vector<ReceivedFrame> LoopbackServer::frames() {
  std::lock_guard<std::mutex> lock(mutex_);
  return frames_;
}

size_t LoopbackServer::bytesReceived() {
  std::lock_guard<std::mutex> lock(mutex_);
  return bytesReceived_;
}

// pred runs with mutex_ held, so it may read members directly but must not call the locking
// accessors, which would lock it a second time. The 5 ms polling also catches conditions that
// change outside this class without a notify. The deadline follows the steady clock, whatever time
// source is installed.
bool LoopbackServer::waitUntil(const std::function<bool()>& pred, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::unique_lock<std::mutex> lock(mutex_);
  while (!pred()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    changed_.wait_for(lock, std::chrono::milliseconds(5));
  }
  return true;
}

bool LoopbackServer::send(const std::string& bytes) {
  // Held across the send: only the server thread closes the client, and it
  // takes this lock to do so.
  std::lock_guard<std::mutex> lock(mutex_);
  size_t at = 0;
  while (at < bytes.size()) {
    if (client_ == platform::kInvalidSocket) return false;
    const int n = platform::socketSend(client_, bytes.data() + at, static_cast<int>(bytes.size() - at));
    if (n <= 0) return false;
    at += static_cast<size_t>(n);
  }
  return true;
}

bool LoopbackServer::sendSplit(const std::string& bytes, const std::vector<size_t>& cuts, int pauseMs) {
  size_t from = 0;
  for (size_t cut : cuts) {
    // Cuts must rise and lie inside the message; others are skipped. For 10 bytes, cuts 3, 3 and
    // 12 send 3 bytes, then 7.
    if (cut <= from || cut >= bytes.size()) continue;
    if (!send(bytes.substr(from, cut - from))) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    from = cut;
  }
  return send(bytes.substr(from));
}

void LoopbackServer::closeClient() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Closing here could free the handle while readClient() waits on its copy outside the lock.
  platform::socketShutdown(client_);  // the server thread sees the end and closes
}

// The caller must hold mutex_. Clearing pending_ keeps half a frame of this client from being
// joined to the next client's bytes.
void LoopbackServer::dropClientLocked() {
  platform::socketClose(client_);
  client_ = platform::kInvalidSocket;
  ++gone_;
  pending_.clear();
  changed_.notify_all();
}

void LoopbackServer::acceptOne() {
  platform::SocketHandle s = platform::tcpAccept(listener_, 2);
  if (s == platform::kInvalidSocket) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (refusing_) {
    platform::socketClose(s);
    return;
  }
  if (client_ != platform::kInvalidSocket) dropClientLocked();
  platform::socketSetNoDelay(s);
  client_ = s;
  ++connections_;
  acceptedAt_.push_back(platform::wallMs());
  changed_.notify_all();
}

void LoopbackServer::readClient() {
  platform::SocketHandle s;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The copy stays valid after unlocking, because client_ is closed only on this thread while it
    // runs.
    s = client_;
  }
  if (s == platform::kInvalidSocket) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return;
  }
  if (platform::socketWaitReadable(s, 2) != 1) return;
  char buf[8192];
  const int n = platform::socketRecv(s, buf, sizeof buf);
  std::lock_guard<std::mutex> lock(mutex_);
  if (n <= 0) {
    dropClientLocked();
    return;
  }
  bytesReceived_ += static_cast<size_t>(n);
  pending_.append(buf, static_cast<size_t>(n));
  // One read may bring several frames or part of one. With length 100 a frame needs 131 bytes, so
  // 60 buffered bytes wait for more; a length of zero or less means the header alone.
  while (pending_.size() >= kHeader) {
    const int32_t length = getLe32(pending_, 19);
    const size_t total = kHeader + (length > 0 ? static_cast<size_t>(length) : 0);
    if (pending_.size() < total) break;
    frames_.push_back({platform::wallMs(), getLe32(pending_, 7), pending_.substr(0, total)});
    pending_.erase(0, total);
  }
  changed_.notify_all();
}

void LoopbackServer::serve() {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (quit_) return;
      if (stopListening_ && listener_ != platform::kInvalidSocket) {
        platform::socketClose(listener_);
        listener_ = platform::kInvalidSocket;
        changed_.notify_all();
      }
    }
    // Read without the lock, as only this thread changes listener_ once it runs.
    if (listener_ != platform::kInvalidSocket) acceptOne();
    readClient();
  }
}

}  // namespace velgate_test
