#pragma once
#include <cstddef>
#include <cstring>

namespace qbsub {

// Equality of two fixed text fields of one width, safe for fields that
// arrive without a terminator.
template <std::size_t N>
bool sameText(const char (&a)[N], const char (&b)[N]) {
  return std::strncmp(a, b, N) == 0;
}

}  // namespace qbsub
