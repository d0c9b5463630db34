#pragma once
// Parser of the host's session text: "hh:mm-hh:mm" items separated by ",",
// clock times at UTC+8.

#include <vector>

#include "chart/session/session_range.h"

// Appends the ranges of `text` to `out` (night pass applied to what was
// read). False at the first malformed item; the items before it stay.
bool QBParseSessionText(const char* text, std::vector<QBSessionRange>& out);
