#pragma once
// The host's data-request callback. The host registers the address of its own
// variable holding the function pointer; the engine reads it at every request,
// so the host may swap or clear the function at any time.

#include <cstdint>

enum QBRequestDirection {
  REQUEST_NEWER = 0,  // bars after the given time
  REQUEST_OLDER = 1,  // history before it
};

// (code, unit, time, count, direction). The host answers later with
// QBFactoryUpdateMarketData, never from inside the call.
typedef void (*QBDataRequestCallback)(const char* code, int unit, int64_t time, int count,
                                      int direction);
