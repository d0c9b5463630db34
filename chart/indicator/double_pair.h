#pragma once
// QBDoublePair: two doubles that one vector operation adds, subtracts or
// divides, where the compiler has two-lane vectors (QB_DOUBLE_PAIRS is then
// defined). Each lane is the operation of its own double, to the bit, so a
// loop that works two values at a time gives what it gives one at a time.

#if defined(__GNUC__) && (defined(__SSE2__) || defined(__aarch64__))
#define QB_DOUBLE_PAIRS 1
using QBDoublePair = double __attribute__((vector_size(16)));
#endif
