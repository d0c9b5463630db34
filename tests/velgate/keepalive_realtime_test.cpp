#include <gtest/gtest.h>

#include <atomic>

#include "loopback_server.h"
#include "platform/time.h"
#include "serverlink/velgate_api.h"

namespace {
std::atomic<int64_t> lostAtMs{0};
void onLost(VelgateHandle*) {
  int64_t none = 0;
  lostAtMs.compare_exchange_strong(none, platform::wallMs());
}
}  // namespace

// The one run on the real clock: a silent server sees a heartbeat about
// 16 s after the link came up, and the link drops about 32 s after it.
TEST(VelgateKeepAliveRealTime, HeartbeatThenDrop) {
  velgate_test::LoopbackServer server;
  const VelgateCallbacks callbacks = {onLost, nullptr, nullptr, nullptr, nullptr};
  VelgateHandle* h = QBVelgateCreateHandle(&callbacks);
  // Waits first, checks after the capture ends (a failure report would be captured too).
  testing::internal::CaptureStdout();
  QBVelgateConnect(h, "127.0.0.1", server.port());
  const bool up = server.waitForConnections(1, 5000);
  const bool beat = up && server.waitForFrames(1, 20000);
  const bool gone = beat && server.waitForClientsGone(1, 20000);
  const bool lost = gone && server.waitUntil([] { return lostAtMs.load() != 0; }, 5000);
  QBVelgateRelease(h);
  const std::string out = testing::internal::GetCapturedStdout();

  ASSERT_TRUE(up);
  ASSERT_TRUE(beat);
  const int64_t upAt = server.acceptedAtWallMs().at(0);
  const auto hb = server.frames().at(0);
  EXPECT_EQ(hb.type, 1);
  EXPECT_EQ(hb.bytes.size(), 31u);
  EXPECT_GT(hb.wallMs - upAt, 14900);
  EXPECT_LT(hb.wallMs - upAt, 17500);
  ASSERT_TRUE(gone);
  ASSERT_TRUE(lost);
  EXPECT_EQ(out, "\xC1\xB4\xBD\xD3\xB3\xAC\xCA\xB1 \xB6\xCF\xBF\xAA\xC1\xB4\xBD\xD3\n");
  const int64_t droppedAfter = lostAtMs.load() - upAt;
  EXPECT_GT(droppedAfter, 30900);
  EXPECT_LT(droppedAfter, 33500);
  EXPECT_EQ(server.frames().size(), 1u);  // one heartbeat, then the drop
}
