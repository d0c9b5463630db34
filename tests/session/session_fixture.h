#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fake_trader_api.h"
#include "gateway/manager.h"
#include "books/message_data.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"
#include "platform/time.h"

namespace sessiontest {

// 2026-01-02 10:00 at UTC+8.
constexpr int64_t kStartMs = 1767319200000;

struct Message {
  int code;
  std::intptr_t data;
  int errorId;
  bool isLast;
  std::string userId;
};

// Host callback of the tests: records and frees every message.
void recordMessage(int code, std::intptr_t a, std::intptr_t b);
// Runs inside the host callback, after the message was recorded.
extern std::function<void(int code)> g_insideCallback;
std::vector<Message> messages();
void clearMessages();

// A session whose interface object the test installs and whose callbacks
// the test calls, playing the front.
class TestSession : public CTraderSpi {
 public:
  using CTraderSpi::book;
  using CTraderSpi::clearingOrderKeys;
  using CTraderSpi::clearingOrderKeysMutex;
  using CTraderSpi::loginPassword;
  using CTraderSpi::replay;
  using CTraderSpi::tradingApi;
};

// Time that moves only by the test thread's sleeps (the chain runs there);
// each may run a hook first. The worker threads that the chain's end
// starts sleep briefly in real time and leave the clock alone.
class HookedTime final : public platform::TimeSource {
 public:
  int64_t monotonicMs() override { return now; }
  int64_t wallMs() override { return now; }
  void sleepMs(int64_t ms) override {
    if (std::this_thread::get_id() != owner) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
    ++sleeps;
    if (onSleep) onSleep();
    now += ms;
  }
  const std::thread::id owner = std::this_thread::get_id();
  std::atomic<int64_t> now{kStartMs};
  std::atomic<int> sleeps{0};
  std::function<void()> onSleep;
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A session named userId in the gateway with a fake interface object.
  TestSession& addSession(const char* userId, FakeTraderApi& api);
  // Front connected, login sent and answered.
  void login(TestSession& s, FakeTraderApi& api, const char* tradingDay = "20260102",
             const char* maxOrderRef = "100");
  // Answers the last request sent with an empty last answer.
  void answerLast(TestSession& s, FakeTraderApi& api);
  // Runs the chain from the host's instrument query to its end.
  void runChain(TestSession& s, FakeTraderApi& api);
  std::string logText() const;

  HookedTime time;
  std::unique_ptr<platform::ScopedTimeSource> timeScope;
  std::filesystem::path oldDir;
  std::filesystem::path dir;
  std::shared_ptr<Manager> manager;
  std::vector<std::unique_ptr<TestSession>> sessions;
  FakeTraderApi api;
};

}  // namespace sessiontest
