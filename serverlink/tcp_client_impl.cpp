/*
 * Drives one TCP link from a single worker thread. run() repeats pass(), which makes sure there is
 * a link, does at most one send and one receive, checks the inactivity clock, and tears the link
 * down on failure or after close(). Other threads steer it through atomics, the queues and the
 * locked host list. A DTO taken from a queue stays current across passes until it is finished or
 * failed, then goes back to the user through the callback.
 */
#include "serverlink/tcp_client_impl.h"

#include "platform/time.h"
#include "serverlink/dto_transfer.h"
#include "serverlink/tcp_client.h"
#include "serverlink/tcp_data_transfer_object.h"

namespace QBLib {
namespace {
constexpr int kIdleSleepMs = 100;
constexpr int kSelectWaitMs = 10;
}  // namespace

CQBTcpClientImpl::CQBTcpClientImpl(IQBTcpUserCallback& cb) : callback(cb) {
  // Started in the body, once all members are built: run() uses the queues and the mutex declared
  // after worker.
  worker = std::thread([this] { run(); });
}

// The loop can end between passes without a teardown(), so the socket and DTOs may still be held.
// They are released only after join(), without a callback.
CQBTcpClientImpl::~CQBTcpClientImpl() {
  running = false;
  autoReconnect = false;
  connectNow = false;
  close();
  join();
  // The worker is gone: what it still holds or what was never taken is ours.
  closeSocket();
  delete currentRead;
  delete currentWrite;
  CQBTcpDataTransferObject* dto = nullptr;
  while (readQueue.tryPop(dto)) delete dto;
  while (writeQueue.tryPop(dto)) delete dto;
}

void CQBTcpClientImpl::host(const char* ip, int port) {
  if (ip == nullptr) return;
  std::lock_guard<std::mutex> lock(hostsMutex);
  hosts.emplace_back(ip, port);
}

void CQBTcpClientImpl::clear() {
  std::lock_guard<std::mutex> lock(hostsMutex);
  hosts.clear();
}

void CQBTcpClientImpl::connect(int ms) {
  if (ms > 0) {
    reconnectInterval = ms;
    autoReconnect = true;
  }
  connectNow = true;
}

void CQBTcpClientImpl::timeOut(int seconds, int type) {
  timeOutSeconds = static_cast<int64_t>(seconds);
  timeOutType = type;
}

void CQBTcpClientImpl::close() {
  autoReconnect = false;
  connectNow = false;
  // Reaches a worker that is still connecting and has no socket to shut down yet: the count then
  // differs from linkGeneration and pass() drops the new link.
  ++closeCount;
  std::lock_guard<std::mutex> lock(socketMutex);
  platform::socketShutdown(socket);
}

void CQBTcpClientImpl::join() {
  // A thread can't join itself, so a call from a callback returns with the worker still running.
  if (worker.joinable() && worker.get_id() != std::this_thread::get_id()) worker.join();
}

void CQBTcpClientImpl::closeSocket() {
  std::lock_guard<std::mutex> lock(socketMutex);
  platform::socketClose(socket);
  socket = platform::kInvalidSocket;
}

void CQBTcpClientImpl::run() {
  while (running) {
    try {
      pass();
    } catch (...) {
      // A failed standard-library call in a callback: keep serving.
      platform::sleepMs(kSelectWaitMs);
    }
  }
}

CQBTcpDataTransferObject* CQBTcpClientImpl::pendingRead() {
  if (currentRead == nullptr) readQueue.tryPop(currentRead);
  return currentRead;
}

CQBTcpDataTransferObject* CQBTcpClientImpl::pendingWrite() {
  if (currentWrite == nullptr) writeQueue.tryPop(currentWrite);
  return currentWrite;
}

// Hands back at most one DTO of each kind with error -1.
void CQBTcpClientImpl::failPending() {
  // Takes one of each, not the whole queue: a callback that queues its DTO again could otherwise
  // keep the worker here for good.
  if (CQBTcpDataTransferObject* dto = pendingRead()) {
    currentRead = nullptr;
    callback.onRead(0, -1, dto);
  }
  if (CQBTcpDataTransferObject* dto = pendingWrite()) {
    currentWrite = nullptr;
    callback.onWrite(0, -1, dto);
  }
}

bool CQBTcpClientImpl::tryAddress(size_t index, bool& more) {
  std::string ip;
  int port = 0;
  {
    // The address is copied under the lock and used without it, so a slow connect doesn't block
    // host(), and a callback may call host() or clear() without deadlock.
    std::lock_guard<std::mutex> lock(hostsMutex);
    more = index < hosts.size();
    if (!more) return false;
    ip = hosts[index].first;
    port = hosts[index].second;
  }
  platform::SocketHandle s = platform::kInvalidSocket;
  if (port >= 0 && port <= 0xFFFF) s = platform::tcpConnect(ip.c_str(), static_cast<uint16_t>(port));
  if (s == platform::kInvalidSocket) {
    callback.onConnect(0, -1, ip.c_str(), port);
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(socketMutex);
    socket = s;
  }
  isConnected = true;
  lastActivity = platform::wallSeconds();
  callback.onConnect(0, 0, ip.c_str(), port);
  return true;
}

bool CQBTcpClientImpl::ensureConnected() {
  if (isConnected) return true;
  // Read before the flags: a close() from now on also drops the link made here.
  const unsigned generation = closeCount.load();
  if (!connectNow && !autoReconnect) {
    platform::sleepMs(kIdleSleepMs);
    return false;
  }
  failPending();
  connectNow = false;
  linkGeneration = generation;
  bool more = true;
  for (size_t i = 0; more; ++i)
    if (tryAddress(i, more)) break;
  if (!isConnected) callback.onConnect(0, -1, "", 0);
  // With reconnection on, the interval is slept after a success too, so a link that drops at once
  // isn't retried in a tight loop.
  if (autoReconnect)
    platform::sleepMs(reconnectInterval.load());
  else if (!isConnected)
    platform::sleepMs(kIdleSleepMs);
  return isConnected;
}

void CQBTcpClientImpl::refresh(bool sent) {
  // Only the three known types refresh anything.
  const int type = timeOutType.load();
  const bool counts = sent ? (type == CQBTcpClient::WriteTimeOut || type == CQBTcpClient::ReadWriteTimeOut)
                           : (type == CQBTcpClient::ReadTimeOut || type == CQBTcpClient::ReadWriteTimeOut);
  if (counts) lastActivity = platform::wallSeconds();
}

// True when the step failed the pass; a finished DTO goes back to the user.
bool CQBTcpClientImpl::settle(velgate::TransferStep step, CQBTcpDataTransferObject*& current, bool isRead) {
  if (step == velgate::TransferStep::Failed) return true;
  if (step == velgate::TransferStep::Done) {
    CQBTcpDataTransferObject* dto = current;
    // Cleared first, since the callback may free the DTO and the worker must not keep the pointer.
    current = nullptr;
    if (isRead)
      callback.onRead(0, 0, dto);
    else
      callback.onWrite(0, 0, dto);
  }
  return false;
}

void CQBTcpClientImpl::pass() {
  if (!ensureConnected()) return;
  bool failed = closeCount.load() != linkGeneration;

  // Wait for bytes only when there is somewhere to put them; readable bytes
  // end the wait at once.
  int readable = 0;
  if (!failed) {
    if (pendingRead() != nullptr) {
      readable = platform::socketWaitReadable(socket, kSelectWaitMs);
      if (readable < 0) failed = true;
    } else {
      platform::sleepMs(kSelectWaitMs);
    }
  }

  int moved = 0;
  if (!failed && pendingWrite() != nullptr) {
    const velgate::TransferStep step = velgate::sendOnce(
        *currentWrite, [this](const char* p, int n) { return platform::socketSend(socket, p, n); }, moved);
    if (moved > 0) refresh(true);
    failed = settle(step, currentWrite, false);
  }

  if (!failed && readable == 1 && pendingRead() != nullptr) {
    const velgate::TransferStep step = velgate::receiveOnce(
        *currentRead, [this](char* p, int n) { return platform::socketRecv(socket, p, n); }, moved);
    if (moved > 0) refresh(false);
    failed = settle(step, currentRead, true);
  }

  const int64_t limit = timeOutSeconds.load();
  if (limit > 0) {
    const int64_t now = platform::wallSeconds();
    if (now - lastActivity > limit) {
      // Restarting the clock spaces the reports: with a limit of 15 and activity at 100, second
      // 115 is quiet, 116 reports, and the next report comes at 132.
      lastActivity = now;
      callback.onTimeOut(0);
    }
  }

  // Compared again because a callback in this pass, such as onTimeOut, may have called close().
  if (failed || closeCount.load() != linkGeneration) teardown();
}

// Further DTOs stay queued: of three waiting writes, this fails the first, the next connect cycle
// fails the second, and the third goes out once that cycle connects. onDisconnect comes last, when
// connected() is already false.
void CQBTcpClientImpl::teardown() {
  failPending();
  closeSocket();
  isConnected = false;
  callback.onDisconnect(0, -1);
}

}  // namespace QBLib
