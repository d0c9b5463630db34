/*
 * Frames one protocol message in a heap buffer, for sending or receiving. A receiver asks wanted()
 * for a byte count, appends the bytes, then calls isReadDone(), which enlarges the buffer once the
 * header has announced the size. The header constructor builds a complete message in one go.
 * reset() keeps the grown buffer for the next message.
 */
#include "serverlink/com_api_dto.h"

#include <algorithm>
#include <cstring>

namespace velgate {

CQBComApiDto::CQBComApiDto()
    : allocationSize(kComInitialAllocation), buffer(new char[kComInitialAllocation]()), complete(false) {
  begin = end = buffer.get();
  capacity = allocationSize;
}

CQBComApiDto::CQBComApiDto(const ComApiHeader& header) : CQBComApiDto() {
  const int32_t length = header.length;  // a copy: the packed field is unaligned
  // Keeps the body within 0 to 4065 bytes, so header and body fit the message limit: -5 gives 0,
  // 5000 gives 4065.
  const int body = std::min(std::max<int32_t>(length, 0), kComMaxMessage - kComHeaderSize);
  grow(kComHeaderSize + body);
  encodeComHeader(header, begin);
  std::memset(begin + kComHeaderSize, 0, static_cast<size_t>(body));
  end = begin + kComHeaderSize + body;
  complete = true;
}

CQBComApiDto::~CQBComApiDto() = default;

int32_t CQBComApiDto::payloadLength() { return size() < kComHeaderSize ? 0 : readLe32(begin + 19); }

const char* CQBComApiDto::payload() { return payloadLength() > 0 ? begin + kComHeaderSize : nullptr; }

// 64-bit, because a length near the int32_t maximum plus 31 would overflow.
int64_t CQBComApiDto::announcedTotal() { return int64_t{kComHeaderSize} + payloadLength(); }

void CQBComApiDto::grow(int bytes) {
  if (bytes <= allocationSize) return;
  const int have = size();
  std::unique_ptr<char[]> bigger(new char[bytes]());
  std::memcpy(bigger.get(), begin, static_cast<size_t>(have));
  buffer = std::move(bigger);
  allocationSize = bytes;
  begin = buffer.get();
  end = begin + have;
  capacity = allocationSize;
}

int CQBComApiDto::wanted() {
  const int have = size();
  // Asking for the header alone first keeps bytes of the next message out of this one.
  if (have < kComHeaderSize) return kComHeaderSize - have;
  const int64_t total = announcedTotal();
  // A message over the limit can never complete: once the limit is reached
  // this asks for nothing, which fails the receive and drops the link.
  if (total > kComMaxMessage) return kComMaxMessage - have;
  return static_cast<int>(total - have);
}

bool CQBComApiDto::isReadDone() {
  const int have = size();
  if (have < kComHeaderSize) return false;
  const int64_t total = announcedTotal();
  // A length of 3000 announces 3031 bytes. Without growing here, the 2048-byte buffer would fill
  // up and the next receive would fail for lack of room.
  if (total > allocationSize) grow(static_cast<int>(std::min<int64_t>(total, kComMaxMessage)));
  if (have - kComHeaderSize >= payloadLength()) {
    complete = true;
    return true;
  }
  return false;
}

void CQBComApiDto::reset() {
  CQBTcpDataTransferObject::reset();
  complete = false;
}

}  // namespace velgate
