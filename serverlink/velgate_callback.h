#pragma once
#include "serverlink/com_user_callback.h"
#include "serverlink/velgate_api.h"

namespace velgate {

// Hands the server's messages to the host's table of callbacks.
class QBVelgateCallback : public IQBComUserCallback {
 public:
  QBVelgateCallback(VelgateHandle* handle, const VelgateCallbacks& callbacks);

  void onConnect(int error, const char* ip, int port) override {}
  // 0x1001 whole; 0x1002 and 0x1003 one call per whole 132-byte record, or
  // one call with null for an empty payload. A shorter tail is not handed over.
  void onRead(const char* header, const char* payload) override;
  void onWrite(const char* header, const char* payload) override {}
  void onDisconnect(int channel) override;

 private:
  VelgateHandle* handle;
  VelgateCallbacks callbacks;
};

// True while the calling thread runs one of `handle`'s host callbacks: the
// worker cannot release its own handle.
bool isInsideCallbackOf(const VelgateHandle* handle);

}  // namespace velgate
