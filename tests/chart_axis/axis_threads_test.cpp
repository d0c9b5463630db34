// A host request on one thread holds back only the calls made on that thread.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "chart/axis/coordinate_axis.h"
#include "chart/axis/coordinate_axis_exports.h"
#include "chart/series/host_request.h"

namespace {

TEST(AxisThreads, ARequestOnAnotherThreadDoesNotHoldBackACall) {
  CQBCoordinateAxis mine(100);
  CQBCoordinateAxis theirs(100);
  std::mutex mutex;
  std::condition_variable changed;
  bool inside = false;
  bool done = false;
  std::thread other([&]() {
    QBRunOrDefer([&]() {
      // While this scope lives, the thread counts as being inside a host request, so the setter
      // below is queued: the size is still 30 at the end of the lambda and 20 once QBRunOrDefer
      // has returned.
      CQBHostRequestScope request;
      QBCoordinateAxisSetBarSize(&theirs, 20);  // the host calling back: later
      std::unique_lock<std::mutex> lock(mutex);
      inside = true;
      changed.notify_all();
      // Waiting releases the mutex, which lets the main thread set done.
      changed.wait(lock, [&]() { return done; });
      EXPECT_EQ(theirs.GetBarSize(), 30);
    });
    EXPECT_EQ(theirs.GetBarSize(), 20);
  });
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&]() { return inside; });
  }
  // The other thread is still inside its request here, because done is set only afterwards.
  QBCoordinateAxisSetBarSize(&mine, 10);
  EXPECT_EQ(mine.GetBarSize(), 10);
  {
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
  }
  changed.notify_all();
  other.join();
  EXPECT_EQ(mine.GetBarSize(), 10);
}

}  // namespace
