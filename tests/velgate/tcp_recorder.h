#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/time.h"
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
  std::string text() { return std::string(head(), static_cast<size_t>(size())); }

 private:
  std::vector<char> store_;
};

// Records the client's events with the time seam's wall clock and frees
// every DTO handed back. Hooks run on the worker after the event is recorded.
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
    add({"connect", error, ip, port, 0});
    if (error == 0 && onConnectedHook) onConnectedHook();
  }
  void onRead(int channel, int error, QBLib::CQBTcpDataTransferObject* dto) override { keep("read", error, dto); }
  void onWrite(int channel, int error, QBLib::CQBTcpDataTransferObject* dto) override { keep("write", error, dto); }
  void onDisconnect(int channel, int error) override { add({"disconnect", error, "", 0, 0}); }
  void onTimeOut(int channel) override {
    add({"timeout", 0, "", 0, 0});
    if (onTimeOutHook) onTimeOutHook();
  }

  std::function<void()> onConnectedHook;
  std::function<void()> onTimeOutHook;

  std::vector<Event> events() {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }
  std::vector<Event> events(const std::string& kind) {
    std::vector<Event> out;
    for (const Event& e : events())
      if (e.kind == kind) out.push_back(e);
    return out;
  }
  bool waitFor(const std::string& kind, size_t count, int timeoutMs = 10000) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
      size_t n = 0;
      for (const Event& e : events_) n += e.kind == kind;
      return n >= count;
    });
  }

 private:
  void add(Event e) {
    e.wallMs = platform::wallMs();
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(e);
    changed_.notify_all();
  }
  void keep(const char* kind, int error, QBLib::CQBTcpDataTransferObject* dto) {
    std::string text(dto->head(), static_cast<size_t>(dto->size()));
    delete dto;
    add({kind, error, text, 0, 0});
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Event> events_;
};

}  // namespace velgate_test
