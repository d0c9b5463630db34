#pragma once

// A combination (spread) id is a prefix, one blank, the first leg, "&" and
// the second leg: "SP j1801&j1805". True for a combination id, with both
// legs written (each field 31 bytes); otherwise leg1 gets the whole id and
// leg2 is left as it was. Null texts count as empty.
bool splitCombinationId(const char* id, char* leg1, char* leg2);
