#pragma once
#include "serverlink/velgate_export.h"

// velgate's handle interface for the host: one connection to the message
// server per handle, with its own worker thread; every host callback of a
// handle runs on that thread.

struct VelgateHandle;

typedef void (*VelgateLinkLostCallback)(VelgateHandle* handle);
typedef void (*VelgateDataCallback)(VelgateHandle* handle, const char* data);

// The host's five callbacks, in this order. A null entry is skipped; data
// pointers are valid only during the call.
struct VelgateCallbacks {
  VelgateLinkLostCallback onLinkLost;  // the link was lost
  VelgateDataCallback onMessage;       // a 0x1001 payload (null when empty)
  VelgateDataCallback onRecords;       // each 132-byte record of a 0x1002 (null: empty)
  VelgateDataCallback onRecordsAlt;    // likewise for 0x1003
  VelgateDataCallback unused;          // never called
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(VelgateCallbacks) == 20, "five function pointers");
#endif

extern "C" {
// Null when `callbacks` is null.
VELGATE_API VelgateHandle* QBVelgateCreateHandle(const VelgateCallbacks* callbacks);
// Adds a dotted IPv4 address and keeps the link up (reconnect every 1000 ms,
// heartbeat when idle). Always 0.
VELGATE_API int QBVelgateConnect(VelgateHandle* handle, const char* ip, int port);
// Forgets the addresses and drops the link. Always 0.
VELGATE_API int QBVelgateDisconnect(VelgateHandle* handle);
// Disconnects and frees the handle; no callback comes after it returns.
// Never call it from one of the handle's own callbacks.
VELGATE_API void QBVelgateRelease(VelgateHandle* handle);
VELGATE_API void QBVelgateBindUserData(VelgateHandle* handle, int value);
VELGATE_API int QBVelgateGetUserData(VelgateHandle* handle);
}
