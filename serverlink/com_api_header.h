#pragma once
#include <cstdint>

// The 31-byte header in front of every message to and from the message
// server. All integers are little-endian on the wire.
namespace velgate {

#pragma pack(push, 1)
struct ComApiHeader {
  uint32_t magic;      // "QBAP"
  uint8_t marker;      // 1 in messages we build
  uint16_t reserved;   // 0 in messages we build
  int32_t type;        // kComType*
  int32_t channel;     // -1 built; the receiving channel once received
  int32_t reference;   // -1 built
  int32_t length;      // payload bytes; 0 or less: no payload
  int64_t time;        // seconds since 1970 (UTC) when built
};
#pragma pack(pop)

constexpr int kComHeaderSize = 31;
static_assert(sizeof(ComApiHeader) == kComHeaderSize, "wire header");

constexpr uint32_t kComMagic = 0x50414251;  // 'Q' 'B' 'A' 'P' read little-endian
constexpr int kComMaxMessage = 4096;         // header included
constexpr int kComRecordSize = 132;
constexpr int kComChannelOffset = 11;

constexpr int32_t kComTypeHeartbeat = 1;
constexpr int32_t kComTypeMessage = 0x1001;
constexpr int32_t kComTypeRecords = 0x1002;
constexpr int32_t kComTypeRecordsAlt = 0x1003;

// Header of a message the client builds: magic, marker 1, reserved 0,
// channel and reference -1.
ComApiHeader makeComHeader(int32_t type, int32_t length, int64_t time);

// Wire conversions; `bytes` holds at least kComHeaderSize bytes.
void encodeComHeader(const ComApiHeader& h, char* bytes);
ComApiHeader decodeComHeader(const char* bytes);
int32_t readLe32(const char* bytes);
void writeLe32(char* bytes, int32_t value);

}  // namespace velgate
