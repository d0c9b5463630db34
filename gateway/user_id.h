#pragma once
#include <cstddef>

// Longest UserID a first connect accepts.
constexpr std::size_t kMaxUserIdLength = 12;

// Not null, not empty and at most kMaxUserIdLength characters.
inline bool isValidUserId(const char* userId) {
  if (userId == nullptr || userId[0] == '\0') return false;
  for (std::size_t n = 0; n <= kMaxUserIdLength; ++n)
    if (userId[n] == '\0') return true;
  return false;
}
