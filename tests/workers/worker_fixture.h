#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ctp_substitute/control_client.h"
#include "gated_time.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "platform/dynamic_library.h"
#include "platform/time.h"

// Accounts logged in through the exports against a substitute front of
// their own folder (its "rate.ini" too), under a gated clock: a test lets
// each worker run exactly the passes it wants to look at.
class WorkerTest : public ::testing::Test {
 protected:
  struct Message {
    int code;
    std::string userId;
  };

  void SetUp() override;
  void TearDown() override;

  // Logs the account in and waits for the answers.
  int login(const char* userId);
  // Logs the accounts in, then runs their query chains to the end (an
  // account logged in once the workers run would stop after its instruments).
  void loginReady(std::initializer_list<const char*> userIds);
  void idle();
  CTraderSpi* session(const char* userId);
  std::shared_ptr<Manager> manager() { return Manager::current(); }

  // Requests the front received, of one kind (and one account when given).
  std::vector<QbSubRequestRecord> requests(int kind, const char* userId = nullptr);
  // Messages the host received, of one code (and account when given).
  int messages(int code, const char* userId = nullptr);
  // Waits (real time) until `count` messages of the code have arrived.
  bool waitForMessages(int code, int count, const char* userId = nullptr);

  // Lets the gated sleeps of a length run `passes` passes of `sleepsPerPass`
  // each and waits until the worker stands at the next one.
  void runPasses(int64_t sleepMs, int64_t passes, int64_t sleepsPerPass = 1);

  // Yields until pred holds, at most 30 s of real time.
  template <typename Pred>
  static bool spinUntil(Pred pred) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::yield();
    }
    return true;
  }

  // Host callback: records every message; throws once for throwOnceFor.
  static void record(int code, std::intptr_t data, std::intptr_t userId);
  static std::string throwOnceFor;

  // Set before SetUp to run on the system clock instead.
  bool systemTime = false;
  std::unique_ptr<qbtest::GatedTime> time;
  std::unique_ptr<platform::ScopedTimeSource> timeScope;
  std::unique_ptr<platform::DynamicLibrary> library;
  qbsub::Control control;
  std::filesystem::path dir, oldDir;

  static std::mutex messagesMutex;
  static std::condition_variable messageArrived;
  static std::vector<Message> received;
};
