#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loopback_server.h"
#include "serverlink/com_api_header.h"
#include "serverlink/velgate_callback.h"

namespace {

struct Call {
  int index;
  std::string data;  // "<null>" for a null pointer
};
std::vector<Call> calls;

void record(int index, const char* data, size_t bytes) {
  calls.push_back({index, data == nullptr ? std::string("<null>") : std::string(data, bytes)});
}

VelgateHandle* const kHandle = reinterpret_cast<VelgateHandle*>(0x1234);

void lost(VelgateHandle* h) {
  EXPECT_EQ(h, kHandle);
  record(0, "", 0);
}
void message(VelgateHandle* h, const char* d) { record(1, d, 3); }
void records2(VelgateHandle* h, const char* d) { record(2, d, 132); }
void records3(VelgateHandle* h, const char* d) { record(3, d, 132); }
void never(VelgateHandle*, const char*) { ADD_FAILURE() << "index 4 is never called"; }

const VelgateCallbacks kTable = {lost, message, records2, records3, never};

// Dispatches a wire frame as the client does: header, payload when length > 0.
void dispatch(velgate::QBVelgateCallback& cb, const std::string& frame) {
  const int32_t length = velgate::decodeComHeader(frame.data()).length;
  cb.onRead(frame.data(), length > 0 ? frame.data() + 31 : nullptr);
}

std::string rec(int i) { return std::string(132, static_cast<char>('A' + i)); }

}  // namespace

TEST(VelgateCallback, DispatchByType) {
  using velgate_test::makeFrame;
  using velgate_test::makeFrameWithLength;
  using velgate_test::makeRecords;
  struct Case {
    const char* name;
    std::string frame;
    std::vector<Call> expected;
  } cases[] = {
      {"0x1001 whole", makeFrame(0x1001, "abc"), {{1, "abc"}}},
      {"0x1001 empty", makeFrame(0x1001, ""), {{1, "<null>"}}},
      {"0x1001 negative", makeFrameWithLength(0x1001, -1, ""), {{1, "<null>"}}},
      {"0x1002 two records", makeFrame(0x1002, makeRecords(2)), {{2, rec(0)}, {2, rec(1)}}},
      {"0x1002 empty", makeFrame(0x1002, ""), {{2, "<null>"}}},
      {"0x1002 negative", makeFrameWithLength(0x1002, -132, ""), {}},
      {"0x1002 short tail dropped", makeFrame(0x1002, makeRecords(2) + "tail"), {{2, rec(0)}, {2, rec(1)}}},
      {"0x1002 only a tail", makeFrame(0x1002, std::string(131, 't')), {}},
      {"0x1003 records", makeFrame(0x1003, makeRecords(1)), {{3, rec(0)}}},
      {"0x1003 empty", makeFrame(0x1003, ""), {{3, "<null>"}}},
      {"heartbeat ignored", makeFrame(1, ""), {}},
      {"unknown ignored", makeFrame(0x1004, "abc"), {}},
  };
  velgate::QBVelgateCallback cb(kHandle, kTable);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    dispatch(cb, c.frame);
    ASSERT_EQ(calls.size(), c.expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].index, c.expected[i].index);
      EXPECT_EQ(calls[i].data, c.expected[i].data);
    }
  }
}

TEST(VelgateCallback, LinkLostAndNullEntries) {
  calls.clear();
  velgate::QBVelgateCallback cb(kHandle, kTable);
  cb.onDisconnect(0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].index, 0);

  const VelgateCallbacks none = {nullptr, nullptr, nullptr, nullptr, nullptr};
  velgate::QBVelgateCallback empty(kHandle, none);
  calls.clear();
  empty.onDisconnect(0);
  dispatch(empty, velgate_test::makeFrame(0x1001, "abc"));
  dispatch(empty, velgate_test::makeFrame(0x1002, velgate_test::makeRecords(1)));
  dispatch(empty, velgate_test::makeFrame(0x1003, ""));
  empty.onRead(nullptr, nullptr);
  EXPECT_TRUE(calls.empty());
}
