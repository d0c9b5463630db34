#include "gateway/split_first.h"

void splitFirst(const char* text, char delimiter, char* item, std::size_t itemSize, char* rest, std::size_t limit) {
  if (text == nullptr || item == nullptr || itemSize == 0) return;
  const char* found = std::strchr(text, delimiter);
  const std::size_t n = found != nullptr ? static_cast<std::size_t>(found - text) : std::strlen(text);
  if (n >= limit || n >= itemSize) return;
  std::memcpy(item, text, n);
  item[n] = '\0';
  if (rest == nullptr) return;
  if (found == nullptr) {
    rest[0] = '\0';
    return;
  }
  // rest may be text itself: the remainder moves to its front.
  std::memmove(rest, found + 1, std::strlen(found + 1) + 1);
}
