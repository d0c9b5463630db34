#pragma once
// The trader callbacks through the exports, against the substitute front:
// one logged-in account whose messages the host callback records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ctp_substitute/control_client.h"
#include "platform/dynamic_library.h"
#include "platform/time.h"

class CTraderSpi;
class CTradeCalculate;

namespace callbacktest {

// Bytes the host reads of the operator extension's untyped answer records,
// of the operator account answer (from its byte 68 on, with the value) and
// of the session extension's records.
constexpr long kOperatorAnswerBytes = 32;
constexpr long kOperatorAccountShownBytes = 44;
constexpr long kExtRecordBytes = 64;

// One message as the host saw it during the callback.
struct Message {
  int code;
  std::intptr_t data;  // the payload pointer (or the integer in its place)
  int errorId;
  std::string errorMsg;
  bool isLast;
  std::string userId;
  std::vector<unsigned char> payload;  // the payload's bytes, read during the call

  template <typename Record>
  Record as() const {
    Record r{};
    if (payload.size() >= sizeof r) std::memcpy(&r, payload.data(), sizeof r);
    return r;
  }
  std::string text() const { return std::string(payload.begin(), payload.end()); }
};

class CallbackTest : public ::testing::Test {
 public:
  static constexpr const char* kUser = "8001";

  void SetUp() override;
  void TearDown() override;

  int login(const char* userId = kUser);
  // Logs in and runs the chain to its end.
  void loginAndRunChain(const char* userId = kUser);
  // Every callback of the front delivered and the book events it queued
  // handled (by the book thread, or on this thread while none runs).
  void settle();
  // settle(), then waits until `count` messages of `code` arrived in all.
  bool waitFor(int code, std::size_t count);
  CTraderSpi* session(const char* userId = kUser);
  CTradeCalculate& book(const char* userId = kUser);
  // Sends a request on the account's interface object: fn(api, number).
  template <typename Fn>
  int send(Fn&& fn, const char* userId = kUser);

  std::vector<Message> messages() const;
  std::vector<Message> messages(int code) const;
  std::vector<int> codes() const;
  void clearMessages();
  std::string logText() const;

  std::string bin;
  std::unique_ptr<platform::DynamicLibrary> library;
  qbsub::Control control;
  std::unique_ptr<platform::ScaledTime> time;
  std::unique_ptr<platform::ScopedTimeSource> timeScope;
  std::filesystem::path oldDir, dir;
};

}  // namespace callbacktest

#include "gateway/trader_spi.h"

template <typename Fn>
int callbacktest::CallbackTest::send(Fn&& fn, const char* userId) {
  CTraderSpi* s = session(userId);
  return s == nullptr ? -1 : s->sendRequest(fn);
}
