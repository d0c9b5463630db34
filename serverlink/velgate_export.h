#pragma once
#include "platform/export.h"

// VELGATE_API marks what velgate.dll exports: exported while the library is
// built, imported by a host that links the DLL, nothing when linked
// statically (the test suites link the core).
#if defined(VELGATE_BUILDING)
#define VELGATE_API QB_EXPORT
#elif defined(VELGATE_STATIC)
#define VELGATE_API
#else
#define VELGATE_API QB_IMPORT
#endif
