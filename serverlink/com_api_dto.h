#pragma once
#include <cstdint>
#include <memory>

#include "serverlink/com_api_header.h"
#include "serverlink/tcp_data_transfer_object.h"

namespace velgate {

// One protocol message (header + payload) in a heap buffer that grows from
// 2048 bytes up to the 4096-byte message limit.
class CQBComApiDto : public QBLib::CQBTcpDataTransferObject {
 public:
  CQBComApiDto();  // empty, for receiving
  // The encoded header followed by `length` zero bytes; complete.
  explicit CQBComApiDto(const ComApiHeader& header);
  ~CQBComApiDto() override;

  int wanted() override;
  bool isReadDone() override;
  void reset() override;

  bool isComplete() const { return complete; }
  // Valid once the header is in.
  int32_t payloadLength();
  // The payload, or null when `length` is 0 or less.
  const char* payload();

 private:
  int64_t announcedTotal();
  void grow(int bytes);

  int allocationSize;
  std::unique_ptr<char[]> buffer;
  bool complete;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(CQBComApiDto) == 28, "base, allocation size, buffer, complete");
#endif

constexpr int kComInitialAllocation = 2048;

}  // namespace velgate
