#include "platform/export.h"

// A loadable file that exports no interface factory.
extern "C" QB_EXPORT int noFactory() { return 0; }
