#pragma once
#include <cstdint>

#include "serverlink/velgate_api.h"

namespace velgate {
class CQBComTcpClient;
class QBVelgateCallback;
}  // namespace velgate

// What the host holds as an opaque pointer. Owns both objects.
struct VelgateHandle {
  int32_t userData;
  velgate::QBVelgateCallback* callback;
  velgate::CQBComTcpClient* client;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(VelgateHandle) == 12, "user value and two pointers");
#endif
