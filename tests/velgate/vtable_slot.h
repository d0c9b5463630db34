#pragma once
#include <cstddef>
#include <cstring>

// Index of a virtual function in its class's vtable (Itanium C++ ABI, used
// by both gcc targets: a pointer to a virtual member holds 1 + the byte
// offset of its slot). The virtual destructor fills slots 0 and 1.
template <typename Pmf>
std::ptrdiff_t vtableSlot(Pmf pmf) {
  std::ptrdiff_t raw = 0;
  std::memcpy(&raw, &pmf, sizeof raw);
  return (raw - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}
