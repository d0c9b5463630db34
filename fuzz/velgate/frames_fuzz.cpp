// Peer bytes arrive in chunks whose sizes the input chooses; every complete
// message is dispatched to host callbacks that read each byte they are given.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "serverlink/com_api_dto.h"
#include "serverlink/dto_transfer.h"
#include "serverlink/velgate_callback.h"

namespace {

volatile unsigned sink;

void touch(const char* data, size_t n) {
  unsigned s = 0;
  for (size_t i = 0; i < n; ++i) s += static_cast<unsigned char>(data[i]);
  sink = s;
}
void onMessage(VelgateHandle*, const char* payload) {
  if (payload != nullptr) touch(payload, 1);
}
void onRecord(VelgateHandle*, const char* record) {
  if (record != nullptr) touch(record, velgate::kComRecordSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const VelgateCallbacks table = {nullptr, onMessage, onRecord, onRecord, nullptr};
  velgate::QBVelgateCallback host(nullptr, table);
  auto dto = std::make_unique<velgate::CQBComApiDto>();
  const size_t chunk = 1 + data[0] % 64 * 67;  // 1 .. 4222 bytes per receive
  size_t at = 1;
  while (at < size) {
    int moved = 0;
    const velgate::TransferStep step = velgate::receiveOnce(
        *dto,
        [&](char* into, int n) {
          size_t k = static_cast<size_t>(n);
          if (k > chunk) k = chunk;
          if (k > size - at) k = size - at;
          std::memcpy(into, data + at, k);
          at += k;
          return static_cast<int>(k);
        },
        moved);
    if (step == velgate::TransferStep::Failed) {
      dto = std::make_unique<velgate::CQBComApiDto>();  // the link drops; a new one starts empty
    } else if (step == velgate::TransferStep::Done) {
      const int32_t length = dto->payloadLength();
      if (length > 0 && dto->size() - velgate::kComHeaderSize < length) __builtin_trap();
      // The host's 0x1001 payload is read whole.
      if (dto->payload() != nullptr) touch(dto->payload(), static_cast<size_t>(length));
      host.onRead(dto->head(), dto->payload());
      dto->reset();
    }
  }
  return 0;
}
