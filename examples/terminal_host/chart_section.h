#pragma once
#include "host_options.h"

// plotforge: a day of minute bars with candlesticks, volume and a moving
// average on axes, read back and drawn as <out>/chart.svg. Returns a
// HostExit code.
int runChartSection(const HostOptions& options);
