#include "worker_fixture.h"

#include <chrono>
#include <stdexcept>

#include "books/host_message_code.h"
#include "books/market_data_store.h"
#include "books/message_data.h"
#include "gateway/dealbridge_api.h"
#include "gateway/library_names.h"

std::mutex WorkerTest::messagesMutex;
std::condition_variable WorkerTest::messageArrived;
std::vector<WorkerTest::Message> WorkerTest::received;
std::string WorkerTest::throwOnceFor;

void WorkerTest::record(int code, std::intptr_t data, std::intptr_t userId) {
  // The market-data form carries plain values (a record, no account).
  const bool mdForm = code == MSG_MD_LOGIN || (code >= MSG_MD_SUBSCRIBE && code <= MSG_MD_FRONT_CONNECTED);
  const std::string user = userId != 0 && !mdForm ? reinterpret_cast<const char*>(userId) : "";
  if (!mdForm) FreeMessageData(reinterpret_cast<MessageData*>(data));
  bool fail = false;
  {
    std::lock_guard<std::mutex> lock(messagesMutex);
    received.push_back({code, user});
    if (!throwOnceFor.empty() && user == throwOnceFor) {
      throwOnceFor.clear();
      fail = true;
    }
  }
  messageArrived.notify_all();
  if (fail) throw std::runtime_error("host callback failed");
}

void WorkerTest::SetUp() {
  destroyAndQuit();
  // Records other tests pushed must not take passes from this one.
  while (getMarketDataStore().popPushedMarketData() != nullptr) {
  }
  {
    std::lock_guard<std::mutex> lock(messagesMutex);
    received.clear();
    throwOnceFor.clear();
  }
  if (!systemTime) {
    time.reset(new qbtest::GatedTime(platform::wallMs()));
    timeScope.reset(new platform::ScopedTimeSource(*time));
  }
  oldDir = std::filesystem::current_path();
  // Unique per run: other runs of these suites may share the folder.
  dir = std::filesystem::temp_directory_path() /
        ("qb_workers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Log");
  // A front of its own: the gateway loads this copy, the test steers it.
  const std::string bin = platform::executableDirectory();
  std::filesystem::copy_file(bin + traderLibraryName(1), dir / traderLibraryName(1));
  std::filesystem::current_path(dir);
  library = platform::DynamicLibrary::open((dir / traderLibraryName(1)).string());
  ASSERT_TRUE(library) << platform::DynamicLibrary::lastError();
  ASSERT_TRUE(control.bind(*library));
  control.qbsub_reset();
  SetExPath((dir.string() + "/").c_str());
  setMsgCallBack(&WorkerTest::record);
}

void WorkerTest::TearDown() {
  if (time) time->openAll();
  EXPECT_EQ(destroyAndQuit(), 0);
  if (library) {
    EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
  }
  library.reset();
  std::error_code ignored;
  std::filesystem::current_path(oldDir, ignored);
  std::filesystem::remove_all(dir, ignored);
  timeScope.reset();
  time.reset();
}

int WorkerTest::login(const char* userId) {
  const int result = ReqUserLogin(1, "tcp://127.0.0.1:41207", userId, "pw", "9999", "", "", "", 0);
  idle();
  return result;
}

void WorkerTest::loginReady(std::initializer_list<const char*> userIds) {
  for (const char* userId : userIds) ASSERT_EQ(login(userId), 1);
  for (const char* userId : userIds) ASSERT_EQ(ReqQryInstrument(userId), 0);
  idle();
  for (const char* userId : userIds) ASSERT_TRUE(session(userId)->isReady()) << userId;
}

void WorkerTest::idle() { ASSERT_EQ(control.qbsub_wait_idle(20000), 1); }

CTraderSpi* WorkerTest::session(const char* userId) { return Manager::current()->getTrader(userId); }

std::vector<QbSubRequestRecord> WorkerTest::requests(int kind, const char* userId) {
  std::vector<QbSubRequestRecord> out;
  const int n = control.qbsub_request_count();
  for (int i = 0; i < n; ++i) {
    QbSubRequestRecord r{};
    control.qbsub_get_request(i, &r);
    if (r.kind == kind && (userId == nullptr || std::string(r.userId) == userId)) out.push_back(r);
  }
  return out;
}

int WorkerTest::messages(int code, const char* userId) {
  std::lock_guard<std::mutex> lock(messagesMutex);
  int n = 0;
  for (const Message& m : received) n += m.code == code && (userId == nullptr || m.userId == userId);
  return n;
}

bool WorkerTest::waitForMessages(int code, int count, const char* userId) {
  std::unique_lock<std::mutex> lock(messagesMutex);
  return messageArrived.wait_for(lock, std::chrono::seconds(30), [&] {
    int n = 0;
    for (const Message& m : received) n += m.code == code && (userId == nullptr || m.userId == userId);
    return n >= count;
  });
}

void WorkerTest::runPasses(int64_t sleepMs, int64_t passes, int64_t sleepsPerPass) {
  ASSERT_TRUE(time->pass(sleepMs, passes * sleepsPerPass));
}
