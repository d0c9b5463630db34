/*
 * Loads the built library by path and checks its plain-named handle functions, then drives the
 * exported C++ client class directly. No server is involved: the client connects without an
 * address, and the test counts the failed cycle reported to its callback.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/dynamic_library.h"
#include "serverlink/tcp_client.h"
#include "serverlink/velgate_api.h"

namespace {

#if defined(_WIN32)
const char* const kLibrary = "velgate.dll";
#else
const char* const kLibrary = "velgate.so";
#endif

class CycleCounter : public QBLib::IQBTcpUserCallback {
 public:
  std::atomic<int> failedCycles{0};
  void onConnect(int, int error, const char* ip, int port) override {
    // A failed cycle is told by error -1 with an empty address and port 0; other connect events
    // are not counted.
    if (error == -1 && ip[0] == '\0' && port == 0) ++failedCycles;
  }
  // The callback owns the object it is handed and must free it.
  void onRead(int, int, QBLib::CQBTcpDataTransferObject* dto) override { delete dto; }
  void onWrite(int, int, QBLib::CQBTcpDataTransferObject* dto) override { delete dto; }
  void onDisconnect(int, int) override {}
};

}  // namespace

TEST(VelgateLibrary, HandleFunctionsUnderPlainNames) {
  auto lib = platform::DynamicLibrary::open(platform::executableDirectory() + kLibrary);
  ASSERT_NE(lib, nullptr) << platform::DynamicLibrary::lastError();
  for (const char* name : {"QBVelgateCreateHandle", "QBVelgateConnect", "QBVelgateDisconnect", "QBVelgateRelease",
                           "QBVelgateBindUserData", "QBVelgateGetUserData"})
    EXPECT_NE(lib->symbol(name), nullptr) << name;
  auto create = lib->function<VelgateHandle* (*)(const VelgateCallbacks*)>("QBVelgateCreateHandle");
  auto release = lib->function<void (*)(VelgateHandle*)>("QBVelgateRelease");
  auto get = lib->function<int (*)(VelgateHandle*)>("QBVelgateGetUserData");
  ASSERT_TRUE(create && release && get);
  EXPECT_EQ(create(nullptr), nullptr);
  // A table of null callbacks is accepted, while a null table yields no handle.
  const VelgateCallbacks none = {};
  VelgateHandle* h = create(&none);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(get(h), 0);
  release(h);
}

TEST(VelgateLibrary, ExportedClientClass) {
  CycleCounter counter;
  {
    QBLib::CQBTcpClient client(counter);
    client.connect(0);  // no address: one failed cycle
    // Gives up after 500 waits of 10 ms, about 5 s.
    for (int i = 0; i < 500 && counter.failedCycles == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(client.connected());
  }
  // Checked after the client is destroyed, so a further cycle during shutdown would show as 2.
  EXPECT_EQ(counter.failedCycles.load(), 1);
}
