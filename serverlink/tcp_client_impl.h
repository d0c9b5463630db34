#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/socket.h"
#include "serverlink/dto_transfer.h"
#include "serverlink/tcp_dto_queue.h"
#include "serverlink/tcp_user_callback.h"

namespace QBLib {

// The worker and state behind CQBTcpClient. Only the worker opens and closes
// the socket; other threads merely shut it down, so a handle is released
// exactly once and never after the system has reused its number.
class CQBTcpClientImpl {
 public:
  explicit CQBTcpClientImpl(IQBTcpUserCallback& callback);
  ~CQBTcpClientImpl();
  CQBTcpClientImpl(const CQBTcpClientImpl&) = delete;
  CQBTcpClientImpl& operator=(const CQBTcpClientImpl&) = delete;

  void host(const char* ip, int port);
  void clear();
  void connect(int ms);
  void write(CQBTcpDataTransferObject* dto) { writeQueue.push(dto); }
  void read(CQBTcpDataTransferObject* dto) { readQueue.push(dto); }
  void timeOut(int seconds, int type);
  bool connected() const { return isConnected.load(); }
  void close();
  void stop() { running = false; }
  void join();

 private:
  void run();
  void pass();
  bool ensureConnected();
  bool tryAddress(size_t index, bool& more);
  CQBTcpDataTransferObject* pendingRead();
  CQBTcpDataTransferObject* pendingWrite();
  void failPending();
  void teardown();
  void closeSocket();
  void refresh(bool sent);
  bool settle(velgate::TransferStep step, CQBTcpDataTransferObject*& current, bool isRead);

  platform::SocketHandle socket = platform::kInvalidSocket;
  std::atomic<int> reconnectInterval{0};
  std::atomic<bool> running{true};
  std::atomic<bool> isConnected{false};
  std::atomic<bool> autoReconnect{false};
  std::atomic<bool> connectNow{false};
  std::atomic<int64_t> timeOutSeconds{-1};
  int64_t lastActivity = 0;
  std::atomic<int> timeOutType{0};
  std::mutex hostsMutex;
  std::vector<std::pair<std::string, int>> hosts;
  CQBTcpDataTransferObject* currentRead = nullptr;
  CQBTcpDataTransferObject* currentWrite = nullptr;
  IQBTcpUserCallback& callback;
  std::thread worker;
  CQBTcpDtoQueue writeQueue;
  CQBTcpDtoQueue readQueue;

  // Guards `socket` between the worker (opens, closes) and close() (shuts down).
  std::mutex socketMutex;
  // Counts close() calls; a link made before the latest one is dropped.
  std::atomic<unsigned> closeCount{0};
  unsigned linkGeneration = 0;
};

}  // namespace QBLib
