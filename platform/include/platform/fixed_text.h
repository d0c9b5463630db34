#pragma once
#include <cstddef>
#include <cstring>

// The one way text enters a fixed char array: bounded and always terminated.
namespace platform {

// Copies at most N-1 bytes of src (null = empty) and terminates. Returns
// false when src did not fit and was cut.
template <std::size_t N>
inline bool copyText(char (&dst)[N], const char* src) {
  static_assert(N > 0, "empty field");
  if (src == nullptr) {
    dst[0] = '\0';
    return true;
  }
  std::size_t n = 0;
  while (n < N - 1 && src[n] != '\0') ++n;
  std::memcpy(dst, src, n);
  dst[n] = '\0';
  return src[n] == '\0';
}

// Same for a pointer and size pair.
inline bool copyText(char* dst, std::size_t size, const char* src) {
  if (dst == nullptr || size == 0) return false;
  if (src == nullptr) {
    dst[0] = '\0';
    return true;
  }
  std::size_t n = 0;
  while (n < size - 1 && src[n] != '\0') ++n;
  std::memcpy(dst, src, n);
  dst[n] = '\0';
  return src[n] == '\0';
}

// Fills a field of a packed request record: at most N bytes of src (null =
// empty), the rest zeroed, and no terminator when the text fills the
// field. Returns false when src was longer than the field and was cut.
template <std::size_t N>
inline bool fillField(char (&dst)[N], const char* src) {
  std::size_t length = 0;  // up to N + 1: enough to tell whether it fits
  if (src != nullptr)
    while (length <= N && src[length] != '\0') ++length;
  const std::size_t n = length < N ? length : N;
  if (n > 0) std::memcpy(dst, src, n);
  std::memset(dst + n, 0, N - n);
  return length <= N;
}

// True when src (null counts as empty) fits an N-byte field with its terminator.
template <std::size_t N>
inline bool fitsText(const char* src) {
  if (src == nullptr) return true;
  for (std::size_t n = 0; n < N; ++n)
    if (src[n] == '\0') return true;
  return false;
}

// Length of a field that may arrive unterminated from a peer.
template <std::size_t N>
inline std::size_t fieldLength(const char (&field)[N]) {
  std::size_t n = 0;
  while (n < N && field[n] != '\0') ++n;
  return n;
}

// Copies a peer's field (terminated or filling its width) into another
// fixed field; false when it had to be cut.
template <std::size_t N, std::size_t M>
inline bool copyField(char (&dst)[N], const char (&src)[M]) {
  static_assert(N > 0, "empty field");
  const std::size_t length = fieldLength(src);
  const std::size_t n = length < N - 1 ? length : N - 1;
  std::memmove(dst, src, n);
  dst[n] = '\0';
  return n == length;
}

}  // namespace platform
