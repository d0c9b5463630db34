#pragma once
#include "host_options.h"

// velgate: one handle connected to a message server on the loopback
// interface (the program's own, or --velgate-port), one framed message
// received through the callback table, the handle released. Returns a
// HostExit code.
int runVelgateSection(const HostOptions& options);
