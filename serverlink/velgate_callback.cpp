#include "serverlink/velgate_callback.h"

#include "serverlink/com_api_header.h"

namespace velgate {
namespace {

thread_local const VelgateHandle* callingHandle = nullptr;

// Marks the worker's thread while the host runs one of its callbacks.
class HostCallScope {
 public:
  explicit HostCallScope(const VelgateHandle* h) : previous(callingHandle) { callingHandle = h; }
  ~HostCallScope() { callingHandle = previous; }
  HostCallScope(const HostCallScope&) = delete;
  HostCallScope& operator=(const HostCallScope&) = delete;

 private:
  const VelgateHandle* previous;
};

}  // namespace

bool isInsideCallbackOf(const VelgateHandle* handle) { return handle != nullptr && callingHandle == handle; }

QBVelgateCallback::QBVelgateCallback(VelgateHandle* h, const VelgateCallbacks& table) : handle(h), callbacks(table) {}

void QBVelgateCallback::onRead(const char* header, const char* payload) {
  if (header == nullptr) return;
  HostCallScope scope(handle);
  const ComApiHeader h = decodeComHeader(header);
  VelgateDataCallback records = nullptr;
  switch (h.type) {
    case kComTypeMessage:
      if (callbacks.onMessage != nullptr) callbacks.onMessage(handle, h.length > 0 ? payload : nullptr);
      return;
    case kComTypeRecords:
      records = callbacks.onRecords;
      break;
    case kComTypeRecordsAlt:
      records = callbacks.onRecordsAlt;
      break;
    default:
      return;
  }
  if (records == nullptr) return;
  if (h.length == 0) {
    records(handle, nullptr);
    return;
  }
  if (payload == nullptr) return;
  for (int32_t at = 0; h.length - at >= kComRecordSize; at += kComRecordSize) records(handle, payload + at);
}

void QBVelgateCallback::onDisconnect(int channel) {
  HostCallScope scope(handle);
  if (callbacks.onLinkLost != nullptr) callbacks.onLinkLost(handle);
}

}  // namespace velgate
