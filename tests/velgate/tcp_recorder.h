#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "event_log.h"
#include "serverlink/tcp_data_transfer_object.h"
#include "serverlink/tcp_user_callback.h"

namespace velgate_test {

// A DTO over its own byte vector that counts how many are alive.
class BufferDto : public QBLib::CQBTcpDataTransferObject {
 public:
  static std::atomic<int> alive;
  explicit BufferDto(int bytes) : store_(static_cast<size_t>(bytes > 0 ? bytes : 1)) {
    begin = end = store_.data();
    capacity = bytes;
    ++alive;
  }
  explicit BufferDto(const std::string& text) : BufferDto(static_cast<int>(text.size())) {
    text.copy(begin, text.size());
    end = begin + text.size();
  }
  ~BufferDto() override { --alive; }

 private:
  std::vector<char> store_;
};

// Records the client's events and frees every DTO handed back. Hooks run
// on the worker after the event is recorded.
class TcpRecorder : public QBLib::IQBTcpUserCallback {
 public:
  struct Event {
    std::string kind;  // connect, read, write, disconnect, timeout
    int error;
    std::string text;  // ip of a connect, bytes of a read or write
    int port;
    int64_t wallMs;
  };

  void onConnect(int channel, int error, const char* ip, int port) override {
    log_.add({"connect", error, ip, port, 0});
    if (error == 0 && onConnectedHook) onConnectedHook();
  }
  void onRead(int channel, int error, QBLib::CQBTcpDataTransferObject* dto) override { keep("read", error, dto); }
  void onWrite(int channel, int error, QBLib::CQBTcpDataTransferObject* dto) override { keep("write", error, dto); }
  void onDisconnect(int channel, int error) override { log_.add({"disconnect", error, "", 0, 0}); }
  void onTimeOut(int channel) override {
    log_.add({"timeout", 0, "", 0, 0});
    if (onTimeOutHook) onTimeOutHook();
  }

  std::function<void()> onConnectedHook;
  std::function<void()> onTimeOutHook;

  std::vector<Event> events(const std::string& kind) { return log_.events(kind); }
  bool waitFor(const std::string& kind, size_t count, int timeoutMs = 10000) {
    return log_.waitFor(kind, count, timeoutMs);
  }

 private:
  void keep(const char* kind, int error, QBLib::CQBTcpDataTransferObject* dto) {
    std::string text(dto->head(), static_cast<size_t>(dto->size()));
    delete dto;
    log_.add({kind, error, text, 0, 0});
  }

  EventLog<Event> log_;
};

}  // namespace velgate_test
