/*
 * Builds a small library with one decorated and one plain export for loader tests.
 */
#include "platform/export.h"

namespace {
int created = 0;
}

// Exported as "?CreateFtdcTraderApi@CThostFtdcTraderApi@@SAPAV1@PBD@Z".
extern "C" void* qbDecoratedFactory(const char*) {
  ++created;
  // The caller reads the call count through this address.
  return &created;
}

extern "C" QB_EXPORT int plainExport() { return 42; }
