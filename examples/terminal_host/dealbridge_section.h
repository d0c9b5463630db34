#pragma once
#include "host_options.h"

// dealbridge against the substitute front, stage by stage: the callback
// and the library folder, one account's login, its query chain, a
// market-data subscription, a limit order the front fills, and the order,
// trade, position and funds after the fill; then the account is removed and
// the gateway closed. Returns a HostExit code.
int runDealbridgeSection(const HostOptions& options);
