// dealbridge under load: many accounts, one of them unreachable, and host
// threads driving logins, removals, queries, pushes and link drops through
// the exports and the substitute fronts, with the gateway's time running
// fast. Every export must come back, destroyAndQuit must return, and every
// record handed to the host must come back exactly once.
//
// Longer or wider runs (see stress_driver.h):
//   QB_STRESS_SECONDS=120 QB_STRESS_THREADS=16 QB_STRESS_ACCOUNTS=40 bin/stress_tests
// (QB_STRESS_SEED picks the actions, QB_STRESS_GRACE the watchdog's patience.)
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "books/msg_callback.h"
#include "ctp_substitute/control_client.h"
#include "gateway/dealbridge_api.h"
#include "gateway_load.h"
#include "host_inbox.h"
#include "platform/dynamic_library.h"
#include "platform/time.h"
#include "stress_driver.h"

namespace {

// Descriptors the process holds open; -1 where the count is not known.
long openDescriptors() {
#if defined(__linux__)
  std::error_code error;
  long n = 0;
  for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end; it.increment(error))
    ++n;
  return error ? -1 : n;
#else
  return -1;
#endif
}

TEST(GatewayUnderLoad, EveryExportReturnsAndEveryMessageComesBackOnce) {
  const long seconds = stress::setting("QB_STRESS_SECONDS", 3);
  const int threads = static_cast<int>(stress::setting("QB_STRESS_THREADS", 8));
  const int accounts = static_cast<int>(stress::setting("QB_STRESS_ACCOUNTS", 20));
  const auto seed = static_cast<std::uint32_t>(stress::setting("QB_STRESS_SEED", 20240102));
  // How long past its time a stage may take before the watchdog ends the run.
  const long grace = stress::setting("QB_STRESS_GRACE", 120);
  std::printf("stress: %ld s, %d host threads, %d accounts, seed %u\n", seconds, threads, accounts, seed);

  const std::string bin = platform::executableDirectory();
  // Kept loaded past the gateway, so the test's controls stay valid.
  std::unique_ptr<platform::DynamicLibrary> traderFile = platform::DynamicLibrary::open(bin + "thosttraderapi.dll");
  std::unique_ptr<platform::DynamicLibrary> mdFile = platform::DynamicLibrary::open(bin + "thostmduserapi.dll");
  ASSERT_TRUE(traderFile && mdFile) << platform::DynamicLibrary::lastError();
  qbsub::Control trader, md;
  ASSERT_TRUE(trader.bind(*traderFile));
  ASSERT_TRUE(md.bind(*mdFile));
  trader.qbsub_reset();
  md.qbsub_reset();

  const std::filesystem::path oldDir = std::filesystem::current_path();
  // Its own folder: other builds of the suite may run at the same time.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qb_stress_" + std::to_string(std::random_device{}()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Log");
  std::filesystem::current_path(dir);
  // The chain's one-second retries and the workers' cadences run fifty
  // times faster.
  platform::ScaledTime time(50.0, platform::wallMs());
  platform::ScopedTimeSource timeScope(time);

  stress::Watchdog watchdog;
  watchdog.stage("start", grace);
  stress::resetInbox();
  const MessageCounts before = messageCounts();
  SetExPath(bin.c_str());
  setMsgCallBack(stress::hostCallback);
  setOpenOff(1);
  const long descriptorsBefore = openDescriptors();

  stress::GatewayLoad load(trader, md, accounts);
  stress::setInsideCallback([&load](int code, const char* userId) { load.insideCallback(code, userId); });
  ReqUserLoginMD(1, "tcp://127.0.0.1:41213", "S01", "pw", "9999", "stress", "");
  setMDisSendMessage(1);
  load.loginAll();

  stress::Driver driver(load.actions());
  watchdog.stage("host threads", seconds + grace);
  driver.run(threads, seconds * 1000, seed, &watchdog);

  watchdog.stage("removing every account", grace);
  for (const std::string& id : load.userIds()) {
    const int removed = destroyDealbridge(id.c_str());
    EXPECT_TRUE(removed == 0 || removed == 1) << id;
  }
  // Removed accounts keep no file open.
  if (descriptorsBefore >= 0) {
    EXPECT_LE(openDescriptors(), descriptorsBefore);
  }

  watchdog.stage("destroyAndQuit", grace);
  EXPECT_EQ(destroyAndQuit(), 0);
  watchdog.finish();
  stress::setInsideCallback(nullptr);
  EXPECT_EQ(trader.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
  EXPECT_EQ(md.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);

  const MessageCounts after = messageCounts();
  const stress::InboxCounts inbox = stress::inboxCounts();
  EXPECT_EQ(after.handedOut - before.handedOut, inbox.sessionMessages);
  EXPECT_EQ(after.givenBack - before.givenBack, inbox.sessionMessages);
  for (const std::string& fault : stress::inboxFaults()) ADD_FAILURE() << fault;

  std::printf("stress: %ld session messages, %ld market-data messages\n", inbox.sessionMessages,
              inbox.marketMessages);
  for (const auto& entry : driver.counts()) std::printf("  %-14s %ld\n", entry.first.c_str(), entry.second);
  std::printf("stress: messages by code:");
  for (const auto& entry : stress::inboxCodes()) std::printf(" %d:%ld", entry.first, entry.second);
  std::printf("\n");
  EXPECT_GT(inbox.sessionMessages, 0);

  std::error_code ignored;
  std::filesystem::current_path(oldDir, ignored);
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace
