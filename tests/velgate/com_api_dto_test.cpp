/*
 * Pins down the wire format and the receive state of one message without using a socket. Receive
 * tests pass a byte string through feed(), which stands in for the network and repeats until the
 * DTO reports something other than Partial. The expected sizes rest on a 31-byte header and a
 * 4096-byte limit for header and payload together. The last tests fix the virtual slot order and
 * the exact bytes of the idle notice.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "loopback_server.h"
#include "serverlink/com_api_dto.h"
#include "serverlink/com_tcp_client.h"
#include "serverlink/dto_transfer.h"
#include "vtable_slot.h"

using velgate::CQBComApiDto;
using velgate::TransferStep;

namespace {

// Feeds `wire` into the DTO the way the worker does, at most `chunk` bytes
// per receive. Returns the last step and how much of the wire was taken.
TransferStep feed(CQBComApiDto& dto, const std::string& wire, size_t chunk, size_t& taken) {
  taken = 0;
  TransferStep step = TransferStep::Partial;
  int moved = 0;
  while (step == TransferStep::Partial) {
    step = velgate::receiveOnce(
        dto,
        [&](char* p, int n) {
          // Bytes beyond the DTO's request stay untaken, so the final count shows whether it read
          // into the next message.
          size_t k = std::min({static_cast<size_t>(n), chunk, wire.size() - taken});
          if (k == 0) return 0;  // the peer has nothing more: closed
          std::memcpy(p, wire.data() + taken, k);
          taken += k;
          return static_cast<int>(k);
        },
        moved);
  }
  return step;
}

}  // namespace

TEST(ComApiHeader, HeartbeatOnTheWire) {
  CQBComApiDto hb(velgate::makeComHeader(velgate::kComTypeHeartbeat, 0, 0x0102030405060708LL));
  ASSERT_EQ(hb.size(), 31);
  EXPECT_TRUE(hb.isComplete());
  // Four magic bytes and three marker bytes, then little-endian fields: type 1, eight bytes of
  // 0xFF that include channel -1, length 0 and the 8-byte time with its low byte 08 first.
  const unsigned char expected[31] = {'Q',  'B',  'A',  'P',  0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00,
                                      0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(std::memcmp(hb.head(), expected, sizeof expected), 0);
  EXPECT_EQ(hb.payload(), nullptr);
}

TEST(ComApiHeader, FieldOffsetsAndRoundTrip) {
  EXPECT_EQ(offsetof(velgate::ComApiHeader, marker), 4u);
  EXPECT_EQ(offsetof(velgate::ComApiHeader, type), 7u);
  EXPECT_EQ(offsetof(velgate::ComApiHeader, channel), 11u);
  EXPECT_EQ(offsetof(velgate::ComApiHeader, length), 19u);
  EXPECT_EQ(offsetof(velgate::ComApiHeader, time), 23u);
  // The negative length and time show that the sign survives both directions.
  velgate::ComApiHeader h = velgate::makeComHeader(0x1002, -5, -2);
  char bytes[31];
  velgate::encodeComHeader(h, bytes);
  const velgate::ComApiHeader back = velgate::decodeComHeader(bytes);
  // The unary plus passes a copy: gtest binds references to its arguments, and a field at offset 7
  // is not aligned for one.
  EXPECT_EQ(+back.magic, velgate::kComMagic);
  EXPECT_EQ(+back.type, 0x1002);
  EXPECT_EQ(+back.length, -5);
  EXPECT_EQ(+back.time, -2);
  EXPECT_EQ(+back.channel, -1);
}

TEST(ComApiDto, MessageFromAHeaderCarriesZeroedPayload) {
  CQBComApiDto m(velgate::makeComHeader(0x1001, 40, 0));
  EXPECT_EQ(m.size(), 71);
  ASSERT_NE(m.payload(), nullptr);
  EXPECT_EQ(std::string(m.payload(), 40), std::string(40, '\0'));
}

TEST(ComApiDto, ReceivesWholeMessagesAtAnyChunkSize) {
  struct Case {
    const char* name;
    std::string wire;
    int32_t length;
  } cases[] = {
      {"empty payload", velgate_test::makeFrame(0x1002, ""), 0},
      {"two records", velgate_test::makeFrame(0x1002, velgate_test::makeRecords(2)), 264},
      {"grows past 2048", velgate_test::makeFrame(0x1001, std::string(2148 - 31, 'g')), 2117},
      {"exactly the limit", velgate_test::makeFrame(0x1001, std::string(4096 - 31, 'm')), 4065},
      {"negative length", velgate_test::makeFrameWithLength(0x1001, -7, ""), -7},
  };
  for (const Case& c : cases) {
    // One byte at a time splits the fields, 7 cuts across the header, 31 matches it, and 5000
    // exceeds the longest wire of 4100 bytes, leaving the DTO's own requests as the limit.
    for (size_t chunk : {size_t{1}, size_t{7}, size_t{31}, size_t{5000}}) {
      SCOPED_TRACE(std::string(c.name) + " chunk " + std::to_string(chunk));
      // Bytes of a following message stay on the wire.
      const std::string wire = c.wire + "NEXT";
      CQBComApiDto dto;
      size_t taken = 0;
      ASSERT_EQ(feed(dto, wire, chunk, taken), TransferStep::Done);
      EXPECT_EQ(taken, c.wire.size());
      EXPECT_TRUE(dto.isComplete());
      EXPECT_EQ(dto.payloadLength(), c.length);
      EXPECT_EQ(std::string(dto.head(), static_cast<size_t>(dto.size())), c.wire);
      // Lengths 0 and -7 both mean no payload, though payloadLength() still reports -7 as
      // received.
      EXPECT_EQ(dto.payload() == nullptr, c.length <= 0);
      dto.reset();
      EXPECT_FALSE(dto.isComplete());
      EXPECT_EQ(dto.size(), 0);
      EXPECT_EQ(dto.wanted(), 31);
    }
  }
}

TEST(ComApiDto, OversizeMessageFailsOnceTheLimitIsIn) {
  // 4969 makes a 5000-byte message that is wholly on the wire, so the limit and not a lack of
  // bytes must stop it. The largest int32 would overflow if 31 were added in 32 bits.
  for (int32_t length : {5000 - 31, 0x7FFFFFFF}) {
    SCOPED_TRACE(length);
    const std::string wire = velgate_test::makeFrameWithLength(0x1001, length, std::string(6000, 'x'));
    CQBComApiDto dto;
    size_t taken = 0;
    EXPECT_EQ(feed(dto, wire, 1000, taken), TransferStep::Failed);
    EXPECT_EQ(taken, 4096u);  // never read past the limit
    EXPECT_EQ(dto.wanted(), 0);
    EXPECT_FALSE(dto.isComplete());
  }
}

TEST(ComApiDto, WantsTheHeaderThenThePayload) {
  CQBComApiDto dto;
  EXPECT_EQ(dto.wanted(), 31);
  EXPECT_FALSE(dto.isReadDone());
  const std::string wire = velgate_test::makeFrame(0x1003, std::string(100, 'r'));
  size_t taken = 0;
  // The wire ends after 10 header bytes, so feed() returns with 31 - 10 = 21 still wanted.
  feed(dto, wire.substr(0, 10), 10, taken);
  EXPECT_EQ(dto.wanted(), 21);
  EXPECT_FALSE(dto.isReadDone());
}

TEST(ComSlots, ProtocolClassesInInterfaceOrder) {
  using S = velgate::IQBComUserCallback;
  // A virtual method added or moved ahead of these shifts their slots, which would break callers
  // compiled against the old order.
  EXPECT_EQ(vtableSlot(&S::onConnect), 2);
  EXPECT_EQ(vtableSlot(&S::onRead), 3);
  EXPECT_EQ(vtableSlot(&S::onWrite), 4);
  EXPECT_EQ(vtableSlot(&S::onDisconnect), 5);
  using C = velgate::CQBComTcpClient;
  EXPECT_EQ(vtableSlot(&C::onTimeOut), 6);
  EXPECT_EQ(vtableSlot(&C::heartbeat), 7);
  EXPECT_EQ(vtableSlot(&CQBComApiDto::wanted), 7);
  EXPECT_EQ(vtableSlot(&CQBComApiDto::isReadDone), 8);
  EXPECT_EQ(vtableSlot(&CQBComApiDto::reset), 10);
}

TEST(ComIdleDrop, NoticeIsGbk) {
  const unsigned char gbk[] = {0xC1, 0xB4, 0xBD, 0xD3, 0xB3, 0xAC, 0xCA, 0xB1, 0x20,
                               0xB6, 0xCF, 0xBF, 0xAA, 0xC1, 0xB4, 0xBD, 0xD3, 0x0A};
  // Must be fatal: the memcmp below reads 18 bytes, which the notice has to hold.
  ASSERT_EQ(std::strlen(velgate::kIdleDropNotice), sizeof gbk);
  EXPECT_EQ(std::memcmp(velgate::kIdleDropNotice, gbk, sizeof gbk), 0);
}
