/*
 * Converts the message header between struct and wire form byte by byte at fixed offsets, so the
 * result doesn't depend on the host's byte order. Encoding and decoding must keep the same offsets
 * and widths.
 */
#include "serverlink/com_api_header.h"

namespace velgate {
namespace {

uint64_t readLe(const char* p, int n) {
  uint64_t v = 0;
  // Starts at the highest byte, so 01 10 00 00 gives 0x1001. The unsigned cast stops a byte such
  // as 0xFF from being sign-extended over the higher bits.
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

void writeLe(char* p, uint64_t v, int n) {
  for (int i = 0; i < n; ++i, v >>= 8) p[i] = static_cast<char>(v & 0xFF);
}

}  // namespace

ComApiHeader makeComHeader(int32_t type, int32_t length, int64_t time) {
  ComApiHeader h{};
  h.magic = kComMagic;
  h.marker = 1;
  h.reserved = 0;
  h.type = type;
  h.channel = -1;
  h.reference = -1;
  h.length = length;
  h.time = time;
  return h;
}

void encodeComHeader(const ComApiHeader& h, char* b) {
  writeLe(b + 0, h.magic, 4);
  writeLe(b + 4, h.marker, 1);
  writeLe(b + 5, h.reserved, 2);
  writeLe(b + 7, static_cast<uint32_t>(h.type), 4);
  // Offset 11 is also kComChannelOffset, where CQBComTcpClient writes the channel into encoded
  // bytes, so the two must change together.
  writeLe(b + 11, static_cast<uint32_t>(h.channel), 4);
  writeLe(b + 15, static_cast<uint32_t>(h.reference), 4);
  writeLe(b + 19, static_cast<uint32_t>(h.length), 4);
  writeLe(b + 23, static_cast<uint64_t>(h.time), 8);
}

ComApiHeader decodeComHeader(const char* b) {
  ComApiHeader h{};
  h.magic = static_cast<uint32_t>(readLe(b + 0, 4));
  h.marker = static_cast<uint8_t>(readLe(b + 4, 1));
  h.reserved = static_cast<uint16_t>(readLe(b + 5, 2));
  h.type = readLe32(b + 7);
  h.channel = readLe32(b + 11);
  h.reference = readLe32(b + 15);
  h.length = readLe32(b + 19);
  h.time = static_cast<int64_t>(readLe(b + 23, 8));
  return h;
}

int32_t readLe32(const char* b) { return static_cast<int32_t>(static_cast<uint32_t>(readLe(b, 4))); }
void writeLe32(char* b, int32_t value) { writeLe(b, static_cast<uint32_t>(value), 4); }

}  // namespace velgate
